// parseDate on any bytes, in the three orders: a date read exists, and
// formatDate writes it so that it reads back to the same date.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/dates.h"
#include "tests/fuzz/caption_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto order : {orvane::DateOrder::DayMonthYear, orvane::DateOrder::MonthDayYear,
                             orvane::DateOrder::YearMonthDay}) {
        orvane::Locale locale;
        locale.dateOrder = order;
        const auto date = orvane::parseDate(text, locale);
        if (!date) continue;
        if (!date->ok()) orvane::fuzz::fail("impossible date", "parseDate", text);
        const std::string written = orvane::formatDate(*date, locale);
        if (orvane::parseDate(written, locale) != date)
            orvane::fuzz::fail("date lost", "formatDate", written);
    }
    return 0;
}
