#pragma once

#include <string_view>

namespace orvane::texts {

// The blanks that the window's boxes, the options file and a file of cases
// all pass over around a value: spaces and tabs, never line ends (which no
// box holds and which end a line of a file). Here, below every layer that
// reads typed text, so that they all mean the same by it.
constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text without its blanks at both ends.
constexpr std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace orvane::texts
