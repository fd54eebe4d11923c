#pragma once

#include <string>
#include <string_view>

namespace orvane::texts {

// Outside text (an argument, a file's name, a cell of a file) as a message
// shows it. The message goes to a terminal, which obeys the control
// characters (an escape sequence can recolour or clear the screen) and
// reorders around the direction controls, and the message may pass through a
// C string, which ends at the first NUL: each of those is shown as its code
// instead, « <U+001B>[2J », and so is each byte that is not UTF-8 (a file in
// UTF-16, say), as <0xFF>. Every other character is kept.
std::string shown(std::string_view text);

// The same between French quotation marks with their spaces, for a name or
// a typed value inside a sentence: « options.txt ».
std::string quoted(std::string_view text);

}  // namespace orvane::texts
