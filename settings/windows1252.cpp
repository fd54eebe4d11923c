#include "settings/windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace orvane {

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page equals its Unicode value.
constexpr std::array<char32_t, 32> kBytes80To9F{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr char32_t kReplacementCharacter = 0xFFFD;

char32_t codePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kBytes80To9F[byte - 0x80u];
    return byte;
}

std::optional<unsigned char> byteOf(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    for (std::size_t i = 0; i < kBytes80To9F.size(); ++i) {
        if (kBytes80To9F[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t c) {
    auto put = [&out](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
    const auto v = static_cast<std::uint32_t>(c);
    if (v < 0x80) {
        put(v);
    } else if (v < 0x800) {
        put(0xC0 | (v >> 6));
        put(0x80 | (v & 0x3F));
    } else if (v < 0x10000) {
        put(0xE0 | (v >> 12));
        put(0x80 | ((v >> 6) & 0x3F));
        put(0x80 | (v & 0x3F));
    } else {
        put(0xF0 | (v >> 18));
        put(0x80 | ((v >> 12) & 0x3F));
        put(0x80 | ((v >> 6) & 0x3F));
        put(0x80 | (v & 0x3F));
    }
}

// One UTF-8 sequence at the start of `text`: its code point and length, or
// nullopt with length 1 for a malformed sequence (overlong forms,
// surrogates and values beyond U+10FFFF included).
struct Decoded {
    std::optional<char32_t> codePoint;
    std::size_t length = 1;
};

Decoded decodeUtf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    std::uint32_t value = 0;
    std::uint32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1Fu;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {};
        value = (value << 6) | (next & 0x3Fu);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
    return {static_cast<char32_t>(value), length};
}

}  // namespace

std::string decodeWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char byte : bytes) appendUtf8(out, codePointOf(static_cast<unsigned char>(byte)));
    return out;
}

bool isMultibyteUtf8(std::string_view bytes) {
    bool multibyte = false;
    while (!bytes.empty()) {
        // Most of a file is ASCII: skip it in a tight loop.
        const auto ascii = std::find_if(bytes.begin(), bytes.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x80;
        });
        bytes.remove_prefix(static_cast<std::size_t>(ascii - bytes.begin()));
        if (bytes.empty()) break;
        const Decoded decoded = decodeUtf8(bytes);
        if (!decoded.codePoint) return false;
        multibyte = multibyte || decoded.length > 1;
        bytes.remove_prefix(decoded.length);
    }
    return multibyte;
}

Windows1252Encoding encodeWindows1252(std::string_view utf8) {
    Windows1252Encoding result;
    result.bytes.reserve(utf8.size());
    while (!utf8.empty()) {
        const Decoded decoded = decodeUtf8(utf8);
        const std::optional<unsigned char> byte =
            decoded.codePoint ? byteOf(*decoded.codePoint) : std::nullopt;
        if (!byte) {
            result.unencodableCodePoint = decoded.codePoint.value_or(kReplacementCharacter);
            if (decoded.codePoint) {
                result.unencodable = std::string(utf8.substr(0, decoded.length));
            } else {
                appendUtf8(result.unencodable, kReplacementCharacter);
            }
            return result;
        }
        result.bytes.push_back(static_cast<char>(*byte));
        utf8.remove_prefix(decoded.length);
    }
    return result;
}

}  // namespace orvane
