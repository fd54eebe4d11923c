#include "cli/case_output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>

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

constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// Whether any byte of `word` is `byte`: non-zero exactly then. The test
// for a zero byte, on the word with `byte` cancelled.
constexpr std::uint64_t hasByte(std::uint64_t word, char byte) {
    const std::uint64_t cancelled = word ^ (kOnes * static_cast<unsigned char>(byte));
    return (cancelled - kOnes) & ~cancelled & kHighBits;
}

// Whether any byte of `word` is below `limit`, at most 128: non-zero exactly then.
constexpr std::uint64_t hasByteBelow(std::uint64_t word, unsigned char limit) {
    return (word - kOnes * limit) & ~word & kHighBits;
}

// Whether `bytes` may hold one that would make a cell quoted, eight bytes
// at a time: a row is about ninety bytes, and byte by byte the test would
// cost more than writing the row. The line breaks are tested with every
// other control byte, in one test instead of two: no caption holds any,
// and a row that did would only go on to the exact test, cell by cell.
bool mayNeedQuotes(std::string_view bytes) {
    std::uint64_t found = 0;
    const auto test = [&found](std::uint64_t word) {
        found |= hasByte(word, kSeparator) | hasByte(word, '"') | hasByteBelow(word, ' ');
    };
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        test(word);
    }
    // The last few bytes, the rest of the word filled with placeholders.
    std::array<char, 8> last{};
    last.fill(kPlaceholder);
    bytes.copy(last.data(), bytes.size() - i, i);
    std::uint64_t word = 0;
    std::memcpy(&word, last.data(), 8);
    test(word);
    return found != 0;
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
    // The cells are gathered first and written in one piece, then the row is
    // checked for bytes that need quotes (no caption has any) in one pass: a
    // row per case, a million cases, and checking or appending cell by cell
    // would cost more than the copying.
    char digits[24];
    std::string messageNames;  // no storage unless the case raised a message
    const auto cellOf = [&](const OutputColumn& column) -> std::string_view {
        switch (column.source) {
            case OutputSource::LineNumber:
                return {digits, std::to_chars(digits, digits + sizeof digits, line).ptr};
            case OutputSource::Label:
                return form.label(column.label).caption;
            case OutputSource::Coefficient: {
                const LabelState& coefficient = form.label(LabelId::LblCoef);
                return coefficient.visible ? std::string_view(coefficient.caption) : "";
            }
            case OutputSource::Messages:
                // Names of the program's own, never quoted.
                for (std::size_t m = 0; m < messages.size(); ++m) {
                    if (m > 0) messageNames.push_back(' ');
                    messageNames.append(messageName(messages[m]));
                }
                return messageNames;
        }
        return {};
    };
    // Column by column with each column known when compiling: no choice of
    // source is left to make for each cell of each row.
    std::array<std::string_view, kOutputColumns.size()> cells{};
    [&]<std::size_t... Column>(std::index_sequence<Column...>) {
        ((cells[Column] = cellOf(kOutputColumns[Column])), ...);
    }
    (std::make_index_sequence<kOutputColumns.size()>{});
    std::size_t length = cells.size();  // the separators and the line end
    for (const std::string_view cell : cells) length += cell.size();
    const std::size_t start = out.size();
    out.resize(start + length);
    char* const first = out.data() + start;
    char* next = first;
    std::array<char*, kOutputColumns.size() - 1> separators{};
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
