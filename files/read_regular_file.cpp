#include "files/read_regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "files/file_errors.h"
#include "files/own_links.h"

// The POSIX side; Windows has read_regular_file_windows.cpp.
namespace orvane {

namespace {

std::error_code lastError() { return {errno, std::system_category()}; }

std::error_code readAll(int fd, std::size_t maxBytes, std::string& bytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return lastError();
    if (S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(info.st_mode)) return FileError::NotRegularFile;
    if (info.st_size > 0 && static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return FileError::TooLarge;
    }
    // The size is a hint only: the file may grow while it is read, and some
    // (those of /proc) say 0 and never end. So the reading itself stops at
    // the first chunk that passes the limit. Whole chunks are asked for:
    // some files of /proc refuse a count that is not a multiple of 8.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[64 * 1024];
    while (true) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0) return {};
        if (got < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        if (static_cast<std::size_t>(got) > maxBytes - bytes.size()) return FileError::TooLarge;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

}  // namespace

std::error_code readRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                std::string& bytes) {
    bytes.clear();
    std::filesystem::path resolved;
    if (const std::error_code error = resolveThroughOwnLinks(file, resolved)) return error;
    // Non-blocking, so that opening a pipe with no writer returns at once;
    // a regular file ignores the flag. A link put there since the walk is
    // not followed.
    const int fd = ::open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno == ELOOP ? FileError::ForeignLink : lastError();
    const std::error_code error = readAll(fd, maxBytes, bytes);
    ::close(fd);
    if (error) bytes.clear();
    return error;
}

}  // namespace orvane
