#include "files/csv_cell.h"

#include <array>

namespace orvane {

namespace {

// The bytes that make a cell quoted, as a table: one look-up per byte of
// the few bytes of a cell.
constexpr std::array<bool, 256> kQuotedBytes = [] {
    std::array<bool, 256> bytes{};
    for (const char c : {kCsvSeparator, '"', '\r', '\n'})
        bytes[static_cast<unsigned char>(c)] = true;
    return bytes;
}();

}  // namespace

bool csvCellNeedsQuotes(std::string_view cell) {
    for (const char c : cell) {
        if (kQuotedBytes[static_cast<unsigned char>(c)]) return true;
    }
    return false;
}

void appendCsvCell(std::string& out, std::string_view cell) {
    if (!csvCellNeedsQuotes(cell)) {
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

}  // namespace orvane
