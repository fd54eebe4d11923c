#include <windows.h>

#include <random>
#include <string>

#include "files/device_names.h"
#include "files/file_errors.h"
#include "files/replace_file.h"
#include "files/temporary_name.h"
#include "files/windows_error.h"

namespace orvane {

namespace {

// One write is at most a DWORD.
constexpr std::size_t kMaxWrite = 1 << 30;

// A save holds its temporary file open without sharing from creation until
// it is flushed, so the system refuses to delete a file a save still
// writes: what deletes is a file left by a save that was killed.
void removeStaleTemporaries(const std::filesystem::path& file) {
    for (const std::filesystem::path& temporary : temporariesOf(file))
        DeleteFileW(temporary.c_str());
}

HANDLE createExclusive(const std::filesystem::path& file, std::filesystem::path& created) {
    std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < 16; ++attempt) {
        created = temporaryName(file, random);
        const HANDLE handle = CreateFileW(created.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return handle;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

std::error_code writeAll(HANDLE handle, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto size = static_cast<DWORD>(std::min(bytes.size(), kMaxWrite));
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data(), size, &written, nullptr)) return lastWindowsError();
        bytes.remove_prefix(written);
    }
    return {};
}

// Whether the name leads to something other than a file on a disk or a
// folder: NUL, a console, a named pipe. Opened without asking to read or
// write, which reaches no device's data.
bool isDevice(const std::filesystem::path& file) {
    const HANDLE probe = CreateFileW(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (probe == INVALID_HANDLE_VALUE) return false;
    const bool onDisk = GetFileType(probe) == FILE_TYPE_DISK;
    CloseHandle(probe);
    return !onDisk;
}

// One rename, which either happens whole or leaves the old file as it was.
// ReplaceFileW would also keep the old file's security, but some of its
// failures (ERROR_UNABLE_TO_MOVE_REPLACEMENT) leave no file under the name.
// The attributes a user may have set are kept; a read-only file is refused
// and stays. A file another program holds open without sharing its deletion
// (an editor) is refused too.
std::error_code moveIntoPlace(const std::filesystem::path& temporary,
                              const std::filesystem::path& file) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return std::make_error_code(std::errc::is_a_directory);
        }
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
            return std::make_error_code(std::errc::permission_denied);
        }
        constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        if ((attributes & kKept) != 0) SetFileAttributesW(temporary.c_str(), attributes & kKept);
    }
    if (MoveFileExW(temporary.c_str(), file.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return {};
    }
    return lastWindowsError();
}

}  // namespace

std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes,
                            NewFileAccess /*access*/) {
    // A device gets nothing: the bytes would go to a printer port or a
    // serial line rather than into a file. A reserved name is refused
    // before it is opened, since opening a serial port may wait for ever.
    if (isWindowsDeviceName(file) || isDevice(file)) return FileError::NotRegularFile;
    removeStaleTemporaries(file);
    std::filesystem::path temporary;
    const HANDLE handle = createExclusive(file, temporary);
    if (handle == INVALID_HANDLE_VALUE) return lastWindowsError();
    std::error_code error = writeAll(handle, bytes);
    if (!error && !FlushFileBuffers(handle)) error = lastWindowsError();
    if (!CloseHandle(handle) && !error) error = lastWindowsError();
    if (!error) error = moveIntoPlace(temporary, file);
    if (error) DeleteFileW(temporary.c_str());
    return error;
}

}  // namespace orvane
