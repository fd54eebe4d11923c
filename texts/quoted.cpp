#include "texts/quoted.h"

#include <algorithm>
#include <cstdio>

#include "texts/direction_controls.h"

namespace orvane::texts {

namespace {

void appendCode(std::string& out, unsigned codePoint) {
    char code[16];
    const int length = std::snprintf(code, sizeof code, "<U+%04X>", codePoint);
    out.append(code, static_cast<std::size_t>(length));
}

// The length of the direction control that starts `text`, or 0.
std::size_t directionControlAt(std::string_view text) {
    const auto found =
        std::find_if(kDirectionControls.begin(), kDirectionControls.end(),
                     [text](std::string_view control) { return text.starts_with(control); });
    return found == kDirectionControls.end() ? 0 : found->size();
}

// The code point of a direction control or of a C1 control, as UTF-8.
unsigned codePointOf(std::string_view sequence) {
    unsigned value =
        static_cast<unsigned char>(sequence[0]) & (sequence.size() == 2 ? 0x1Fu : 0x0Fu);
    for (std::size_t i = 1; i < sequence.size(); ++i)
        value = (value << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3Fu);
    return value;
}

}  // namespace

std::string quoted(std::string_view text) {
    std::string result("« ");
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::string_view rest = text.substr(i);
        // C0 controls and DEL; then C1 controls, U+0080 to U+009F.
        if (byte < 0x20 || byte == 0x7F) {
            appendCode(result, byte);
            ++i;
        } else if (byte == 0xC2 && rest.size() >= 2 &&
                   static_cast<unsigned char>(rest[1]) >= 0x80 &&
                   static_cast<unsigned char>(rest[1]) <= 0x9F) {
            appendCode(result, codePointOf(rest.substr(0, 2)));
            i += 2;
        } else if (const std::size_t length = directionControlAt(rest)) {
            appendCode(result, codePointOf(rest.substr(0, length)));
            i += length;
        } else {
            result.push_back(text[i]);
            ++i;
        }
    }
    result.append(" »");
    return result;
}

}  // namespace orvane::texts
