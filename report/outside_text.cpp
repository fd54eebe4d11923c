#include "report/outside_text.h"

#include <algorithm>
#include <array>

#include "texts/direction_controls.h"

namespace orvane {

namespace {

constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";
constexpr std::string_view kLineBreaks = "\r\n";

// The characters dropped, as UTF-8: the paragraph separators, then the
// direction controls.
constexpr auto kDropped = [] {
    constexpr std::array<std::string_view, 5> kParagraphSeparators{"\x1c", "\x1d", "\x1e", "\u0085",
                                                                   "\u2029"};
    std::array<std::string_view, kParagraphSeparators.size() + texts::kDirectionControls.size()>
        dropped{};
    std::copy(texts::kDirectionControls.begin(), texts::kDirectionControls.end(),
              std::copy(kParagraphSeparators.begin(), kParagraphSeparators.end(), dropped.begin()));
    return dropped;
}();

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point of the UTF-8 sequence at the start of `text`, or a value
// no script uses when the bytes are not UTF-8.
char32_t leadingCodePoint(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) return lead;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07u;
    } else {
        return 0xFFFFFFFF;
    }
    if (text.size() < length) return 0xFFFFFFFF;
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(byte(i))) return 0xFFFFFFFF;
        value = (value << 6) | (byte(i) & 0x3Fu);
    }
    return value;
}

// The blocks Unicode gives to right-to-left scripts (Hebrew, Arabic,
// Syriac, Thaana, N'Ko and the others), their presentation forms, and the
// right-to-left mark: every character of bidirectional class R, AL or AN
// lies in them.
bool isRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || c == 0x200F || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) ||
           (c >= 0x1E800 && c <= 0x1EFFF);
}

std::size_t droppedLength(std::string_view rest) {
    for (const std::string_view dropped : kDropped) {
        if (rest.starts_with(dropped)) return dropped.size();
    }
    return 0;
}

// One line, without its break: cut, cleaned, and isolated when it needs to be.
void appendLine(std::string& out, std::string_view line) {
    std::string kept;
    bool rightToLeft = false;
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::string_view rest = line.substr(i);
        if (const std::size_t dropped = droppedLength(rest)) {
            i += dropped;
            continue;
        }
        if (characters == kMaxOutsideLineCharacters) break;
        ++characters;
        std::size_t length = 1;
        while (i + length < line.size() &&
               isContinuation(static_cast<unsigned char>(line[i + length]))) {
            ++length;
        }
        if (isRightToLeft(leadingCodePoint(rest.substr(0, length)))) rightToLeft = true;
        kept.append(rest.substr(0, length));
        i += length;
    }
    if (!rightToLeft) {
        out.append(kept);
        return;
    }
    out.append(kFirstStrongIsolate).append(kept).append(kPopDirectionalIsolate);
}

}  // namespace

std::string outsideText(std::string_view text) {
    std::string out;
    std::size_t lines = 1;
    while (true) {
        const std::size_t end = text.find_first_of(kLineBreaks);
        appendLine(out, text.substr(0, end));
        if (end == std::string_view::npos || lines == kMaxOutsideLines) break;
        const std::size_t breakLength = text.substr(end).starts_with("\r\n") ? 2 : 1;
        out.append(text.substr(end, breakLength));
        text.remove_prefix(end + breakLength);
        ++lines;
    }
    return out;
}

}  // namespace orvane
