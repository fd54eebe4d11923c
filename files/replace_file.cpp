#include "files/replace_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

#include "files/file_errors.h"
#include "files/locked_temporary.h"
#include "files/own_links.h"
#include "files/save_steps.h"
#include "files/temporary_name.h"

// The POSIX side; Windows has replace_file_windows.cpp.
namespace orvane {

namespace {

std::error_code lastError() { return {errno, std::system_category()}; }

// Owner first: changing it may clear the set-id bits the mode then restores.
// Neither is an error when refused: a user may not give a file away, and
// some disks have no owners or permissions to keep.
void keepAttributes(int fd, const struct stat& previous) {
    if (::fchown(fd, previous.st_uid, previous.st_gid) != 0) {
        [[maybe_unused]] const int groupOnly =
            ::fchown(fd, static_cast<uid_t>(-1), previous.st_gid);
    }
    [[maybe_unused]] const int mode = ::fchmod(fd, previous.st_mode & 07777);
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

// In a folder where others may create files but not remove them (sticky,
// as /tmp), a file of another user is theirs to keep: the system refuses a
// user to rename over it, but not root, who would then give them the new
// file, a patient's letter, by keeping its owner. So root is refused as
// anyone is, unless the file belongs to the folder's owner (the kernel's
// fs.protected_regular rule).
bool othersFileInStickyFolder(const std::filesystem::path& file, const struct stat& info) {
    if (info.st_uid == ::geteuid()) return false;
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    struct stat folderInfo {};
    return ::stat(folder.c_str(), &folderInfo) == 0 && (folderInfo.st_mode & S_ISVTX) != 0 &&
           info.st_uid != folderInfo.st_uid;
}

// Once renamed, the new name itself must reach the disk; a failure here
// loses nothing that was on it before, so it is not reported.
void syncFolder(const std::filesystem::path& folder, SaveSteps& steps) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    steps.flush(fd);
    ::close(fd);
}

class SystemSaveSteps final : public SaveSteps {
public:
    int flush(int fd) override { return ::fsync(fd); }
    int rename(const char* from, const char* to) override { return ::rename(from, to); }
};

}  // namespace

SaveSteps& systemSaveSteps() {
    static SystemSaveSteps steps;
    return steps;
}

std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes,
                            NewFileAccess access) {
    return replaceFile(file, bytes, access, systemSaveSteps());
}

std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes,
                            NewFileAccess access, SaveSteps& steps) {
    std::filesystem::path target;
    if (const std::error_code error = resolveThroughOwnLinks(file, target)) return error;
    struct stat previous {};
    const bool existed = ::lstat(target.c_str(), &previous) == 0;
    // A link there now was put after the walk: it is not followed either.
    if (existed && S_ISLNK(previous.st_mode)) return FileError::ForeignLink;
    // A folder goes the usual way: the rename refuses it and says so.
    if (existed && !S_ISREG(previous.st_mode) && !S_ISDIR(previous.st_mode)) {
        return FileError::NotRegularFile;
    }
    if (existed && S_ISREG(previous.st_mode) && othersFileInStickyFolder(target, previous)) {
        return std::make_error_code(std::errc::permission_denied);
    }
    removeStaleTemporaries(target);
    std::filesystem::path temporary;
    const bool ownerOnly = access == NewFileAccess::OwnerOnly;
    const int fd = createLockedTemporary(target, ownerOnly ? 0600 : 0666, temporary);
    if (fd < 0) return lastError();
    if (existed && S_ISREG(previous.st_mode)) {
        keepAttributes(fd, previous);
    } else if (ownerOnly) {
        // Whatever the umask: one that takes the owner's own bits away would
        // leave a file its owner cannot read back.
        [[maybe_unused]] const int mode = ::fchmod(fd, 0600);
    }
    // A second descriptor keeps the lock until the rename is done, while the
    // first is closed before it: a disk may refuse the data only at close.
    const int lock = ::dup(fd);
    std::error_code error = writeAll(fd, bytes);
    if (!error && steps.flush(fd) != 0) error = lastError();
    if (::close(fd) != 0 && !error) error = lastError();
    if (!error && steps.rename(temporary.c_str(), target.c_str()) != 0) error = lastError();
    if (error) ::unlink(temporary.c_str());
    if (lock >= 0) ::close(lock);
    if (error) return error;
    syncFolder(target.parent_path(), steps);
    return {};
}

}  // namespace orvane
