#include "ui/qt_locale.h"

#include <QString>

namespace orvane::ui {

Locale localeFrom(const QLocale& locale) {
    if (locale.language() == QLocale::C) return Locale::french();
    Locale result;
    const QString decimal = locale.decimalPoint();
    result.decimalSeparator = decimal.size() == 1 && decimal[0].unicode() < 0x80
                                  ? static_cast<char>(decimal[0].unicode())
                                  : ',';
    // The order of day, month and year as the short date format writes them.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const auto day = format.indexOf(QLatin1Char('d'));
    const auto month = format.indexOf(QLatin1Char('M'));
    const auto year = format.indexOf(QLatin1Char('y'));
    if (year >= 0 && year < month && month < day) {
        result.dateOrder = DateOrder::YearMonthDay;
    } else if (month >= 0 && month < day) {
        result.dateOrder = DateOrder::MonthDayYear;
    } else {
        result.dateOrder = DateOrder::DayMonthYear;
    }
    for (const QChar c : format) {
        if (!c.isLetter() && c.unicode() < 0x80) {
            result.dateSeparator = static_cast<char>(c.unicode());
            break;
        }
    }
    return result;
}

Date toDate(const QDate& date) {
    return Date{std::chrono::year{date.year()},
                std::chrono::month{static_cast<unsigned>(date.month())},
                std::chrono::day{static_cast<unsigned>(date.day())}};
}

TodayFunction systemToday() {
    return [] { return toDate(QDate::currentDate()); };
}

}  // namespace orvane::ui
