#pragma once

#include <filesystem>

namespace orvane::cli {

// The folder of the running executable, where the window keeps options.txt:
// the target of /proc/self/exe where the system provides it (on Windows the
// module's own file name), else the folder of `argv0` made absolute. Empty
// when neither is known.
std::filesystem::path programFolder(const char* argv0);

}  // namespace orvane::cli
