#include "model/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace orvane {

namespace {

constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Scans [sign] digits [sep digits] [e [sign] digits] from `pos`. Returns the
// end of the number, or npos when no digit was seen. The exponent is taken
// only when digits follow it.
std::size_t scanNumber(std::string_view text, std::size_t pos, char separator) {
    const std::size_t n = text.size();
    if (pos < n && (text[pos] == '+' || text[pos] == '-')) ++pos;
    std::size_t digits = 0;
    while (pos < n && isDigit(text[pos])) ++pos, ++digits;
    if (pos < n && text[pos] == separator) {
        std::size_t after = pos + 1;
        std::size_t fraction = 0;
        while (after < n && isDigit(text[after])) ++after, ++fraction;
        if (digits + fraction > 0) {
            pos = after;
            digits += fraction;
        }
    }
    if (digits == 0) return std::string_view::npos;
    if (pos < n && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exp = pos + 1;
        if (exp < n && (text[exp] == '+' || text[exp] == '-')) ++exp;
        if (exp < n && isDigit(text[exp])) {
            while (exp < n && isDigit(text[exp])) ++exp;
            pos = exp;
        }
    }
    return pos;
}

// Converts a number already checked by scanNumber; the separator becomes ".".
std::optional<double> convert(std::string_view number, char separator) {
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    std::string buffer;
    const char* first = number.data();
    const char* last = number.data() + number.size();
    if (separator != '.') {
        buffer.assign(number);
        for (char& c : buffer) {
            if (c == separator) c = '.';
        }
        first = buffer.data();
        last = buffer.data() + buffer.size();
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::optional<double> LocaleNumber(std::string_view text, const Locale& locale) {
    std::size_t begin = 0;
    while (begin < text.size() && isBlank(text[begin])) ++begin;
    const std::size_t end = scanNumber(text, begin, locale.decimalSeparator);
    if (end == std::string_view::npos) return std::nullopt;
    for (std::size_t i = end; i < text.size(); ++i) {
        if (!isBlank(text[i])) return std::nullopt;
    }
    return convert(text.substr(begin, end - begin), locale.decimalSeparator);
}

bool isNumeric(std::string_view text, const Locale& locale) {
    return LocaleNumber(text, locale).has_value();
}

double LeadingNumber(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && isBlank(text[begin])) ++begin;
    const std::size_t end = scanNumber(text, begin, '.');
    if (end == std::string_view::npos) return 0.0;
    return convert(text.substr(begin, end - begin), '.').value_or(0.0);
}

std::string NumberText(double value, const Locale& locale) {
    if (value == 0.0) return "0";  // also -0: a sign on nothing is noise
    std::array<char, 48> buffer{};
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        // Whole numbers are most captions; print them exactly and quickly.
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                          static_cast<std::int64_t>(value));
        return std::string(buffer.data(), result.ptr);
    }
    // Round once to 15 significant digits; the exponent is that of the
    // rounded value, so 9.999999999999999e-1 is written 1, not 0,999...
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, 14);
    const std::string_view scientific(buffer.data(), result.ptr);
    const bool negative = scientific.front() == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t e = scientific.find('e');
    std::string digits;
    digits.reserve(15);
    for (std::size_t i = mantissaStart; i < e; ++i) {
        if (scientific[i] != '.') digits.push_back(scientific[i]);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'),
                    scientific.data() + scientific.size(), exponent);

    std::string text;
    if (negative) text.push_back('-');
    const int count = static_cast<int>(digits.size());
    if (exponent >= 15 || exponent < -5) {
        text.push_back(digits[0]);
        if (count > 1) {
            text.push_back(locale.decimalSeparator);
            text.append(digits, 1);
        }
        text.push_back('E');
        text.push_back(exponent < 0 ? '-' : '+');
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) text.push_back('0');
        text.append(std::to_string(magnitude));
    } else if (exponent >= 0) {
        const int whole = exponent + 1;
        text.append(digits, 0, static_cast<std::size_t>(std::min(whole, count)));
        if (count < whole) text.append(static_cast<std::size_t>(whole - count), '0');
        if (count > whole) {
            text.push_back(locale.decimalSeparator);
            text.append(digits, static_cast<std::size_t>(whole));
        }
    } else {
        text.push_back('0');
        text.push_back(locale.decimalSeparator);
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(digits);
    }
    return text;
}

double RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Beyond 2^52 every double is already whole; scaling back would only add error.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return value;
    // nearbyint rounds in the current mode, which is to-nearest-even by default.
    const double rounded = std::nearbyint(scaled);
    return decimals == 0 ? rounded : rounded / scale;
}

}  // namespace orvane
