#include "cli/csv_line.h"

namespace orvane::cli {

namespace {

constexpr char kSeparator = ';';
constexpr char kQuote = '"';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

CsvSplit splitCsvLine(std::span<char> line, std::vector<std::string_view>& cells) {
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
