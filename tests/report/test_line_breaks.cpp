#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "report/line_breaks.h"

namespace orvane {
namespace {

struct BreakCase {
    const char* name;
    std::string_view text;
    std::vector<std::string_view> lines;
};

class LineBreakTable : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakTable, EachBreakEndsOneLine) {
    EXPECT_EQ(splitLetterLines(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Letter, LineBreakTable,
    ::testing::Values(BreakCase{"Empty", "", {""}}, BreakCase{"NoBreak", "ab", {"ab"}},
                      BreakCase{"CrLfIsOneBreak", "a\r\nb", {"a", "b"}},
                      BreakCase{"LoneCr", "a\rb", {"a", "b"}},
                      BreakCase{"LoneLf", "a\nb", {"a", "b"}},
                      BreakCase{"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
                      BreakCase{"CrThenCrLf", "a\r\r\nb", {"a", "", "b"}},
                      BreakCase{"LeadingLf", "\nTITRE", {"", "TITRE"}},
                      BreakCase{"TrailingCrLf", "a\r\n", {"a", ""}},
                      BreakCase{"BlanksKept", "  \r      \rTel :  ", {"  ", "      ", "Tel :  "}}),
    [](const ::testing::TestParamInfo<BreakCase>& param) { return param.param.name; });

}  // namespace
}  // namespace orvane
