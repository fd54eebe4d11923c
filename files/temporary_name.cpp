#include "files/temporary_name.h"

#include <string>
#include <string_view>

namespace orvane {

namespace {

// Names are bytes on POSIX and UTF-16 on Windows; these parts are ASCII.
using NativeString = std::filesystem::path::string_type;

constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kSuffixDigits = 8;
constexpr std::string_view kHexDigits = "0123456789abcdef";

NativeString native(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// Whether the file name `name` is a temporary file of the file named
// `fileName` (names only, no folders).
bool isTemporaryOf(const std::filesystem::path& name, const std::filesystem::path& fileName) {
    const NativeString& text = name.native();
    const NativeString& file = fileName.native();
    const std::size_t digitsAt = file.size() + 1;
    if (text.size() != digitsAt + kSuffixDigits + kTemporaryEnd.size()) return false;
    if (!text.starts_with(file) || text[file.size()] != '.' ||
        !text.ends_with(native(kTemporaryEnd))) {
        return false;
    }
    return text.find_first_not_of(native(kHexDigits), digitsAt) == digitsAt + kSuffixDigits;
}

}  // namespace

std::filesystem::path temporaryName(const std::filesystem::path& file, std::mt19937& random) {
    std::string suffix = ".";
    for (std::size_t i = 0; i < kSuffixDigits; ++i) suffix.push_back(kHexDigits[random() % 16]);
    std::filesystem::path name = file;
    name += native(suffix + std::string(kTemporaryEnd));
    return name;
}

std::vector<std::filesystem::path> temporariesOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    const std::filesystem::path fileName = file.filename();
    std::vector<std::filesystem::path> found;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return found;
    for (const std::filesystem::directory_entry& entry : entries) {
        if (isTemporaryOf(entry.path().filename(), fileName)) found.push_back(entry.path());
    }
    return found;
}

}  // namespace orvane
