#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "cli/case_options.h"
#include "model/calculator_form.h"
#include "settings/practitioner_settings.h"

namespace orvane::cli {

// The practitioner's settings for the letter: the file named by --options,
// else the options.txt the window would read for a program in
// `programFolder` (initial values when it does not exist). Throws InputError
// when the named file cannot be read. `source` receives the file's name,
// for messages.
PractitionerSettings letterSettings(const LetterRequest& request,
                                    const std::filesystem::path& programFolder,
                                    std::string& source);

// Writes the letter of the case in `form` to request.pdfFile, or sends it to
// the queue request.printerQueue, through the window's own composition and
// printer. Returns the exit status: 0 when the file is written or the queue
// took the page; 1 when no letter came out, with the reason in French on
// `err`, and no file written nor page sent by a letter that was abandoned.
//
// The composition and the printer run in the letter module, loaded for this
// call only (from `programFolder`, else the installed library folder); a
// module that cannot be loaded is a letter not written, with its reason.
int writeLetter(const CalculatorForm& form, const LetterRequest& request,
                const PractitionerSettings& settings, std::string_view settingsSource,
                const std::filesystem::path& programFolder, std::ostream& err);

}  // namespace orvane::cli
