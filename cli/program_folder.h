#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace orvane::cli {

// What the process can learn of where its executable is. The process's
// own by default (processExecutableClues); tests give theirs.
struct ExecutableClues {
    // The executable's path as the system keeps it: the target of
    // /proc/self/exe (on Windows the module's own file name). Sets the
    // error when the system does not say, as in a container or a chroot
    // without /proc.
    std::function<std::filesystem::path(std::error_code&)> systemPath;
    // PATH, where a shell found a command typed without a folder; none when
    // it is not set.
    std::optional<std::string> searchPath;
    // The current folder, against which a relative name is read; empty when
    // it is unknown (removed since).
    std::filesystem::path currentFolder;
};

ExecutableClues processExecutableClues();

// The folder of the running executable, where the window keeps options.txt
// and orvane-calc looks for its letter module: the folder of the system's
// path when it gives one. Otherwise it is found from `argv0` as the shell
// found the program (POSIX only): a name with a "/" is read against the
// current folder, a bare name is looked for along PATH as execvp does
// (the first entry holding an executable file of that name; an empty entry
// is the current folder). Links are resolved, as the system's path is.
// Empty when the folder cannot be known (no argv0, no PATH, a bare name
// found nowhere): then nothing is taken from the current folder in its
// place.
std::filesystem::path programFolder(const char* argv0, const ExecutableClues& clues);
std::filesystem::path programFolder(const char* argv0);

}  // namespace orvane::cli
