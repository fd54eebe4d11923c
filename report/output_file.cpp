#include "report/output_file.h"

#include <cerrno>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define ORVANE_POSIX_FILES 1
#else
#include <fstream>
#endif

namespace orvane {

#ifdef ORVANE_POSIX_FILES

std::error_code writeOutputFile(const std::filesystem::path& file, std::string_view bytes) {
    const auto lastError = [] { return std::error_code(errno, std::system_category()); };
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return lastError();
    std::error_code error;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            error = lastError();
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // A network or quota-limited disk may refuse the data only now.
    if (::close(fd) != 0 && !error) error = lastError();
    return error;
}

#else

std::error_code writeOutputFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return std::make_error_code(std::errc::permission_denied);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return std::make_error_code(std::errc::io_error);
    return {};
}

#endif

}  // namespace orvane
