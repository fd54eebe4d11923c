// The day of the greeting: 16 April of any year, and no other day.

#include <gtest/gtest.h>

#include <string>

#include "model/birthday.h"

namespace orvane::testing {
namespace {

struct DayCase {
    const char* name;
    int year;
    unsigned month;
    unsigned day;
    bool greeting;
};

class BirthdayTest : public ::testing::TestWithParam<DayCase> {};

TEST_P(BirthdayTest, GreetsOnlyOnSixteenthOfApril) {
    const DayCase& c = GetParam();
    const Date date{std::chrono::year{c.year}, std::chrono::month{c.month},
                    std::chrono::day{c.day}};
    EXPECT_EQ(isGreetingDay(date), c.greeting);
}

const DayCase kDays[] = {
    {"April16_2026", 2026, 4, 16, true},
    {"April16_2024_LeapYear", 2024, 4, 16, true},
    {"April16_2000", 2000, 4, 16, true},
    {"April16_1999", 1999, 4, 16, true},
    {"April16_2100", 2100, 4, 16, true},
    {"April15", 2026, 4, 15, false},
    {"April17", 2026, 4, 17, false},
    {"March16", 2026, 3, 16, false},
    {"May16", 2026, 5, 16, false},
    {"January1", 2026, 1, 1, false},
    // Dates the calendar does not have are never the day, whatever their
    // digits would print as.
    {"February31", 2026, 2, 31, false},
    {"February29_CommonYear", 2026, 2, 29, false},
    {"February29_2100", 2100, 2, 29, false},
    {"DayAndMonthZero", 2026, 0, 0, false},
    {"April0", 2026, 4, 0, false},
    {"April31", 2026, 4, 31, false},
    {"Month0Day16", 2026, 0, 16, false},
    {"Month13Day16", 2026, 13, 16, false},
    {"April16_OutsideTheYears", -32768, 4, 16, false},
};

INSTANTIATE_TEST_SUITE_P(Dates, BirthdayTest, ::testing::ValuesIn(kDays),
                         [](const ::testing::TestParamInfo<DayCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace orvane::testing
