#pragma once

#include <string>
#include <string_view>

// The options file is Windows-1252, one byte per character; the program
// holds text as UTF-8. The table is complete: the five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the C1 controls
// of the same value and encode back to the same byte, so any file decodes
// and a file that was only read and saved again keeps its bytes.
namespace orvane {

// Every byte decodes to one character; decoding never fails.
std::string decodeWindows1252(std::string_view bytes);

struct Windows1252Encoding {
    std::string bytes;  // complete only when ok()
    // The first character that has no Windows-1252 byte, as UTF-8 text, and
    // its code point. Malformed UTF-8 counts as such a character, reported as
    // U+FFFD, the replacement character.
    std::string unencodable;
    char32_t unencodableCodePoint = 0;

    bool ok() const { return unencodable.empty(); }
};

// Whether `bytes` read as Windows-1252 would show UTF-8 text garbled ("Ã©"
// for "é"): they hold at least one multi-byte UTF-8 sequence and no byte
// that is not valid UTF-8. Plain ASCII is both and is not UTF-8 here. A
// Windows-1252 accented letter is a lone byte from 0xC0 up followed by
// ASCII or another such letter, which UTF-8 never allows, so an ordinary
// Windows-1252 file fails the rule at its first accent; only a sequence as
// unlikely in French as "Ã©" itself would pass it.
bool isMultibyteUtf8(std::string_view bytes);

// Encodes `utf8` or reports the first character it cannot encode. A
// character without a byte is never replaced by "?": that would change the
// practitioner's text without telling.
Windows1252Encoding encodeWindows1252(std::string_view utf8);

}  // namespace orvane
