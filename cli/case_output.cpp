#include "cli/case_output.h"

#include <array>
#include <charconv>
#include <utility>

#include "cli/quote_scan.h"
#include "model/short_copy.h"

namespace orvane::cli {

namespace {

constexpr char kSeparator = ';';

// The bytes that make a cell quoted, as a table: one look-up per byte of
// the few bytes of a caption.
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

// Stands for the separators while the row's bytes are checked: any byte
// that makes no cell quoted.
constexpr char kPlaceholder = ' ';

}  // namespace

void appendOutputHeader(std::string& out) {
    for (std::size_t i = 0; i < kOutputColumns.size(); ++i) {
        if (i > 0) out.push_back(kSeparator);
        out.append(kOutputColumns[i].name);
    }
    out.push_back('\n');
}

void appendOutputRow(std::string& out, std::size_t line, const CalculatorForm& form,
                     const std::vector<Message>& messages) {
    // The cells are gathered first and written in one piece, then the row is
    // checked for bytes that need quotes (no caption has any) in one pass: a
    // row per case, a million cases, and checking or appending cell by cell
    // would cost more than the copying.
    char digits[24];
    std::string messageNames;  // no storage unless the case raised a message
    // Column by column with each column known when compiling: no choice of
    // source is left to make for each cell of each row.
    const auto cellOf = [&]<std::size_t Column>() -> std::string_view {
        constexpr OutputColumn column = kOutputColumns[Column];
        if constexpr (column.source == OutputSource::LineNumber) {
            return {digits, std::to_chars(digits, digits + sizeof digits, line).ptr};
        } else if constexpr (column.source == OutputSource::Label) {
            return form.label(column.label).caption;
        } else if constexpr (column.source == OutputSource::Coefficient) {
            const LabelState& coefficient = form.label(LabelId::MarkersCoefficient);
            return coefficient.visible ? coefficient.caption.view() : std::string_view();
        } else {
            // Names of the program's own, never quoted.
            for (std::size_t m = 0; m < messages.size(); ++m) {
                if (m > 0) messageNames.push_back(' ');
                messageNames.append(messageName(messages[m]));
            }
            return messageNames;
        }
    };
    const auto cells = [&]<std::size_t... Column>(std::index_sequence<Column...>) {
        return std::array<std::string_view, kOutputColumns.size()>{
            cellOf.template operator()<Column>()...};
    }
    (std::make_index_sequence<kOutputColumns.size()>{});
    std::size_t length = cells.size();  // the separators and the line end
    for (const std::string_view cell : cells) length += cell.size();
    const std::size_t start = out.size();
    out.resize(start + length);
    char* const first = out.data() + start;
    char* next = first;
    std::array<char*, kOutputColumns.size() - 1> separators;  // each set in the copy
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            separators[i - 1] = next;
            *next++ = kPlaceholder;
        }
        next = copyShort(next, cells[i]);
    }
    *next = '\n';
    if (!mayNeedQuotes(std::string_view(first, length - 1))) {
        for (char* separator : separators) *separator = kSeparator;
        return;
    }

    out.resize(start);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out.push_back(kSeparator);
        const OutputSource source = kOutputColumns[i].source;
        if (source == OutputSource::Label || source == OutputSource::Coefficient) {
            appendCell(out, cells[i]);
        } else {
            out.append(cells[i]);
        }
    }
    out.push_back('\n');
}

}  // namespace orvane::cli
