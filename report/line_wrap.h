#pragma once

#include <functional>
#include <string_view>
#include <vector>

// Where a line of the letter breaks when it would run too close to the
// sheet's right edge.
//
// The letter's own lines are short enough for A4 and Letter; only a line
// that still is not (the last words of a long advice line on a narrow
// paper, a long field of the practitioner's head) is broken, at the last
// space that lets its row fit. Breaking anywhere else would change a letter
// that fits. A word is cut only when it is itself wider than a whole row,
// and then never inside a character or before an accent that combines with
// the letter before it.
namespace orvane {

// The width, in any unit, that a piece of text takes when drawn.
using TextWidth = std::function<double(std::string_view)>;

// The rows that `text` (UTF-8, one line, no line break) is drawn on when its
// first row starts at `start` and no row may end past `right` (same unit,
// from the same origin as `start`); the later rows start at 0. A row fits
// when `start` (or 0) plus the width of its text, trailing spaces left out
// since they draw nothing, is at most `right`. A text that fits is one row,
// unchanged. Otherwise it breaks at spaces: each broken row loses its
// trailing spaces and the next row starts at the next word. When not even
// the first word fits after a `start` above 0, the first row is empty and
// the text starts on the next row. The views point into `text`.
std::vector<std::string_view> wrapLine(std::string_view text, double start, double right,
                                       const TextWidth& width);

}  // namespace orvane
