#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace orvane {

// Copies `text` to `out` and returns the end of the copy, for the short
// pieces of a caption or a result row: a figure, a prefix, a few words.
// Those are copied by the tens per case, and the library's copy, called for
// a length known only when running, costs more in its call and its choice
// of method than in moving the bytes. Reads stay within `text`: the last
// word of a piece is read from its end and may be written over bytes
// already copied, with the same values.
//
// `text` may also lie at or after `out` in the same buffer, as when a
// caption is set from part of itself: every word is read before any write
// reaches it. The last word, which overlaps the others, is read first, and
// the words before it go front to back, each read before it is written.
inline char* copyShort(char* out, std::string_view text) {
    const char* const in = text.data();
    const std::size_t size = text.size();
    if (size >= 8) {
        std::uint64_t last = 0;
        std::memcpy(&last, in + size - 8, 8);
        for (std::size_t i = 0; i + 8 < size; i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, in + i, 8);
            std::memcpy(out + i, &word, 8);
        }
        std::memcpy(out + size - 8, &last, 8);
    } else if (size >= 4) {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        std::memcpy(&first, in, 4);
        std::memcpy(&last, in + size - 4, 4);
        std::memcpy(out, &first, 4);
        std::memcpy(out + size - 4, &last, 4);
    } else if (size > 0) {
        // One to three bytes: the first, the middle one and the last, some
        // of them the same byte.
        out[0] = in[0];
        out[size / 2] = in[size / 2];
        out[size - 1] = in[size - 1];
    }
    return out + size;
}

}  // namespace orvane
