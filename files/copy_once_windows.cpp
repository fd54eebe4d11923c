#include <windows.h>

#include "files/copy_once.h"
#include "files/device_names.h"
#include "files/file_errors.h"
#include "files/windows_error.h"

namespace orvane {

namespace {

// One read is at most a DWORD; an options file is far smaller.
constexpr DWORD kChunk = 64 * 1024;

// Closes the handle on every path out.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (valid()) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    std::error_code close() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return CloseHandle(handle) ? std::error_code{} : lastWindowsError();
    }

private:
    HANDLE handle_;
};

// None when the name `copy` holds a file on the disk: an earlier copy.
std::error_code existingCopy(const std::filesystem::path& copy) {
    const DWORD attributes = GetFileAttributesW(copy.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return lastWindowsError();
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return std::make_error_code(std::errc::file_exists);
    }
    return {};
}

std::error_code copyBytes(HANDLE from, HANDLE to) {
    char chunk[kChunk];
    while (true) {
        DWORD got = 0;
        if (!ReadFile(from, chunk, kChunk, &got, nullptr)) return lastWindowsError();
        if (got == 0) return {};
        DWORD written = 0;
        for (DWORD done = 0; done < got; done += written) {
            if (!WriteFile(to, chunk + done, got - done, &written, nullptr))
                return lastWindowsError();
        }
    }
}

}  // namespace

std::error_code copyOnce(const std::filesystem::path& file, const std::filesystem::path& copy) {
    // Opening a serial port (COM1, AUX) may wait for ever.
    if (isWindowsDeviceName(file)) return FileError::NotRegularFile;
    if (isWindowsDeviceName(copy)) return std::make_error_code(std::errc::file_exists);
    Handle from(CreateFileW(file.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!from.valid()) {
        const std::error_code error = lastWindowsError();
        return error == std::errc::no_such_file_or_directory ? std::error_code{} : error;
    }
    if (GetFileType(from.get()) != FILE_TYPE_DISK) return FileError::NotRegularFile;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(from.get(), &info)) return lastWindowsError();
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::make_error_code(std::errc::is_a_directory);
    }

    // CREATE_NEW refuses any name that exists; nothing is shared while the
    // copy is written.
    Handle to(CreateFileW(copy.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!to.valid()) {
        // A folder there may be refused as "access denied" rather than as
        // existing: whatever the reason, a name that exists is judged by
        // what it holds.
        const std::error_code error = lastWindowsError();
        return GetFileAttributesW(copy.c_str()) != INVALID_FILE_ATTRIBUTES ? existingCopy(copy)
                                                                           : error;
    }
    std::error_code error = copyBytes(from.get(), to.get());
    if (!error && !FlushFileBuffers(to.get())) error = lastWindowsError();
    if (const std::error_code closed = to.close(); !error) error = closed;
    // A partial copy would pass for a complete one at the next save.
    if (error) DeleteFileW(copy.c_str());
    return error;
}

}  // namespace orvane
