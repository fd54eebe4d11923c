#include <windows.h>

#include "files/device_names.h"
#include "files/file_errors.h"
#include "files/read_regular_file.h"
#include "files/windows_error.h"

namespace orvane {

namespace {

// One read is at most a DWORD; a file of options or cases is far smaller.
constexpr DWORD kChunk = 64 * 1024;

std::error_code readAll(HANDLE handle, std::size_t maxBytes, std::string& bytes) {
    BY_HANDLE_FILE_INFORMATION info{};
    // A console, NUL or a pipe is no file on a disk: reading it may wait
    // for ever or never end.
    if (GetFileType(handle) != FILE_TYPE_DISK) return FileError::NotRegularFile;
    if (!GetFileInformationByHandle(handle, &info)) return lastWindowsError();
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    const unsigned long long size =
        (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > maxBytes) return FileError::TooLarge;
    // The size is a hint only: the file may grow while it is read, so the
    // reading itself stops at the first chunk that passes the limit.
    bytes.reserve(static_cast<std::size_t>(size));
    char chunk[kChunk];
    while (true) {
        DWORD got = 0;
        if (!ReadFile(handle, chunk, kChunk, &got, nullptr)) return lastWindowsError();
        if (got == 0) return {};
        if (got > maxBytes - bytes.size()) return FileError::TooLarge;
        bytes.append(chunk, got);
    }
}

}  // namespace

std::error_code readRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                std::string& bytes) {
    bytes.clear();
    // Opening a serial port (COM1, AUX) may wait for ever: such a name is
    // refused before it is opened.
    if (isWindowsDeviceName(file)) return FileError::NotRegularFile;
    // Backup semantics let a folder open too, so that it is named as a
    // folder rather than refused as "access denied".
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return lastWindowsError();
    const std::error_code error = readAll(handle, maxBytes, bytes);
    CloseHandle(handle);
    if (error) bytes.clear();
    return error;
}

}  // namespace orvane
