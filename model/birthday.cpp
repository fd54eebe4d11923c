/*
 * Tests a date against kGreetingDay by writing its day and month as four digits and reading them
 * back as one integer.
 */
#include "model/birthday.h"

#include <charconv>
#include <cstdio>

namespace orvane {

bool isGreetingDay(const Date& date) {
    if (!date.ok()) return false;
    // "ddmm", leading zeros kept: 3 January is "0301".
    char ddmm[8]{};
    std::snprintf(ddmm, sizeof ddmm, "%02u%02u", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()));
    int value = 0;
    // ok() keeps the day and the month at two digits each, so the first four characters hold the
    // whole "ddmm".
    const auto [end, error] = std::from_chars(ddmm, ddmm + 4, value);
    return error == std::errc{} && end == ddmm + 4 && value == kGreetingDay;
}

}  // namespace orvane
