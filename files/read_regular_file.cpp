#include "files/read_regular_file.h"

#include <cerrno>

#include "files/file_errors.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define ORVANE_POSIX_FILES 1
#else
#include <fstream>
#endif

namespace orvane {

#ifdef ORVANE_POSIX_FILES

namespace {

std::error_code lastError() { return {errno, std::system_category()}; }

std::error_code readAll(int fd, std::string& bytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return lastError();
    if (S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(info.st_mode)) return FileError::NotRegularFile;
    // The size is a hint only: the file may grow or shrink while it is read.
    if (info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[64 * 1024];
    while (true) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0) return {};
        if (got < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

}  // namespace

std::error_code readRegularFile(const std::filesystem::path& file, std::string& bytes) {
    bytes.clear();
    // Non-blocking, so that opening a pipe with no writer returns at once;
    // a regular file ignores the flag.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return lastError();
    const std::error_code error = readAll(fd, bytes);
    ::close(fd);
    if (error) bytes.clear();
    return error;
}

#else

std::error_code readRegularFile(const std::filesystem::path& file, std::string& bytes) {
    bytes.clear();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error) return error;
    if (std::filesystem::is_directory(status))
        return std::make_error_code(std::errc::is_a_directory);
    if (!std::filesystem::is_regular_file(status)) return FileError::NotRegularFile;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::make_error_code(std::errc::permission_denied);
    char chunk[64 * 1024];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        bytes.clear();
        return std::make_error_code(std::errc::io_error);
    }
    return {};
}

#endif

}  // namespace orvane
