#pragma once

#include <string>
#include <string_view>

namespace orvane::texts {

// A name or a typed value inside a sentence, between French quotation marks
// with their spaces: « options.txt ». The text comes from outside (an
// argument, a cell of a file) and the sentence goes to a terminal, which
// obeys the control characters (an escape sequence can recolour or clear
// the screen) and reorders around the direction controls: each of those is
// shown as its code instead, « <U+001B>[2J ». Every other byte is kept.
std::string quoted(std::string_view text);

}  // namespace orvane::texts
