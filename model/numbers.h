#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/locale.h"

namespace orvane {

// Reads a whole text as a number: optional blanks, an optional sign, digits
// with the locale's decimal separator (digits on at least one side of it),
// an optional exponent ("e" or "E", optional sign, digits), optional blanks.
// Blanks are spaces and tabs. Anything else (an empty text, digit grouping,
// the other decimal mark, a value beyond the range of a double) fails.
// Arithmetic on a field that holds text always goes through this routine.
std::optional<double> LocaleNumber(std::string_view text, const Locale& locale);

// True when LocaleNumber succeeds on the text.
bool isNumeric(std::string_view text, const Locale& locale);

// Skips leading blanks and reads the longest leading number with "." as its
// only decimal separator: a comma ends the number, so "45,5" gives 45.
// Gives 0 when the text has no leading number or it is beyond a double.
double LeadingNumber(std::string_view text);

// Writes a number with at most 15 significant digits, the locale's decimal
// separator, no grouping and no trailing zeros (12.0 -> "12", 0.961 ->
// "0,961"). Zero, negative zero included, is "0". Magnitudes from 1e-5 to
// below 1e15 are written in full; others in the exponent form "1E+20", down
// to the subnormals ("4,94065645841247E-324"). Infinities and NaN have no
// figure: the text is empty, never "inf" or "nan".
std::string NumberText(double value, const Locale& locale);
// The same text appended to `out`, for captions built of several pieces.
void appendNumberText(std::string& out, double value, const Locale& locale);

// Writes the same text at `out`, which has room for NumberChars::kCapacity
// characters, and returns the end of it: for a caption composed in place.
char* writeNumberText(char* out, double value, const Locale& locale);

// The same text again, held on the stack: a case writes about fifteen
// figures, and none of them needs storage of its own on the way to a caption.
class NumberChars {
public:
    NumberChars(double value, const Locale& locale);
    // Only the text is copied: the room after it is never written or read.
    NumberChars(const NumberChars& other) : size_(other.size_) {
        std::copy_n(other.chars_.data(), size_, chars_.data());
    }
    NumberChars& operator=(const NumberChars& other) {
        if (this != &other) {
            size_ = other.size_;
            std::copy_n(other.chars_.data(), size_, chars_.data());
        }
        return *this;
    }
    ~NumberChars() = default;

    std::string_view view() const { return {chars_.data(), size_}; }

    // Room for the longest text: "-4,94065645841247E-324", or "-0,0000"
    // followed by 15 digits, are both 22 characters.
    static constexpr std::size_t kCapacity = 24;

private:
    std::array<char, kCapacity> chars_;  // the first size_ are the text
    std::size_t size_ = 0;
};

namespace detail {

// Exact powers of ten: every one up to 1e22 is a double without rounding.
inline constexpr std::array<double, 23> kPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The whole number nearest to `value`, an exact half going to the even
// neighbour, as nearbyint gives in the default rounding mode, without a
// library call: adding 2^52 leaves no bits for a fraction, so the addition
// itself rounds, to even. Only for |value| < 2^52, where that holds.
inline double nearestEven(double value) {
    constexpr double kNoFraction = 4503599627370496.0;  // 2^52
    if (value >= 0) return (value + kNoFraction) - kNoFraction;
    // A negative value that rounds to zero stays -0, as nearbyint keeps it.
    return std::copysign((value - kNoFraction) + kNoFraction, value);
}

}  // namespace detail

// Rounds to `decimals` places: the value scaled by 10^decimals goes to the
// nearest whole number, an exact half of the scaled double to the even
// neighbour (190.5 -> 190, 63.5 -> 64), then is scaled back. Inline: a case
// rounds about forty figures, most with a constant number of places.
inline double RoundHalfEven(double value, int decimals = 0) {
    if (!std::isfinite(value)) return value;
    const double scale = decimals >= 0 && decimals < static_cast<int>(detail::kPowersOfTen.size())
                             ? detail::kPowersOfTen[static_cast<std::size_t>(decimals)]
                             : std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Beyond 2^52 every double is already whole; scaling back would only add error.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return value;
    const double rounded = detail::nearestEven(scaled);
    return decimals == 0 ? rounded : rounded / scale;
}

}  // namespace orvane
