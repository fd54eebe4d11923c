#include "cases/search_key.h"

#include <array>

namespace orvane::cases {

namespace {

constexpr char32_t kFirstFolded = 0xC0;  // À
// What each character from U+00C0 to U+017F folds to; empty keeps the
// character (×, ÷). Written out rather than derived from a library so that
// the keys saved never change.
constexpr std::array<std::string_view, 0x180 - kFirstFolded> kFolded{
    "a", "a", "a",  "a",  "a", "a", "ae", "c",   // U+00C0
    "e", "e", "e",  "e",  "i", "i", "i",  "i",   // U+00C8
    "d", "n", "o",  "o",  "o", "o", "o",  "",    // U+00D0
    "o", "u", "u",  "u",  "u", "y", "th", "ss",  // U+00D8
    "a", "a", "a",  "a",  "a", "a", "ae", "c",   // U+00E0
    "e", "e", "e",  "e",  "i", "i", "i",  "i",   // U+00E8
    "d", "n", "o",  "o",  "o", "o", "o",  "",    // U+00F0
    "o", "u", "u",  "u",  "u", "y", "th", "y",   // U+00F8
    "a", "a", "a",  "a",  "a", "a", "c",  "c",   // U+0100
    "c", "c", "c",  "c",  "c", "c", "d",  "d",   // U+0108
    "d", "d", "e",  "e",  "e", "e", "e",  "e",   // U+0110
    "e", "e", "e",  "e",  "g", "g", "g",  "g",   // U+0118
    "g", "g", "g",  "g",  "h", "h", "h",  "h",   // U+0120
    "i", "i", "i",  "i",  "i", "i", "i",  "i",   // U+0128
    "i", "i", "ij", "ij", "j", "j", "k",  "k",   // U+0130
    "k", "l", "l",  "l",  "l", "l", "l",  "l",   // U+0138
    "l", "l", "l",  "n",  "n", "n", "n",  "n",   // U+0140
    "n", "n", "n",  "n",  "o", "o", "o",  "o",   // U+0148
    "o", "o", "oe", "oe", "r", "r", "r",  "r",   // U+0150
    "r", "r", "s",  "s",  "s", "s", "s",  "s",   // U+0158
    "s", "s", "t",  "t",  "t", "t", "t",  "t",   // U+0160
    "u", "u", "u",  "u",  "u", "u", "u",  "u",   // U+0168
    "u", "u", "u",  "u",  "w", "w", "y",  "y",   // U+0170
    "y", "z", "z",  "z",  "z", "z", "z",  "s",   // U+0178
};

// The length of the UTF-8 sequence starting with `lead`, 0 for a byte that
// starts none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

}  // namespace

std::string foldForSearch(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            folded.push_back(lead >= 'A' && lead <= 'Z' ? static_cast<char>(lead - 'A' + 'a')
                                                        : static_cast<char>(lead));
            ++i;
            continue;
        }
        std::size_t length = sequenceLength(lead);
        bool whole = length > 1 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        if (!whole) length = 1;  // not UTF-8: the byte as it is
        if (length == 2) {
            const char32_t code = (static_cast<char32_t>(lead & 0x1F) << 6) |
                                  (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            if (code >= kFirstFolded && code - kFirstFolded < kFolded.size() &&
                !kFolded[code - kFirstFolded].empty()) {
                folded.append(kFolded[code - kFirstFolded]);
                i += 2;
                continue;
            }
        }
        folded.append(text.substr(i, length));
        i += length;
    }
    return folded;
}

}  // namespace orvane::cases
