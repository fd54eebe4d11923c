#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvane::cli {

// Appends one row of the result file, header or case alike: the cells
// separated by ';', then "\n", each quoted where it must be
// (files/csv_cell.h: a separator, a quote or a line break, as in a caption
// of several lines), so that the row stays one row of its cells in any
// reader.
void appendCsvRow(std::string& out, std::span<const std::string_view> cells);

}  // namespace orvane::cli
