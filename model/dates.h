#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "model/locale.h"

namespace orvane {

using Date = std::chrono::year_month_day;

// Reads the short date form in the locale's order (day/month/year under
// French settings): one or two digits for the day and the month, exactly
// four for the year, the locale's separator between them, blanks around
// allowed. The date must exist in the calendar (31/02 fails).
//
// Two-digit years are refused rather than guessed: while a practitioner
// types 12/05/1985, the text passes through 12/05/19, and reading that as
// 2019 would flash a wrong maternal age.
std::optional<Date> parseDate(std::string_view text, const Locale& locale);

// Writes the short date form with two-digit day and month and a four-digit
// year (13/12/2026 under French settings).
std::string formatDate(const Date& date, const Locale& locale);

}  // namespace orvane
