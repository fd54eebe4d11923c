// Where a line too long for the paper breaks, measured here with one unit
// per character so that each case can be counted by eye.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "report/line_wrap.h"

namespace orvane::testing {
namespace {

// One unit per character: UTF-8 continuation bytes take no room.
double characters(std::string_view text) {
    double count = 0;
    for (const char byte : text) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
    }
    return count;
}

struct WrapCase {
    const char* name;
    std::string text;
    double start;
    double right;
    std::vector<std::string> rows;
};

class WrapTable : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTable, Rows) {
    const WrapCase& c = GetParam();
    std::vector<std::string> rows;
    for (const std::string_view row : wrapLine(c.text, c.start, c.right, characters)) {
        rows.emplace_back(row);
    }
    EXPECT_EQ(rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Wrap, WrapTable,
    ::testing::Values(
        WrapCase{"FitsUnchanged", "aa bb cc ", 0, 8, {"aa bb cc "}},
        WrapCase{"EndsExactlyAtTheLimit", "aa bb", 3, 8, {"aa bb"}},
        WrapCase{"TrailingSpacesTakeNoRoom", "aa    ", 0, 2, {"aa    "}},
        WrapCase{"BreaksAtTheLastWordThatFits", "aa bb cc dd", 0, 8, {"aa bb cc", "dd"}},
        WrapCase{"AsManyRowsAsNeeded", "aa bb cc dd ee", 0, 5, {"aa bb", "cc dd", "ee"}},
        WrapCase{"IndentStaysOnTheFirstRow", "   aa bb", 0, 6, {"   aa", "bb"}},
        WrapCase{"SpacesAtTheBreakDropped", "aa   bb", 0, 4, {"aa", "bb"}},
        WrapCase{"AfterARunOnTheSameRow", "aa bb", 4, 6, {"aa", "bb"}},
        WrapCase{"NoWordFitsAfterARun", "aa bb", 5, 6, {"", "aa bb"}},
        WrapCase{"WordWiderThanARowIsCut", "abcdefgh ij", 0, 3, {"abc", "def", "gh", "ij"}},
        WrapCase{"CutBetweenCharacters", "ééééé", 0, 2, {"éé", "éé", "é"}},
        WrapCase{"AccentStaysWithItsLetter", "e\u0301e\u0301", 0, 3, {"e\u0301", "e\u0301"}},
        WrapCase{"OneCharacterAtLeast", "ab  ", 0, 0, {"a", "b"}},
        WrapCase{"EmptyText", "", 4, 2, {""}}),
    [](const ::testing::TestParamInfo<WrapCase>& param) { return param.param.name; });

}  // namespace
}  // namespace orvane::testing
