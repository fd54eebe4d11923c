#include "model/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "texts/blanks.h"

namespace orvane {

namespace {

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

// Exact powers of ten: every one up to 1e22 is a double without rounding.
constexpr std::array<double, 23> kPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common case, digits with perhaps a fraction and no exponent, read
// without the general converter: when the digits make a whole number below
// 2^53 and the fraction has at most 22 digits, both are exact doubles and
// one correctly rounded division gives the correctly rounded value.
std::optional<double> convertSimple(std::string_view number, char separator) {
    std::uint64_t digits = 0;
    int count = 0;
    int fraction = -1;
    for (char c : number) {
        if (c == separator) {
            fraction = 0;
            continue;
        }
        if (!isDigit(c)) return std::nullopt;
        if (digits != 0 || c != '0') ++count;
        if (count > 15) return std::nullopt;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (fraction >= 0) ++fraction;
    }
    if (fraction > 22) return std::nullopt;
    const double whole = static_cast<double>(digits);
    return fraction > 0 ? whole / kPowersOfTen[static_cast<std::size_t>(fraction)] : whole;
}

// The whole number nearest to `value`, an exact half going to the even
// neighbour, as nearbyint gives in the default rounding mode, without a
// library call: adding 2^52 leaves no bits for a fraction, so the addition
// itself rounds, to even. Only for |value| < 2^52, where that holds.
double nearestEven(double value) {
    constexpr double kNoFraction = 4503599627370496.0;  // 2^52
    if (value >= 0) return (value + kNoFraction) - kNoFraction;
    // A negative value that rounds to zero stays -0, as nearbyint keeps it.
    return std::copysign((value - kNoFraction) + kNoFraction, value);
}

// Converts a number already checked by scanNumber; the separator becomes ".".
std::optional<double> convert(std::string_view number, char separator) {
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    std::optional<double> value = convertSimple(number, separator);
    if (!value) {
        std::string buffer(number);
        for (char& c : buffer) {
            if (c == separator) c = '.';
        }
        double parsed = 0.0;
        const char* last = buffer.data() + buffer.size();
        const auto [end, error] =
            std::from_chars(buffer.data(), last, parsed, std::chars_format::general);
        if (error != std::errc{} || end != last || !std::isfinite(parsed)) return std::nullopt;
        value = parsed;
    }
    return negative ? -*value : *value;
}

// Any finite value other than those written above, through 15 significant digits.
std::string NumberTextInFull(double value, const Locale& locale) {
    std::array<char, 48> buffer{};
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

// The plain form that almost every typed number and caption has: blanks,
// a sign, at most 15 significant digits with at most one separator among
// them, blanks; no exponent. Read in one pass, with exactly the arithmetic
// of convertSimple, so the value is the same. `plain` is false for any
// other text, which the general reading then decides.
double readPlain(std::string_view text, char separator, bool& plain) {
    plain = false;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && texts::isBlank(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::uint64_t digits = 0;
    int count = 0;
    int fraction = -1;
    bool anyDigit = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (digits != 0 || c != '0') ++count;
            if (count > 15) return 0.0;
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            if (fraction >= 0) ++fraction;
        } else if (c == separator && fraction < 0) {
            fraction = 0;
        } else {
            break;
        }
    }
    while (i < n && texts::isBlank(text[i])) ++i;
    // Beyond 22 decimals the power of ten is no longer exact.
    if (i != n || !anyDigit || fraction > 22) return 0.0;
    plain = true;
    const double whole = static_cast<double>(digits);
    const double value =
        fraction > 0 ? whole / kPowersOfTen[static_cast<std::size_t>(fraction)] : whole;
    return negative ? -value : value;
}

}  // namespace

std::optional<double> LocaleNumber(std::string_view text, const Locale& locale) {
    bool plain = false;
    const double value = readPlain(text, locale.decimalSeparator, plain);
    if (plain) return value;
    std::size_t begin = 0;
    while (begin < text.size() && texts::isBlank(text[begin])) ++begin;
    const std::size_t end = scanNumber(text, begin, locale.decimalSeparator);
    if (end == std::string_view::npos) return std::nullopt;
    for (std::size_t i = end; i < text.size(); ++i) {
        if (!texts::isBlank(text[i])) return std::nullopt;
    }
    return convert(text.substr(begin, end - begin), locale.decimalSeparator);
}

bool isNumeric(std::string_view text, const Locale& locale) {
    return LocaleNumber(text, locale).has_value();
}

double LeadingNumber(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && texts::isBlank(text[begin])) ++begin;
    const std::size_t end = scanNumber(text, begin, '.');
    if (end == std::string_view::npos) return 0.0;
    return convert(text.substr(begin, end - begin), '.').value_or(0.0);
}

void appendNumberText(std::string& out, double value, const Locale& locale) {
    if (!std::isfinite(value)) return;  // no figure to show, rather than "inf" or "nan"
    if (value == 0.0) {                 // also -0: a sign on nothing is noise
        out.push_back('0');
        return;
    }
    std::array<char, 48> buffer{};
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        // Whole numbers are most captions; print them exactly and quickly.
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                          static_cast<std::int64_t>(value));
        out.append(buffer.data(), result.ptr);
        return;
    }
    if (std::fabs(value) < 1e11) {
        // Most captions have one to three decimals: when the shortest such
        // decimal reads back as this very double, it is also what 15
        // significant digits give, so write it from its digits directly.
        for (std::size_t decimals = 1; decimals <= 4; ++decimals) {
            const double scaled = nearestEven(value * kPowersOfTen[decimals]);
            if (scaled / kPowersOfTen[decimals] != value) continue;
            // The digits go to the end of the buffer, with room before them
            // for the zeros of a value below 1.
            char* const last = buffer.data() + buffer.size();
            char* first = last - 24;
            const auto result =
                std::to_chars(first, last, static_cast<std::int64_t>(std::fabs(scaled)));
            std::size_t count = static_cast<std::size_t>(result.ptr - first);
            std::size_t fraction = decimals;
            while (fraction > 0 && first[count - 1] == '0') {
                --count;
                --fraction;
            }
            while (count <= fraction) {
                *--first = '0';
                ++count;
            }
            if (value < 0) out.push_back('-');
            out.append(first, count - fraction);
            out.push_back(locale.decimalSeparator);
            out.append(first + (count - fraction), fraction);
            return;
        }
    }
    out += NumberTextInFull(value, locale);
}

std::string NumberText(double value, const Locale& locale) {
    std::string text;
    appendNumberText(text, value, locale);
    return text;
}

double RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    const double scale = decimals >= 0 && decimals < static_cast<int>(kPowersOfTen.size())
                             ? kPowersOfTen[static_cast<std::size_t>(decimals)]
                             : std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Beyond 2^52 every double is already whole; scaling back would only add error.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return value;
    const double rounded = nearestEven(scaled);
    return decimals == 0 ? rounded : rounded / scale;
}

}  // namespace orvane
