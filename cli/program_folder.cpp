#include "cli/program_folder.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include <string>
#endif

namespace orvane::cli {

namespace {

#ifdef _WIN32
// GetModuleFileNameW truncates silently to the buffer it is given: the
// buffer grows until the whole name fits (long paths reach 32,767).
std::filesystem::path executablePath(std::error_code& error) {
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
std::filesystem::path executablePath(std::error_code& error) {
    return std::filesystem::read_symlink("/proc/self/exe", error);
}
#endif

}  // namespace

std::filesystem::path programFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path executable = executablePath(error);
    if (!error) return executable.parent_path();
    if (argv0 == nullptr || *argv0 == '\0') return {};
    const std::filesystem::path fromArguments = std::filesystem::absolute(argv0, error);
    return error ? std::filesystem::path() : fromArguments.parent_path();
}

}  // namespace orvane::cli
