#include "cli/program_folder.h"

#include <system_error>

namespace orvane::cli {

std::filesystem::path programFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return executable.parent_path();
    if (argv0 == nullptr || *argv0 == '\0') return {};
    const std::filesystem::path fromArguments = std::filesystem::absolute(argv0, error);
    return error ? std::filesystem::path() : fromArguments.parent_path();
}

}  // namespace orvane::cli
