#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvane {

// File names travel through the program as UTF-8, as the command line and
// the texts hold them, and become paths only here. On Linux the bytes pass
// unchanged; on Windows they become the wide names the system takes, so a
// name with accents reaches the file it names whatever the code page.
std::filesystem::path pathFromUtf8(std::string_view name);

// The name of `path` in UTF-8, for messages.
std::string utf8FromPath(const std::filesystem::path& path);

}  // namespace orvane
