#include <gtest/gtest.h>

#include <string>

#include "report/outside_text.h"

namespace orvane::testing {
namespace {

struct OutsideCase {
    const char* name;
    std::string text;
    std::string drawn;
};

class OutsideTextTable : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(OutsideTextTable, DrawnSafely) { EXPECT_EQ(outsideText(GetParam().text), GetParam().drawn); }

const std::string kHebrew = "\u05E9\u05DC\u05D5\u05DD";  // four letters, eight bytes
const std::string kIsolatedHebrew = "\u2068\u05E9\u05DC\u05D5\u05DD\u2069";

INSTANTIATE_TEST_SUITE_P(
    Report, OutsideTextTable,
    ::testing::Values(
        OutsideCase{"FrenchUnchanged", "Docteur Élise MARTIN, 12 rue",
                    "Docteur Élise MARTIN, 12 rue"},
        OutsideCase{"Empty", "", ""}, OutsideCase{"OverrideDropped", "\u202Eevil", "evil"},
        OutsideCase{"EveryExplicitControlDropped",
                    "a\u202Ab\u202Bc\u202Cd\u202De\u202Ef\u2066g\u2067h\u2068i\u2069j",
                    "abcdefghij"},
        OutsideCase{"ParagraphSeparatorsDropped",
                    "a\u2029b\u0085c\x1c"
                    "d\x1d"
                    "e\x1e"
                    "f",
                    "abcdef"},
        OutsideCase{"RightToLeftIsolated", kHebrew, kIsolatedHebrew},
        OutsideCase{"ArabicDigitsIsolated", "\u0663\u0668", "\u2068\u0663\u0668\u2069"},
        OutsideCase{"RightToLeftMarkIsolated", "a\u200Fb", "\u2068a\u200Fb\u2069"},
        OutsideCase{"PopCannotEscape", kHebrew + "\u2069\u202E38", "\u2068" + kHebrew + "38\u2069"},
        OutsideCase{"EachLineOnItsOwn", kHebrew + "\r\nabc\r" + kHebrew + "\n",
                    kIsolatedHebrew + "\r\nabc\r" + kIsolatedHebrew + "\n"},
        OutsideCase{"LongLineCut", std::string(5000, 'x'), std::string(2000, 'x')},
        OutsideCase{"CutCountsCharactersNotBytes",
                    [] {
                        std::string text;
                        for (int i = 0; i < 2001; ++i) text += "é";
                        return text;
                    }(),
                    [] {
                        std::string text;
                        for (int i = 0; i < 2000; ++i) text += "é";
                        return text;
                    }()},
        OutsideCase{"NextLineKeptAfterACut", std::string(3000, 'x') + "\ny",
                    std::string(2000, 'x') + "\ny"},
        OutsideCase{"LinesCutAfter250", std::string(1000, '\n'), std::string(249, '\n')},
        OutsideCase{"ControlsAfterTheCutCostNothing", std::string(2000, 'x') + "\u202E" + "y",
                    std::string(2000, 'x')},
        OutsideCase{"BytesNotUtf8PassUnchanged", "\xff\xfe\xc3", "\xff\xfe\xc3"}),
    [](const ::testing::TestParamInfo<OutsideCase>& param) { return param.param.name; });

}  // namespace
}  // namespace orvane::testing
