#pragma once

namespace orvane {

// The order of day, month and year in the short date form.
enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// How the user writes numbers and dates. It is passed in rather than read
// from the process, so the same text always means the same number: the
// window takes it from the user's settings (French where none is named),
// the command line and the tests pin French.
struct Locale {
    char decimalSeparator = ',';
    DateOrder dateOrder = DateOrder::DayMonthYear;
    char dateSeparator = '/';

    static constexpr Locale french() { return Locale{}; }
};

}  // namespace orvane
