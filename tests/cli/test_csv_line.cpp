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
