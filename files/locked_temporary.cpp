#include "files/locked_temporary.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "files/temporary_name.h"

namespace orvane {

namespace {

// Whether `name` still leads to the file open on `fd`.
bool stillNamed(int fd, const std::filesystem::path& name) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(name.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

// Between the creation and the lock, another save may take the new file for
// a killed save's and remove it: then the lock is refused, or the name no
// longer leads to the file, and a new name is tried.
int createLockedTemporary(const std::filesystem::path& file, unsigned mode,
                          std::filesystem::path& created) {
    std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < 16; ++attempt) {
        created = temporaryName(file, random);
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              static_cast<mode_t>(mode));
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return fd;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, created)) return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

void removeStaleTemporaries(const std::filesystem::path& file) {
    for (const std::filesystem::path& temporary : temporariesOf(file)) {
        const int fd = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(temporary.c_str());
        }
        ::close(fd);
    }
}

}  // namespace orvane
