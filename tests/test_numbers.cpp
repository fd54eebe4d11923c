#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "model/dates.h"
#include "model/numbers.h"

namespace orvane {
namespace {

const Locale kFrench = Locale::french();
constexpr Locale kDotLocale{'.', DateOrder::MonthDayYear, '/'};

struct LocaleNumberCase {
    const char* text;
    std::optional<double> expected;
};

class LocaleNumberTest : public ::testing::TestWithParam<LocaleNumberCase> {};

TEST_P(LocaleNumberTest, ReadsTheWholeTextUnderFrenchSettings) {
    const auto& [text, expected] = GetParam();
    const std::optional<double> value = LocaleNumber(text, kFrench);
    ASSERT_EQ(value.has_value(), expected.has_value()) << '"' << text << '"';
    if (expected) {
        EXPECT_EQ(*value, *expected) << '"' << text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LocaleNumberTest,
    ::testing::Values(
        LocaleNumberCase{"250", 250.0}, LocaleNumberCase{"1,5", 1.5},
        LocaleNumberCase{"  38  ", 38.0}, LocaleNumberCase{"\t-2,25", -2.25},
        LocaleNumberCase{"+7", 7.0}, LocaleNumberCase{",5", 0.5}, LocaleNumberCase{"5,", 5.0},
        LocaleNumberCase{"1e3", 1000.0}, LocaleNumberCase{"2,5E-1", 0.25},
        LocaleNumberCase{"-0", -0.0},
        // Past the quick reading's limits: more than 22 decimals, more than
        // 15 significant digits; leading zeros do not count.
        LocaleNumberCase{"0,0000000000000000000000001", 1e-25},
        LocaleNumberCase{"1234567890123456,5", 1234567890123456.5},
        LocaleNumberCase{"000000000000000000012,5", 12.5},
        // refused: empty, the other decimal mark, grouping, stray characters
        LocaleNumberCase{"", std::nullopt}, LocaleNumberCase{"   ", std::nullopt},
        LocaleNumberCase{"1.5", std::nullopt}, LocaleNumberCase{"1 000", std::nullopt},
        LocaleNumberCase{"1,5,2", std::nullopt}, LocaleNumberCase{"12a", std::nullopt},
        LocaleNumberCase{",", std::nullopt}, LocaleNumberCase{"+", std::nullopt},
        LocaleNumberCase{"1e", std::nullopt}, LocaleNumberCase{"e5", std::nullopt},
        LocaleNumberCase{"--1", std::nullopt}, LocaleNumberCase{"1,5e308", 1.5e308},
        LocaleNumberCase{"1,5e309", std::nullopt}, LocaleNumberCase{"nan", std::nullopt},
        LocaleNumberCase{"inf", std::nullopt}, LocaleNumberCase{"0x10", std::nullopt}));

TEST(LocaleNumber, FollowsTheLocaleDecimalSeparator) {
    EXPECT_EQ(LocaleNumber("1.5", kDotLocale), 1.5);
    EXPECT_FALSE(LocaleNumber("1,5", kDotLocale).has_value());
}

TEST(LeadingNumber, ReadsTheLeadingNumberWithAFullStop) {
    EXPECT_EQ(LeadingNumber("45,5"), 45.0);  // a comma ends the number
    EXPECT_EQ(LeadingNumber("45.5"), 45.5);
    EXPECT_EQ(LeadingNumber("  60 mm"), 60.0);
    EXPECT_EQ(LeadingNumber("-3.5x"), -3.5);
    EXPECT_EQ(LeadingNumber("8e1"), 80.0);
    EXPECT_EQ(LeadingNumber("8e"), 8.0);  // no digit after the exponent mark
    EXPECT_EQ(LeadingNumber("abc"), 0.0);
    EXPECT_EQ(LeadingNumber(""), 0.0);
    EXPECT_EQ(LeadingNumber("1e999"), 0.0);
}

struct NumberTextCase {
    double value;
    const char* expected;
};

class NumberTextTest : public ::testing::TestWithParam<NumberTextCase> {};

TEST_P(NumberTextTest, WritesAtMostFifteenSignificantDigits) {
    EXPECT_EQ(NumberText(GetParam().value, kFrench), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    ::testing::Values(NumberTextCase{12.0, "12"}, NumberTextCase{12.2, "12,2"},
                      NumberTextCase{0.961, "0,961"}, NumberTextCase{0.0, "0"},
                      NumberTextCase{-0.0, "0"}, NumberTextCase{-1.5, "-1,5"},
                      NumberTextCase{1964.2933, "1964,2933"},
                      NumberTextCase{0.1 + 0.2, "0,3"},  // 15 digits hide the binary error
                      NumberTextCase{100.0 / 3.0, "33,3333333333333"},
                      NumberTextCase{2.0 / 3.0, "0,666666666666667"},
                      NumberTextCase{0.9999999999999999, "1"},  // rounding carries to a new digit
                      NumberTextCase{123456789012345.0, "123456789012345"},
                      NumberTextCase{0.00001, "0,00001"}, NumberTextCase{0.000001, "1E-06"},
                      NumberTextCase{1e15, "1E+15"}, NumberTextCase{1.5e20, "1,5E+20"},
                      NumberTextCase{1234567890123456789.0, "1,23456789012346E+18"}));

// Whatever double reaches it, NumberText gives a readable text or none:
// never "inf", "nan", or a crash.
TEST(NumberText, IsTotalOverEveryDouble) {
    const struct {
        double value;
        const char* expected;
    } rows[] = {
        {std::numeric_limits<double>::infinity(), ""},
        {-std::numeric_limits<double>::infinity(), ""},
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        {-std::numeric_limits<double>::denorm_min(), "-4,94065645841247E-324"},
        {1e308, "1E+308"},
        {-1e308, "-1E+308"},
        {std::numeric_limits<double>::max(), "1,79769313486232E+308"},
        {std::numeric_limits<double>::min(), "2,2250738585072E-308"},
    };
    for (const auto& row : rows) EXPECT_EQ(NumberText(row.value, kFrench), row.expected);
}

TEST(NumberText, UsesTheLocaleSeparator) { EXPECT_EQ(NumberText(12.2, kDotLocale), "12.2"); }

struct RoundCase {
    double value;
    int decimals;
    double expected;
};

class RoundHalfEvenTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTest, TakesExactHalvesToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(GetParam().value, GetParam().decimals), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundHalfEvenTest,
    ::testing::Values(RoundCase{190.5, 0, 190.0}, RoundCase{63.5, 0, 64.0},
                      RoundCase{-2.5, 0, -2.0}, RoundCase{2.4999, 0, 2.0},
                      RoundCase{0.96115, 3, 0.961}, RoundCase{1.56063, 1, 1.6},
                      RoundCase{0.125, 2, 0.12},  // 12.5 scaled is an exact half
                      RoundCase{1.4188, 3, 1.419}, RoundCase{1e300, 3, 1e300}));

TEST(RoundHalfEven, LeavesNonFiniteValuesAlone) {
    EXPECT_TRUE(std::isinf(RoundHalfEven(std::numeric_limits<double>::infinity(), 3)));
}

Date day(int y, unsigned m, unsigned d) {
    return Date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
}

TEST(Dates, ReadTheFrenchShortForm) {
    EXPECT_EQ(parseDate("31/12/1970", kFrench), day(1970, 12, 31));
    EXPECT_EQ(parseDate("1/2/2007", kFrench), day(2007, 2, 1));
    EXPECT_EQ(parseDate(" 09/04/1985 ", kFrench), day(1985, 4, 9));
    EXPECT_EQ(parseDate("29/02/2024", kFrench), day(2024, 2, 29));
}

TEST(Dates, RefuseWhatIsNoDate) {
    for (const char* text :
         {"", "12/05/19", "12/05/85", "31/02/2007", "29/02/2023", "12/13/2000", "0/1/2000",
          "12-05-1985", "12/05/1985x", "123/05/1985", "12/05/19855", "12/05", "abc"}) {
        EXPECT_FALSE(parseDate(text, kFrench).has_value()) << text;
    }
}

TEST(Dates, FollowTheLocaleOrder) {
    EXPECT_EQ(parseDate("12/31/1970", kDotLocale), day(1970, 12, 31));
    EXPECT_EQ(formatDate(day(2026, 4, 6), kDotLocale), "04/06/2026");
    EXPECT_EQ(formatDate(day(2026, 4, 6), kFrench), "06/04/2026");
}

TEST(Dates, WriteEveryYearReadBackWithFourDigits) {
    for (const char* text : {"09/03/0224", "01/01/0000", "31/12/9999"}) {
        const auto date = parseDate(text, kFrench);
        ASSERT_TRUE(date.has_value()) << text;
        EXPECT_EQ(formatDate(*date, kFrench), text);
    }
}

}  // namespace
}  // namespace orvane
