#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "cli/row_format.h"
#include "model/dates.h"

namespace orvane::cli {

// Computes a file of cases: a header row naming the input columns, then one
// patient per line, each typed into a window as freshly loaded so that
// nothing of one case reaches the next. Writes the header of `format`, then
// its row for each case in the file's order, block by block as they are
// computed on every core: memory stays flat whatever the file's length.
// Empty lines are skipped. `source` names the input in error texts.
//
// Throws InputError, naming the line and column, at the first line the
// program cannot read (wrong number of cells, an unreadable atcd or signes
// cell, a broken quote), after writing the rows before it; also for an
// unreadable header or a read failure, whether the stream reports it by its
// state or throws it. Stops early when `out` fails.
void computeFile(std::istream& in, std::string_view source, std::ostream& out, Date today,
                 const RowFormat& format);

}  // namespace orvane::cli
