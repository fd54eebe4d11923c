#include "files/writable_folder.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include <random>
#include <string>
#else
#include <unistd.h>
#endif

namespace orvane {

bool isWritableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return false;
#ifdef _WIN32
    std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < 4; ++attempt) {
        const std::filesystem::path probe =
            folder / (L".orvane-" + std::to_wstring(random()) + L".tmp");
        const HANDLE handle = CreateFileW(
            probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    return false;
#else
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
#endif
}

}  // namespace orvane
