#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvane::cli {

// The rows of a file of cases are scanned sixteen bytes at a time: a row is
// a few tens of bytes, and byte by byte the scan would cost more than the
// work on its cells. Each mask has bit i set for byte i of the sixteen at
// `p`, which must all be readable.
//
// Processors with SSE2 (every x86-64) test the sixteen bytes at once; the
// others, byte by byte, get the same masks. Both ways are compiled on every
// build, so that a test holds them to the same answers on the same bytes:
// no build here runs the byte-by-byte way otherwise.

namespace byte_by_byte {

inline unsigned bytesEqual(const char* p, char byte) {
    unsigned mask = 0;
    for (unsigned i = 0; i < 16; ++i) mask |= static_cast<unsigned>(p[i] == byte) << i;
    return mask;
}

inline unsigned controlBytes(const char* p) {
    unsigned mask = 0;
    for (unsigned i = 0; i < 16; ++i)
        mask |= static_cast<unsigned>(static_cast<unsigned char>(p[i]) < ' ') << i;
    return mask;
}

}  // namespace byte_by_byte

#if defined(__SSE2__)
namespace sse2 {

inline unsigned bytesEqual(const char* p, char byte) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(byte))));
}

inline unsigned controlBytes(const char* p) {
    // Unsigned: a byte is at most ' ' - 1 exactly when the smaller of the two is itself.
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(' ' - 1)), bytes);
    return static_cast<unsigned>(_mm_movemask_epi8(control));
}

}  // namespace sse2
#endif

// Where the byte is `byte`.
inline unsigned bytesEqual(const char* p, char byte) {
#if defined(__SSE2__)
    return sse2::bytesEqual(p, byte);
#else
    return byte_by_byte::bytesEqual(p, byte);
#endif
}

// Where the byte is a control byte, below ' '.
inline unsigned controlBytes(const char* p) {
#if defined(__SSE2__)
    return sse2::controlBytes(p);
#else
    return byte_by_byte::controlBytes(p);
#endif
}

}  // namespace orvane::cli
