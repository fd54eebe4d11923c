/*
 * Reads and writes dates in the field order and separator a Locale gives. parseDate trims spaces
 * and tabs, then reads three digit fields joined by the locale's separator: one or two digits for
 * day and month, exactly four for the year. It rejects any date the calendar does not hold.
 * formatDate writes the same order back with two-digit day and month and a four-digit year, so
 * that what it writes parses again.
 */
#include "model/dates.h"

#include <array>

namespace orvane {

namespace {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads minDigits..maxDigits digits at pos; advances pos past them.
std::optional<int> readField(std::string_view text, std::size_t& pos, std::size_t minDigits,
                             std::size_t maxDigits) {
    int value = 0;
    std::size_t count = 0;
    while (pos < text.size() && isDigit(text[pos]) && count < maxDigits) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    if (count < minDigits) return std::nullopt;
    // Reading stops at maxDigits, and a digit still following makes the field fail rather than
    // start the next one: "123/04/2024" gives nothing, not day 12.
    if (pos < text.size() && isDigit(text[pos])) return std::nullopt;  // too many digits
    return value;
}

}  // namespace

std::optional<Date> parseDate(std::string_view text, const Locale& locale) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);

    // Field widths in the order the locale writes them.
    struct Width {
        std::size_t min, max;
    };
    constexpr Width kDayOrMonth{1, 2};
    constexpr Width kYear{4, 4};
    std::array<Width, 3> widths{kDayOrMonth, kDayOrMonth, kYear};
    // Only year-first changes the widths: in the two other orders day and month are both one or
    // two digits.
    if (locale.dateOrder == DateOrder::YearMonthDay) widths = {kYear, kDayOrMonth, kDayOrMonth};

    std::array<int, 3> fields{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            // Each field after the first must be preceded by exactly one separator character.
            if (pos >= text.size() || text[pos] != locale.dateSeparator) return std::nullopt;
            ++pos;
        }
        const auto field = readField(text, pos, widths[i].min, widths[i].max);
        if (!field) return std::nullopt;
        fields[i] = *field;
    }
    // Text left after the last field, as in "09/03/2024x", fails; trailing blanks were already
    // trimmed.
    if (pos != text.size()) return std::nullopt;

    int day = 0, month = 0, year = 0;
    switch (locale.dateOrder) {
        case DateOrder::DayMonthYear:
            day = fields[0], month = fields[1], year = fields[2];
            break;
        case DateOrder::MonthDayYear:
            month = fields[0], day = fields[1], year = fields[2];
            break;
        case DateOrder::YearMonthDay:
            year = fields[0], month = fields[1], day = fields[2];
            break;
    }
    const Date date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                    std::chrono::day{static_cast<unsigned>(day)}};
    // A field that reads but names no calendar day fails here: "31/02/2024", a month 0 or 13, or a
    // day 0.
    if (!date.ok()) return std::nullopt;
    return date;
}

std::string formatDate(const Date& date, const Locale& locale) {
    // Always four digits: a date read from "09/03/0224" must be written so
    // that it reads back, and the reader takes exactly four.
    const int yearNumber = static_cast<int>(date.year());
    const std::string yearDigits = std::to_string(yearNumber);
    // Year 224 gives "224" and one zero of padding, so "0224".
    const std::size_t yearPadding =
        yearNumber >= 0 && yearDigits.size() < 4 ? 4 - yearDigits.size() : 0;
    // Built in one string: the window writes today's date at every reset.
    std::string text;
    // Two two-digit fields and two separators make the 6.
    text.reserve(6 + yearPadding + yearDigits.size());
    const auto appendTwoDigits = [&text](unsigned value) {
        // Day 9 is written "09": the tens digit first, then the units.
        text.push_back(static_cast<char>('0' + value / 10 % 10));
        text.push_back(static_cast<char>('0' + value % 10));
    };
    const auto appendDay = [&] { appendTwoDigits(static_cast<unsigned>(date.day())); };
    const auto appendMonth = [&] { appendTwoDigits(static_cast<unsigned>(date.month())); };
    const auto appendYear = [&] { text.append(yearPadding, '0').append(yearDigits); };
    const char sep = locale.dateSeparator;
    switch (locale.dateOrder) {
        case DateOrder::MonthDayYear:
            appendMonth();
            text.push_back(sep);
            appendDay();
            text.push_back(sep);
            appendYear();
            return text;
        case DateOrder::YearMonthDay:
            appendYear();
            text.push_back(sep);
            appendMonth();
            text.push_back(sep);
            appendDay();
            return text;
        // Day-month-year is written after the switch, which also takes any order the switch does
        // not list.
        case DateOrder::DayMonthYear:
            break;
    }
    appendDay();
    text.push_back(sep);
    appendMonth();
    text.push_back(sep);
    appendYear();
    return text;
}

}  // namespace orvane
