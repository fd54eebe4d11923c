#pragma once

#include <string>
#include <string_view>

// The cells of the CSV files Orvane writes (orvane-calc's results and
// export, the audit's figures), separated by ';'. A cell holding a
// separator, a quote or a line break (a caption of several lines has CR LF)
// is quoted, with each quote doubled, so that its row stays one row of its
// cells in any reader; any other cell, tabs, other control bytes and bytes
// above 0x7F included, is written as it is.
namespace orvane {

inline constexpr char kCsvSeparator = ';';

// Whether `cell` is written quoted.
bool csvCellNeedsQuotes(std::string_view cell);

// Appends `cell` to `out`, quoted where it must be.
void appendCsvCell(std::string& out, std::string_view cell);

}  // namespace orvane
