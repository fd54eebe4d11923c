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

void appendByte(std::string& out, unsigned char byte) {
    char code[16];
    const int length = std::snprintf(code, sizeof code, "<0x%02X>", byte);
    out.append(code, static_cast<std::size_t>(length));
}

bool inRange(char byte, unsigned lowest, unsigned highest) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= lowest && value <= highest;
}

// The length of the UTF-8 sequence that starts `text` (not empty), or 0
// when its first byte starts none: a stray continuation byte, an overlong
// form, a surrogate, or a sequence cut short.
std::size_t utf8Length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned secondLow = 0x80, secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;   // no overlong form
        if (lead == 0xED) secondHigh = 0x9F;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || !inRange(text[1], secondLow, secondHigh)) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!inRange(text[i], 0x80, 0xBF)) return 0;
    }
    return length;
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

std::string shown(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::string_view rest = text.substr(i);
        const std::size_t length = utf8Length(rest);
        // C0 controls and DEL; then bytes that are not UTF-8; then C1
        // controls, U+0080 to U+009F, and the direction controls.
        if (byte < 0x20 || byte == 0x7F) {
            appendCode(result, byte);
        } else if (length == 0) {
            appendByte(result, byte);
        } else if (byte == 0xC2 && static_cast<unsigned char>(rest[1]) <= 0x9F) {
            appendCode(result, codePointOf(rest.substr(0, 2)));
        } else if (const std::size_t control = directionControlAt(rest)) {
            appendCode(result, codePointOf(rest.substr(0, control)));
        } else {
            result.append(rest.substr(0, length));
        }
        i += length == 0 ? 1 : length;
    }
    return result;
}

std::string quoted(std::string_view text) { return "« " + shown(text) + " »"; }

}  // namespace orvane::texts
