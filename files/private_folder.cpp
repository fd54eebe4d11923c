#include "files/private_folder.h"

#include <sys/stat.h>

#include <cerrno>

#include "files/own_links.h"

// The POSIX side; Windows has private_folder_windows.cpp.
namespace orvane {

namespace {

constexpr mode_t kPrivate = S_IRWXU;

std::error_code lastError() { return {errno, std::system_category()}; }

std::error_code checkFolder(const std::filesystem::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return lastError();
    if (!S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::not_a_directory);
    return {};
}

// Only a folder that is missing is made; one made meanwhile by another
// process is taken as it is.
std::error_code makeFolder(const std::filesystem::path& folder) {
    const std::error_code there = checkFolder(folder);
    if (there != std::errc::no_such_file_or_directory) return there;
    if (::mkdir(folder.c_str(), kPrivate) != 0) {
        return errno == EEXIST ? checkFolder(folder) : lastError();
    }
    // The umask may have taken bits away, the owner's own included.
    if (::chmod(folder.c_str(), kPrivate) != 0) return lastError();
    return {};
}

}  // namespace

std::error_code createPrivateFolders(const std::filesystem::path& folder) {
    std::filesystem::path resolved;
    if (const std::error_code error = resolveThroughOwnLinks(folder, resolved)) return error;
    std::filesystem::path made;
    for (const std::filesystem::path& part : resolved) {
        made /= part;
        if (part == made.root_path() || part.empty() || part == "." || part == "..") continue;
        if (const std::error_code error = makeFolder(made)) return error;
    }
    return {};
}

}  // namespace orvane
