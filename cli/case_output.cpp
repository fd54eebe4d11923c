#include "cli/case_output.h"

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

void appendNumber(std::string& out, std::size_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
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
                     const std::vector<texts::Message>& messages) {
    bool first = true;
    for (const OutputColumn& column : kOutputColumns) {
        if (!first) out.push_back(kSeparator);
        first = false;
        switch (column.source) {
            case OutputSource::LineNumber:
                appendNumber(out, line);
                break;
            case OutputSource::Label:
                appendCell(out, form.label(column.label).caption);
                break;
            case OutputSource::Coefficient: {
                const LabelState& coefficient = form.label(LabelId::LblCoef);
                if (coefficient.visible) appendCell(out, coefficient.caption);
                break;
            }
            case OutputSource::Messages:
                for (std::size_t i = 0; i < messages.size(); ++i) {
                    if (i > 0) out.push_back(' ');
                    out.append(texts::messageName(messages[i]));
                }
                break;
        }
    }
    out.push_back('\n');
}

}  // namespace orvane::cli
