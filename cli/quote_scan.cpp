#include "cli/quote_scan.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvane::cli {

namespace {

// A byte that may make its cell quoted; the exact test of the cells decides.
constexpr bool mayMakeQuoted(char c) {
    return c == ';' || c == '"' || static_cast<unsigned char>(c) < ' ';
}

#if defined(__SSE2__)

// Whether any of the sixteen bytes at `p` may make a cell quoted.
inline bool mayMakeQuotedIn16(const char* p) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(' ' - 1)), bytes);
    const __m128i found =
        _mm_or_si128(control, _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(';')),
                                           _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))));
    return _mm_movemask_epi8(found) != 0;
}

#else

// Byte by byte where the processor's sixteen-byte compares are not known.
inline bool mayMakeQuotedIn16(const char* p) { return std::any_of(p, p + 16, mayMakeQuoted); }

#endif

}  // namespace

// Sixteen bytes at a time: a row is about ninety bytes, and byte by byte
// the test would cost more than writing the row. The last sixteen are read
// from the end, over bytes already tested, which only tests them again.
bool mayNeedQuotes(std::string_view bytes) {
    const std::size_t size = bytes.size();
    if (size < 16) return std::any_of(bytes.begin(), bytes.end(), mayMakeQuoted);
    bool found = false;
    for (std::size_t i = 0; i + 16 < size; i += 16) found |= mayMakeQuotedIn16(bytes.data() + i);
    return found || mayMakeQuotedIn16(bytes.data() + size - 16);
}

}  // namespace orvane::cli
