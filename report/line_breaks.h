#pragma once

#include <string_view>
#include <vector>

namespace orvane {

// The lines of a letter text: a CR LF pair, a lone CR and a lone LF each end
// one line, so "a\r\nb" has two lines and "a\n\rb" three. A text ending with
// a break ends with an empty line; the empty text is one empty line. The
// views point into `text`.
std::vector<std::string_view> splitLetterLines(std::string_view text);

}  // namespace orvane
