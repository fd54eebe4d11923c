#include "cli/case_output.h"

#include <algorithm>
#include <array>
#include <charconv>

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
    // The cells are gathered first, so that a row whose cells need no quotes
    // (no caption does) is written in one piece: a row per case, a million
    // cases, and the pieces would cost more than the copying.
    std::array<std::string_view, kOutputColumns.size()> cells{};
    char digits[24];
    std::string messageNames;  // no storage unless the case raised a message
    bool quotes = false;
    std::size_t length = kOutputColumns.size();  // the separators and the line end
    for (std::size_t i = 0; i < kOutputColumns.size(); ++i) {
        const OutputColumn& column = kOutputColumns[i];
        std::string_view& cell = cells[i];
        switch (column.source) {
            case OutputSource::LineNumber:
                cell = std::string_view(digits,
                                        std::to_chars(digits, digits + sizeof digits, line).ptr);
                break;
            case OutputSource::Label:
                cell = form.label(column.label).caption;
                quotes = quotes || needsQuotes(cell);
                break;
            case OutputSource::Coefficient: {
                const LabelState& coefficient = form.label(LabelId::LblCoef);
                if (coefficient.visible) cell = coefficient.caption;
                quotes = quotes || needsQuotes(cell);
                break;
            }
            case OutputSource::Messages:
                // Names of the program's own, never quoted.
                for (std::size_t m = 0; m < messages.size(); ++m) {
                    if (m > 0) messageNames.push_back(' ');
                    messageNames.append(messageName(messages[m]));
                }
                cell = messageNames;
                break;
        }
        length += cell.size();
    }
    if (!quotes) {
        const std::size_t start = out.size();
        out.resize(start + length);
        char* next = out.data() + start;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) *next++ = kSeparator;
            next = std::copy(cells[i].begin(), cells[i].end(), next);
        }
        *next = '\n';
        return;
    }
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
