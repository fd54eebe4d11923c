#pragma once

#include <array>
#include <string_view>

namespace orvane::texts {

// The explicit direction controls, as UTF-8: embeddings, overrides and
// their pop (U+202A to U+202E), isolates and theirs (U+2066 to U+2069).
// In text that comes from outside, a name or a cell, one of them reorders
// whatever is shown after it: "\u202E2 » n'est pas" reads backwards.
inline constexpr std::array<std::string_view, 9> kDirectionControls{
    "\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069"};

}  // namespace orvane::texts
