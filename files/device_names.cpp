#include "files/device_names.h"

#include <array>
#include <string>
#include <string_view>

#include "files/utf8_path.h"

namespace orvane {

namespace {

constexpr std::array<std::string_view, 6> kPlainNames = {"CON", "PRN",    "AUX",
                                                         "NUL", "CONIN$", "CONOUT$"};
// The superscript digits ¹, ² and ³ in UTF-8, which Windows also takes as
// port numbers.
constexpr std::array<std::string_view, 3> kSuperscripts = {"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};

std::string upperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

bool isPort(std::string_view name) {
    if (!name.starts_with("COM") && !name.starts_with("LPT")) return false;
    const std::string_view number = name.substr(3);
    if (number.size() == 1 && number[0] >= '0' && number[0] <= '9') return true;
    for (const std::string_view superscript : kSuperscripts) {
        if (number == superscript) return true;
    }
    return false;
}

}  // namespace

bool isWindowsDeviceName(const std::filesystem::path& file) {
    const std::string last = utf8FromPath(file.filename());
    // The name before any extension or stream (":"), without the blanks
    // Windows drops at its end.
    std::string_view name(last);
    name = name.substr(0, name.find_first_of(".:"));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    const std::string upper = upperAscii(name);
    for (const std::string_view plain : kPlainNames) {
        if (upper == plain) return true;
    }
    return isPort(upper);
}

}  // namespace orvane
