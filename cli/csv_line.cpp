#include "cli/csv_line.h"

#include <bit>

#include "cli/sixteen_bytes.h"

namespace orvane::cli {

namespace {

constexpr char kSeparator = ';';
constexpr char kQuote = '"';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Splits a line of at least sixteen bytes that holds no quote, sixteen
// bytes at a time: every row of cases but a quoted one. The last sixteen
// are read from the line's end, over bytes already split, whose bits are
// dropped. False, with the cells unfinished, for a line that holds a quote
// or is shorter: the general reading then splits it.
bool splitUnquoted(std::span<char> line, std::vector<std::string_view>& cells) {
    const char* const data = line.data();
    const std::size_t size = line.size();
    if (size < 16) return false;
    const char* cell = data;
    // `separators` has bit k set for a separator at data[base + k].
    const auto cut = [&](unsigned separators, std::size_t base) {
        for (; separators != 0; separators &= separators - 1) {
            const char* const end =
                data + base + static_cast<unsigned>(std::countr_zero(separators));
            cells.emplace_back(cell, static_cast<std::size_t>(end - cell));
            cell = end + 1;
        }
    };
    std::size_t base = 0;
    for (; base + 16 <= size; base += 16) {
        if (bytesEqual(data + base, kQuote) != 0) return false;
        cut(bytesEqual(data + base, kSeparator), base);
    }
    if (base < size) {
        const char* const last = data + size - 16;
        const auto seen = static_cast<unsigned>(16 - (size - base));
        if ((bytesEqual(last, kQuote) >> seen) != 0) return false;
        cut(bytesEqual(last, kSeparator) >> seen, base);
    }
    cells.emplace_back(cell, static_cast<std::size_t>(data + size - cell));
    return true;
}

}  // namespace

CsvSplit splitCsvLine(std::span<char> line, std::vector<std::string_view>& cells) {
    cells.clear();
    if (splitUnquoted(line, cells)) return {};
    cells.clear();
    char* const data = line.data();
    const std::size_t size = line.size();
    std::size_t pos = 0;
    while (true) {
        const std::size_t column = cells.size() + 1;
        if (pos < size && data[pos] == kQuote) {
            // Unquote in place: `out` trails `pos` by at least the opening quote.
            const std::size_t start = pos;
            std::size_t out = pos;
            ++pos;
            bool closed = false;
            while (pos < size) {
                if (data[pos] == kQuote) {
                    if (pos + 1 < size && data[pos + 1] == kQuote) {
                        data[out++] = kQuote;
                        pos += 2;
                        continue;
                    }
                    closed = true;
                    ++pos;
                    break;
                }
                data[out++] = data[pos++];
            }
            if (!closed) return {CsvProblem::UnclosedQuote, column};
            if (pos < size && data[pos] != kSeparator) return {CsvProblem::TextAfterQuote, column};
            cells.emplace_back(data + start, out - start);
        } else {
            std::size_t end = pos;
            while (end < size && data[end] != kSeparator) ++end;
            cells.emplace_back(data + pos, end - pos);
            pos = end;
        }
        if (pos >= size) break;
        ++pos;  // the separator; a line that ends with one has an empty last cell
    }
    return {};
}

void stripByteOrderMark(std::string& line) {
    if (line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
}

}  // namespace orvane::cli
