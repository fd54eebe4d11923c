#include "cli/csv_row.h"

#include <array>

#include "cli/quote_scan.h"
#include "model/short_copy.h"

namespace orvane::cli {

namespace {

constexpr char kSeparator = ';';

// Stands for the separators while the row's bytes are checked: any byte
// that makes no cell quoted.
constexpr char kPlaceholder = ' ';

// The bytes that make a cell quoted, as a table: one look-up per byte of
// the few bytes of a cell.
constexpr std::array<bool, 256> kQuotedBytes = [] {
    std::array<bool, 256> bytes{};
    for (const char c : {kSeparator, '"', '\r', '\n'}) bytes[static_cast<unsigned char>(c)] = true;
    return bytes;
}();

bool needsQuotes(std::string_view cell) {
    for (const char c : cell) {
        if (kQuotedBytes[static_cast<unsigned char>(c)]) return true;
    }
    return false;
}

void appendCell(std::string& out, std::string_view cell) {
    if (!needsQuotes(cell)) {
        out.append(cell);
        return;
    }
    out.push_back('"');
    for (const char c : cell) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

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
            *separator++ = kSeparator;
        }
        return;
    }

    out.resize(start);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out.push_back(kSeparator);
        appendCell(out, cells[i]);
    }
    out.push_back('\n');
}

}  // namespace orvane::cli
