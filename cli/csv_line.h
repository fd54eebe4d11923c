#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::cli {

// The French spreadsheet form of CSV: cells separated by ';' and not
// quoted. A cell that begins with '"' is quoted in the usual way: it ends at
// the next lone '"', may hold ';', and "" stands for one '"'. A quoted cell
// must close on its own line; inputs never need a line break.
enum class CsvProblem { None, UnclosedQuote, TextAfterQuote };

struct CsvSplit {
    CsvProblem problem = CsvProblem::None;
    std::size_t column = 0;  // from 1, the cell with the problem
};

// Splits `line` (without its line end) into `cells`, which are views of
// `line`: quoted cells are unquoted in place, which only ever shortens them,
// so no cell needs storage of its own. `cells` is cleared first and keeps
// its capacity from line to line.
CsvSplit splitCsvLine(std::span<char> line, std::vector<std::string_view>& cells);
inline CsvSplit splitCsvLine(std::string& line, std::vector<std::string_view>& cells) {
    return splitCsvLine(std::span<char>(line), cells);
}

// Removes the UTF-8 byte order mark that spreadsheets put before the header.
void stripByteOrderMark(std::string& line);

}  // namespace orvane::cli
