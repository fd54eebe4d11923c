#pragma once

#include "model/dates.h"

namespace orvane {

// The day on which the program greets its author instead of opening the
// calculator straight away: 16 April, written "ddmm" as 1604.
inline constexpr int kGreetingDay = 1604;

// True on 16 April of any year. The date is written as a two-digit day and a
// two-digit month and read back as a number, so only that day gives 1604;
// an invalid date (31/02) is never that day either.
bool isGreetingDay(const Date& date);

}  // namespace orvane
