#include "cli/program_folder.h"

#include <cstdlib>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvane::cli {

namespace {

#ifdef _WIN32
// GetModuleFileNameW truncates silently to the buffer it is given: the
// buffer grows until the whole name fits (long paths reach 32,767).
std::filesystem::path systemExecutablePath(std::error_code& error) {
    std::wstring name(MAX_PATH, L'\0');
    while (name.size() <= 32768) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) break;
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(name.size() * 2);
    }
    error = std::make_error_code(std::errc::filename_too_long);
    return {};
}
#else
std::filesystem::path systemExecutablePath(std::error_code& error) {
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

// What execve would run: a regular file, links followed, that this user
// may execute.
bool isExecutableFile(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(file.c_str(), X_OK) == 0;
}

// `name` against the current folder; empty when it is relative and the
// current folder is unknown.
std::filesystem::path fromCurrentFolder(const std::filesystem::path& name,
                                        const ExecutableClues& clues) {
    if (name.is_absolute()) return name;
    if (clues.currentFolder.empty()) return {};
    return clues.currentFolder / name;
}

// The file the shell ran for `argv0`: without a "/", the first executable
// file of that name along PATH, as execvp takes it. Without PATH there is
// no telling which default list the shell searched: none is guessed.
std::filesystem::path executableOf(std::string_view argv0, const ExecutableClues& clues) {
    if (argv0.find('/') != std::string_view::npos) return fromCurrentFolder(argv0, clues);
    if (!clues.searchPath) return {};
    std::string_view entries = *clues.searchPath;
    while (true) {
        const std::size_t colon = entries.find(':');
        const std::string_view entry = entries.substr(0, colon);
        const std::filesystem::path folder =
            fromCurrentFolder(entry.empty() ? std::string_view(".") : entry, clues);
        if (!folder.empty() && isExecutableFile(folder / argv0)) return folder / argv0;
        if (colon == std::string_view::npos) return {};
        entries.remove_prefix(colon + 1);
    }
}
#endif

}  // namespace

ExecutableClues processExecutableClues() {
    ExecutableClues clues;
    clues.systemPath = systemExecutablePath;
    if (const char* path = std::getenv("PATH")) clues.searchPath = path;
    std::error_code error;
    clues.currentFolder = std::filesystem::current_path(error);
    return clues;
}

std::filesystem::path programFolder(const char* argv0, const ExecutableClues& clues) {
    std::error_code error;
    if (clues.systemPath) {
        const std::filesystem::path executable = clues.systemPath(error);
        if (!error && !executable.empty()) return executable.parent_path();
    }
#ifdef _WIN32
    // The module's name is always known on Windows; argv[0] is whatever
    // the caller chose.
    (void)argv0;
    return {};
#else
    if (argv0 == nullptr || *argv0 == '\0') return {};
    const std::filesystem::path executable = executableOf(argv0, clues);
    if (executable.empty()) return {};
    const std::filesystem::path resolved = std::filesystem::canonical(executable, error);
    return error ? std::filesystem::path() : resolved.parent_path();
#endif
}

std::filesystem::path programFolder(const char* argv0) {
    return programFolder(argv0, processExecutableClues());
}

}  // namespace orvane::cli
