#include "cli/quote_scan.h"

#include <algorithm>

#include "cli/sixteen_bytes.h"

namespace orvane::cli {

namespace {

// A byte that may make its cell quoted; the exact test of the cells decides.
constexpr bool mayMakeQuoted(char c) {
    return c == ';' || c == '"' || static_cast<unsigned char>(c) < ' ';
}

unsigned mayMakeQuotedIn16(const char* p) {
    return bytesEqual(p, ';') | bytesEqual(p, '"') | controlBytes(p);
}

}  // namespace

// The last sixteen bytes are read from the end, over bytes already tested,
// which only tests them again.
bool mayNeedQuotes(std::string_view bytes) {
    const std::size_t size = bytes.size();
    if (size < 16) return std::any_of(bytes.begin(), bytes.end(), mayMakeQuoted);
    unsigned found = 0;
    for (std::size_t i = 0; i + 16 < size; i += 16) found |= mayMakeQuotedIn16(bytes.data() + i);
    return (found | mayMakeQuotedIn16(bytes.data() + size - 16)) != 0;
}

}  // namespace orvane::cli
