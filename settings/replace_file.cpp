#include "settings/replace_file.h"

#include <cerrno>
#include <random>
#include <string>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define ORVANE_POSIX_FILES 1
#else
#include <fstream>
#endif

namespace orvane {

namespace {

std::filesystem::path temporaryName(const std::filesystem::path& file, std::mt19937& random) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string suffix = ".";
    for (int i = 0; i < 8; ++i) suffix.push_back(kDigits[random() % 16]);
    std::filesystem::path name = file;
    name += suffix + ".tmp";
    return name;
}

#ifdef ORVANE_POSIX_FILES

std::error_code lastError() { return {errno, std::system_category()}; }

// Opens a file that did not exist, so that two saves never share one.
int createExclusive(const std::filesystem::path& file, std::filesystem::path& created) {
    std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < 16; ++attempt) {
        created = temporaryName(file, random);
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::error_code writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Once renamed, the new name itself must reach the disk; a failure here
// loses nothing that was on it before, so it is not reported.
void syncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary;
    const int fd = createExclusive(file, temporary);
    if (fd < 0) return lastError();
    std::error_code error = writeAll(fd, bytes);
    if (!error && ::fsync(fd) != 0) error = lastError();
    if (::close(fd) != 0 && !error) error = lastError();
    if (!error && ::rename(temporary.c_str(), file.c_str()) != 0) error = lastError();
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    syncFolder(file.parent_path());
    return {};
}

#else

}  // namespace

std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    std::mt19937 random{std::random_device{}()};
    const std::filesystem::path temporary = temporaryName(file, random);
    std::error_code error;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) std::filesystem::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return error;
}

#endif

}  // namespace orvane
