#include "files/copy_once.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "files/file_errors.h"
#include "files/locked_temporary.h"
#include "files/own_links.h"

// The POSIX side; Windows has copy_once_windows.cpp.
namespace orvane {

namespace {

// Only the owner's reading and writing bits of the original are kept.
constexpr mode_t kPrivateMode = S_IRUSR | S_IWUSR;

std::error_code lastError() { return {errno, std::system_category()}; }

// Closes the descriptor on every path out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now: a disk may refuse the data only at close.
    std::error_code close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? std::error_code{} : lastError();
    }

private:
    int fd_;
};

// Why the name `copy`, which exists, takes no copy: none when it is a
// regular file, an earlier copy that stays as it is.
std::error_code existingCopy(const std::filesystem::path& copy) {
    struct stat there {};
    if (::lstat(copy.c_str(), &there) != 0) return lastError();
    if (S_ISREG(there.st_mode)) return {};
    if (S_ISDIR(there.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    return std::make_error_code(std::errc::file_exists);
}

std::error_code writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return {};
}

std::error_code copyBytes(int from, int to) {
    char chunk[64 * 1024];
    while (true) {
        const ssize_t got = ::read(from, chunk, sizeof chunk);
        if (got == 0) return {};
        if (got < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        if (const std::error_code error = writeAll(to, chunk, static_cast<std::size_t>(got)))
            return error;
    }
}

// Gives the complete file `temporary` the name `copy`, which must not exist:
// a hard link, or on a disk without them a rename that replaces nothing.
std::error_code giveName(const std::filesystem::path& temporary,
                         const std::filesystem::path& copy) {
    if (::link(temporary.c_str(), copy.c_str()) == 0) return {};
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return lastError();
    // The temporary file's name then goes: the caller's unlink finds nothing.
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    return lastError();
}

// The new name should reach the disk before the original is replaced, so
// that a crash in between cannot lose both. Best effort, as for the save
// itself: a folder this user may write but not list cannot be opened, and
// some file systems refuse to flush a folder; the copy's bytes are already
// on the disk, and a save must not fail for ever on such a folder.
void syncFolder(const std::filesystem::path& folder) {
    const Descriptor fd(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

}  // namespace

std::error_code copyOnce(const std::filesystem::path& file, const std::filesystem::path& copy) {
    // The original is found as the save that follows will find it, so that
    // another user's link is refused before anything of its target is copied.
    std::filesystem::path original;
    if (const std::error_code error = resolveThroughOwnLinks(file, original)) return error;
    // Non-blocking, so that a pipe with no writer is refused at once; a link
    // put there since is not followed.
    const Descriptor from(::open(original.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!from.valid()) {
        if (errno == ELOOP) return FileError::ForeignLink;
        return errno == ENOENT ? std::error_code{} : lastError();
    }
    struct stat info {};
    if (::fstat(from.get(), &info) != 0) return lastError();
    if (S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(info.st_mode)) return FileError::NotRegularFile;

    // An earlier copy is kept as it is, without copying anything again.
    struct stat there {};
    if (::lstat(copy.c_str(), &there) == 0 || errno != ENOENT) return existingCopy(copy);

    // The bytes go to a temporary file first, locked while they are written,
    // and the copy's name is given only to a complete file: a save killed
    // while copying leaves a temporary file, removed by the next save, never
    // a partial copy that would pass for the earlier one and let the
    // original be replaced.
    removeStaleTemporaries(copy);
    std::filesystem::path temporary;
    Descriptor to(createLockedTemporary(copy, info.st_mode & kPrivateMode, temporary));
    if (!to.valid()) return lastError();
    // Refused for a user who may not give a file away: the copy is then
    // this user's own, which is private too.
    [[maybe_unused]] const int owner = ::fchown(to.get(), info.st_uid, info.st_gid);

    std::error_code error = copyBytes(from.get(), to.get());
    if (!error && ::fsync(to.get()) != 0) error = lastError();
    // The name is added while the temporary file is still held, so that no
    // other save takes it for a killed one's. A link never replaces a name
    // that exists: a copy made meanwhile by another save stays.
    if (!error) error = giveName(temporary, copy);
    ::unlink(temporary.c_str());
    if (const std::error_code closed = to.close(); !error) error = closed;
    if (error == std::errc::file_exists) return existingCopy(copy);
    if (error) return error;
    syncFolder(copy.parent_path());
    return {};
}

}  // namespace orvane
