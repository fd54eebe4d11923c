#pragma once

// The meeting point of orvane-calc and its letter module. The letter needs
// Qt (fonts, the PDF writer, the print system); one case and a file of
// cases need none of it. So the letter lives in a module of its own,
// loaded only when a letter is asked for: every other run starts and
// streams without mapping a single Qt library.

#include <ostream>
#include <string_view>

#include "cli/case_options.h"
#include "model/calculator_form.h"
#include "settings/practitioner_settings.h"

namespace orvane::cli {

// The module's file, looked for beside the executable first (a build
// tree, a program folder copied whole), then in the installed library
// folder.
inline constexpr std::string_view kLetterModuleFile = "liborvane-letter.so";

// Everything the letter needs, passed by address: the module is built in
// the same tree from the same headers, so the types agree. `version`
// lets the module refuse a caller of another build.
struct LetterCall {
    std::string_view version;
    const CalculatorForm* form;
    const LetterRequest* request;
    const PractitionerSettings* settings;
    std::string_view settingsSource;
    std::ostream* err;
};

// The module's one entry: returns the exit status of writeLetter.
using LetterEntry = int(const LetterCall* call);
inline constexpr char kLetterEntryName[] = "orvane_write_letter";

}  // namespace orvane::cli
