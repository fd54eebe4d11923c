#include "files/utf8_path.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace orvane {

#ifdef _WIN32

// The system's own conversions: unlike the standard library's, which throws,
// they turn a byte that is not UTF-8 (or a lone surrogate) into U+FFFD, so a
// damaged name reaches the "file not found" it deserves.
std::filesystem::path pathFromUtf8(std::string_view name) {
    if (name.empty()) return {};
    const int size = static_cast<int>(name.size());
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, name.data(), size, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, name.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string utf8FromPath(const std::filesystem::path& path) {
    const std::wstring& wide = path.native();
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    std::string bytes(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size,
                                                                   nullptr, 0, nullptr, nullptr)),
                      '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, bytes.data(), static_cast<int>(bytes.size()),
                        nullptr, nullptr);
    return bytes;
}

#else

// Names are bytes here: they pass unchanged, whatever they hold.
std::filesystem::path pathFromUtf8(std::string_view name) { return std::string(name); }

std::string utf8FromPath(const std::filesystem::path& path) { return path.native(); }

#endif

}  // namespace orvane
