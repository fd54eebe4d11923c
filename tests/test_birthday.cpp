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
    EXPECT_EQ(JOUR_ANNIVERSAIRE(date), c.greeting);
}

INSTANTIATE_TEST_SUITE_P(Dates, BirthdayTest,
                         ::testing::Values(DayCase{"April16_2026", 2026, 4, 16, true},
                                           DayCase{"April16_2024_LeapYear", 2024, 4, 16, true},
                                           DayCase{"April16_2000", 2000, 4, 16, true},
                                           DayCase{"April16_1999", 1999, 4, 16, true},
                                           DayCase{"April16_2100", 2100, 4, 16, true},
                                           DayCase{"April15", 2026, 4, 15, false},
                                           DayCase{"April17", 2026, 4, 17, false},
                                           DayCase{"March16", 2026, 3, 16, false},
                                           DayCase{"May16", 2026, 5, 16, false},
                                           DayCase{"January1", 2026, 1, 1, false}),
                         [](const ::testing::TestParamInfo<DayCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace orvane::testing
