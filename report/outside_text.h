#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text the letter draws but does not write itself: the practitioner's head,
// the patient's name, the figures as typed in the window. Two things make
// such text safe to draw among the letter's own words.
//
// Direction. A name in Hebrew or Arabic, or an override pasted into a name
// ("\u202Eevil"), would reorder the letter's text around it: the line
// "Madame \u202Eevil, 38 ans" reads "Madame sna 83 ,live", an age of 83.
// So the explicit direction controls (embeddings, overrides, isolates,
// U+202A to U+202E and U+2066 to U+2069) and the paragraph separators that
// would end an isolate early (U+001C to U+001E, U+0085, U+2029) are dropped,
// and each line that holds a right-to-left letter is set between FIRST
// STRONG ISOLATE (U+2068) and POP DIRECTIONAL ISOLATE (U+2069): it keeps its
// own direction and moves nothing outside it. Dropping alone would still let
// a Hebrew name carry ", 38" to its left; isolating alone would not hold, as
// a pop inside the name would close the isolate. A line with no
// right-to-left letter cannot reorder anything and is left as it is, so an
// ordinary letter is drawn exactly as before.
//
// Length. A row of the letter shows a hundred-odd characters before the
// printer wraps the line, a page some sixty rows, and a head field has room
// for a row or two above the salutation. Each line is cut after
// kMaxOutsideLineCharacters characters, and the text after kMaxOutsideLines
// lines: 2000 of the narrowest letters at 12 points run past 180 cm, more
// than ten rows once wrapped, and 250 lines past 120 cm, beyond the tallest
// paper, so the cut drops nothing a letter could usefully show, while a
// field of 100 MB costs no more to lay out than a long line.
namespace orvane {

inline constexpr std::size_t kMaxOutsideLineCharacters = 2000;
inline constexpr std::size_t kMaxOutsideLines = 250;

// `text` (UTF-8) made safe to draw as above. Line breaks (CR LF, lone CR,
// lone LF) are kept as they are. Bytes that are not UTF-8 pass unchanged.
std::string outsideText(std::string_view text);

}  // namespace orvane
