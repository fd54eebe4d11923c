#pragma once

#include <filesystem>

#include "settings/options_location.h"

namespace orvane::cases {

inline constexpr std::string_view kStoreFileName = "dossiers.sqlite";

// Where the patients' files live, by the settings' own rule: a portable copy
// keeps them beside options.txt in its folder when it may write there; a
// system install (or a copy that cannot write its folder) in the user's data
// folder: $XDG_DATA_HOME/orvane when that variable is absolute, else
// ~/.local/share/orvane, or %APPDATA%\Orvane on Windows. Empty when no such
// folder is known.
std::filesystem::path storeFile(const OptionsLocation& location, const char* xdgDataHome,
                                const char* home, const std::filesystem::path& appData = {});

// The same for this process's program folder and environment.
std::filesystem::path storeFileOfProcess(const std::filesystem::path& programFolder);

}  // namespace orvane::cases
