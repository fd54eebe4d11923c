#pragma once

#include <string_view>

namespace orvane::cli {

// Whether `bytes` may hold one that makes a cell of the result file quoted:
// true whenever they hold a separator ';', a quote or a line break, and
// also for any other control byte, so that the line breaks are tested with
// them in one test instead of two. No caption holds any of these: a row is
// tested whole, and only a row found here goes on to the exact test, cell
// by cell.
bool mayNeedQuotes(std::string_view bytes);

}  // namespace orvane::cli
