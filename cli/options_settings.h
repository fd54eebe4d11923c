#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "settings/practitioner_settings.h"

namespace orvane::cli {

// The practitioner's settings as the window would read them: the file
// `optionsFile` when given, else the options.txt the window of a program
// in `programFolder` reads (initial values when it does not exist). Throws
// InputError when the file cannot be read, is too large or lies behind
// another user's link. `source` receives the file's name, for messages.
PractitionerSettings readPractitionerSettings(std::string_view optionsFile,
                                              const std::filesystem::path& programFolder,
                                              std::string& source);

}  // namespace orvane::cli
