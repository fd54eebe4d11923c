#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvane::cli {

// The rows of a file of cases are scanned sixteen bytes at a time: a row is
// a few tens of bytes, and byte by byte the scan would cost more than the
// work on its cells. Each mask has bit i set for byte i of the sixteen at
// `p`, which must all be readable.

// Where the byte is `byte`.
inline unsigned bytesEqual(const char* p, char byte) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(byte))));
#else
    unsigned mask = 0;
    for (unsigned i = 0; i < 16; ++i) mask |= static_cast<unsigned>(p[i] == byte) << i;
    return mask;
#endif
}

// Where the byte is a control byte, below ' '.
inline unsigned controlBytes(const char* p) {
#if defined(__SSE2__)
    // Unsigned: a byte is at most ' ' - 1 exactly when the smaller of the two is itself.
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(' ' - 1)), bytes);
    return static_cast<unsigned>(_mm_movemask_epi8(control));
#else
    unsigned mask = 0;
    for (unsigned i = 0; i < 16; ++i)
        mask |= static_cast<unsigned>(static_cast<unsigned char>(p[i]) < ' ') << i;
    return mask;
#endif
}

}  // namespace orvane::cli
