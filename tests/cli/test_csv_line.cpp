#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/csv_line.h"

namespace orvane::cli {
namespace {

struct SplitCase {
    const char* name;
    std::string line;
    std::vector<std::string> cells;
    CsvProblem problem = CsvProblem::None;
    std::size_t column = 0;
};

class CsvSplitTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CsvSplitTable, Cells) {
    const SplitCase& c = GetParam();
    std::string line = c.line;
    std::vector<std::string_view> cells{"left over from the previous line"};
    const CsvSplit split = splitCsvLine(line, cells);
    EXPECT_EQ(split.problem, c.problem);
    if (c.problem != CsvProblem::None) {
        EXPECT_EQ(split.column, c.column);
        return;
    }
    EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.end()), c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Csv, CsvSplitTable,
    ::testing::Values(
        SplitCase{"Plain", "38;60;1,5", {"38", "60", "1,5"}},
        SplitCase{"EmptyLineIsOneEmptyCell", "", {""}}, SplitCase{"EmptyCells", ";;", {"", "", ""}},
        SplitCase{"TrailingSeparator", "38;", {"38", ""}},
        SplitCase{"BlanksAreKept", " 38 ; 2 6", {" 38 ", " 2 6"}},
        SplitCase{"QuotedSeparator", "\"6;0\";1,5", {"6;0", "1,5"}},
        SplitCase{"DoubledQuotes", "\"a \"\"b\"\" c\";\"\"\"\"", {"a \"b\" c", "\""}},
        SplitCase{"EmptyQuoted", "\"\";x;\"\"", {"", "x", ""}},
        // Several quoted cells in a row: each is moved left in place.
        SplitCase{"QuotedCellsInARow", "\"1\";\"2;3\";\"4\"\"\";5", {"1", "2;3", "4\"", "5"}},
        SplitCase{"QuoteInsideAnUnquotedCell", "a\"b;c", {"a\"b", "c"}},
        SplitCase{"UnclosedQuote", "38;\"60;1,5", {}, CsvProblem::UnclosedQuote, 2},
        SplitCase{"TextAfterClosingQuote", "38;60;\"1\",5", {}, CsvProblem::TextAfterQuote, 3}),
    [](const ::testing::TestParamInfo<SplitCase>& param) { return param.param.name; });

// Rows are split many bytes at a time, the last ones read again from the
// row's end: a separator or a quote at any place of rows of any length
// around those sizes must split as the plain rule says.
TEST(CsvLine, SplitsLongRowsAsShortOnes) {
    for (std::size_t size = 1; size <= 70; ++size) {
        for (std::size_t at = 0; at < size; ++at) {
            std::string line(size, 'x');
            line[at] = ';';
            if (at + 1 < size) line[size - 1] = ';';
            std::vector<std::string> expected;
            std::string cell;
            for (const char c : line) {
                if (c == ';') {
                    expected.push_back(cell);
                    cell.clear();
                } else {
                    cell.push_back(c);
                }
            }
            expected.push_back(cell);
            std::vector<std::string_view> cells;
            ASSERT_EQ(splitCsvLine(line, cells).problem, CsvProblem::None);
            ASSERT_EQ(std::vector<std::string>(cells.begin(), cells.end()), expected)
                << size << " " << at;

            // A quoted last cell holding a separator, wherever it starts.
            if (at == 0) continue;
            std::string quoted(at - 1, 'x');
            quoted += ";\"a;b\"";
            quoted.append(size - at, 'y');
            quoted += ";z";
            ASSERT_EQ(splitCsvLine(quoted, cells).problem, CsvProblem::TextAfterQuote) << quoted;
            quoted = std::string(at - 1, 'x') + ";\"a;b" + std::string(size - at, 'y') + "\";z";
            ASSERT_EQ(splitCsvLine(quoted, cells).problem, CsvProblem::None) << quoted;
            ASSERT_EQ(cells.size(), 3u) << quoted;
            EXPECT_EQ(cells[1], "a;b" + std::string(size - at, 'y')) << quoted;
            EXPECT_EQ(cells[2], "z") << quoted;
        }
    }
}

TEST(CsvLine, ByteOrderMark) {
    std::string line =
        "\xEF\xBB\xBF"
        "age;lcc";
    stripByteOrderMark(line);
    EXPECT_EQ(line, "age;lcc");
    // Only a leading mark is removed.
    std::string middle = "a\xEF\xBB\xBF;b";
    stripByteOrderMark(middle);
    EXPECT_EQ(middle, "a\xEF\xBB\xBF;b");
}

}  // namespace
}  // namespace orvane::cli
