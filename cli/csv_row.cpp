#include "cli/csv_row.h"

#include "cli/quote_scan.h"
#include "files/csv_cell.h"
#include "model/short_copy.h"

namespace orvane::cli {

namespace {

// Stands for the separators while the row's bytes are checked: any byte
// that makes no cell quoted.
constexpr char kPlaceholder = ' ';

}  // namespace

void appendCsvRow(std::string& out, std::span<const std::string_view> cells) {
    if (cells.empty()) {
        out.push_back('\n');
        return;
    }
    // The cells are copied in one piece, then the copy is checked in one
    // pass for bytes that may need quotes (a row of figures and captions
    // has none): a row per case, a million cases, and checking or appending
    // cell by cell would cost more than the copying. Only a row found there
    // is written again, cell by cell, with the exact test.
    std::size_t length = cells.size();  // the separators and the line end
    for (const std::string_view cell : cells) length += cell.size();
    const std::size_t start = out.size();
    out.resize(start + length);
    char* const first = out.data() + start;
    char* next = first;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) *next++ = kPlaceholder;
        next = copyShort(next, cells[i]);
    }
    *next = '\n';
    if (!mayNeedQuotes(std::string_view(first, length - 1))) {
        char* separator = first;
        for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
            separator += cells[i].size();
            *separator++ = kCsvSeparator;
        }
        return;
    }

    out.resize(start);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out.push_back(kCsvSeparator);
        appendCsvCell(out, cells[i]);
    }
    out.push_back('\n');
}

}  // namespace orvane::cli
