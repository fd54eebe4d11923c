#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvane::cli {

// Appends one row of the result file, header or case alike: the cells
// separated by ';', then "\n". A cell holding a separator, a quote or a
// line break (a caption of several lines has CR LF) is quoted, with each
// quote doubled, so that the row stays one row of its cells in any reader.
void appendCsvRow(std::string& out, std::span<const std::string_view> cells);

}  // namespace orvane::cli
