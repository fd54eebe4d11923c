// LocaleNumber, LeadingNumber and NumberText on any bytes: a number read is
// finite, and NumberText writes it so that it reads back to the same value
// within the 15 digits it keeps.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/numbers.h"
#include "tests/fuzz/caption_check.h"

namespace {

void checkWritten(double value, const orvane::Locale& locale, std::string_view source) {
    const std::string text = orvane::NumberText(value, locale);
    // The caption checks read French numbers.
    std::string french = text;
    std::replace(french.begin(), french.end(), locale.decimalSeparator, ',');
    orvane::fuzz::checkCaption(french, "NumberText", 0);
    const auto back = orvane::LocaleNumber(text, locale);
    if (!back) orvane::fuzz::fail("NumberText unreadable", source, text);
    if (std::fabs(*back - value) > std::fabs(value) * 1e-14)
        orvane::fuzz::fail("NumberText lost the value", source, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const orvane::Locale locale : {orvane::Locale::french(), orvane::Locale{'.'}}) {
        if (const auto value = orvane::LocaleNumber(text, locale)) {
            if (!std::isfinite(*value)) orvane::fuzz::fail("non-finite LocaleNumber", "", text);
            if (orvane::isNumeric(text, locale) != true)
                orvane::fuzz::fail("isNumeric disagrees", "", text);
            checkWritten(*value, locale, text);
        }
    }
    const double leading = orvane::LeadingNumber(text);
    if (!std::isfinite(leading)) orvane::fuzz::fail("non-finite LeadingNumber", "", text);
    checkWritten(leading, orvane::Locale::french(), text);
    return 0;
}
