#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "model/case_value.h"
#include "model/control_text.h"
#include "model/dates.h"
#include "model/numbers.h"
#include "model/short_copy.h"

namespace orvane {
namespace {

const Locale kFrench = Locale::french();
constexpr Locale kDotLocale{'.', DateOrder::MonthDayYear, '/'};

struct LocaleNumberCase {
    const char* text;
    std::optional<double> expected;
};

class LocaleNumberTest : public ::testing::TestWithParam<LocaleNumberCase> {};

TEST_P(LocaleNumberTest, ReadsTheWholeTextUnderFrenchSettings) {
    const auto& [text, expected] = GetParam();
    const std::optional<double> value = LocaleNumber(text, kFrench);
    ASSERT_EQ(value.has_value(), expected.has_value()) << '"' << text << '"';
    if (expected) {
        EXPECT_EQ(*value, *expected) << '"' << text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LocaleNumberTest,
    ::testing::Values(
        LocaleNumberCase{"250", 250.0}, LocaleNumberCase{"1,5", 1.5},
        LocaleNumberCase{"  38  ", 38.0}, LocaleNumberCase{"\t-2,25", -2.25},
        LocaleNumberCase{"+7", 7.0}, LocaleNumberCase{",5", 0.5}, LocaleNumberCase{"5,", 5.0},
        LocaleNumberCase{"1e3", 1000.0}, LocaleNumberCase{"2,5E-1", 0.25},
        LocaleNumberCase{"-0", -0.0},
        // Past the quick reading's limits: more than 22 decimals, more than
        // 15 significant digits; leading zeros do not count.
        LocaleNumberCase{"0,0000000000000000000000001", 1e-25},
        LocaleNumberCase{"1234567890123456,5", 1234567890123456.5},
        LocaleNumberCase{"000000000000000000012,5", 12.5},
        // refused: empty, the other decimal mark, grouping, stray characters
        LocaleNumberCase{"", std::nullopt}, LocaleNumberCase{"   ", std::nullopt},
        LocaleNumberCase{"1.5", std::nullopt}, LocaleNumberCase{"1 000", std::nullopt},
        LocaleNumberCase{"1,5,2", std::nullopt}, LocaleNumberCase{"12a", std::nullopt},
        LocaleNumberCase{",", std::nullopt}, LocaleNumberCase{"+", std::nullopt},
        LocaleNumberCase{"1e", std::nullopt}, LocaleNumberCase{"e5", std::nullopt},
        LocaleNumberCase{"--1", std::nullopt}, LocaleNumberCase{"1,5e308", 1.5e308},
        LocaleNumberCase{"1,5e309", std::nullopt}, LocaleNumberCase{"nan", std::nullopt},
        LocaleNumberCase{"inf", std::nullopt}, LocaleNumberCase{"0x10", std::nullopt}));

TEST(LocaleNumber, FollowsTheLocaleDecimalSeparator) {
    EXPECT_EQ(LocaleNumber("1.5", kDotLocale), 1.5);
    EXPECT_FALSE(LocaleNumber("1,5", kDotLocale).has_value());
}

TEST(LeadingNumber, ReadsTheLeadingNumberWithAFullStop) {
    EXPECT_EQ(LeadingNumber("45,5"), 45.0);  // a comma ends the number
    EXPECT_EQ(LeadingNumber("45.5"), 45.5);
    EXPECT_EQ(LeadingNumber("  60 mm"), 60.0);
    EXPECT_EQ(LeadingNumber("-3.5x"), -3.5);
    EXPECT_EQ(LeadingNumber("8e1"), 80.0);
    EXPECT_EQ(LeadingNumber("8e"), 8.0);  // no digit after the exponent mark
    EXPECT_EQ(LeadingNumber("abc"), 0.0);
    EXPECT_EQ(LeadingNumber(""), 0.0);
    EXPECT_EQ(LeadingNumber("1e999"), 0.0);
    // Around the short reading of the common lengths: an exponent after a
    // fraction, a bare or doubled full stop, more digits than it reads.
    EXPECT_EQ(LeadingNumber("60.5E1"), 605.0);
    EXPECT_EQ(LeadingNumber("60.5e+"), 60.5);
    EXPECT_EQ(LeadingNumber("5."), 5.0);
    EXPECT_EQ(LeadingNumber(".5"), 0.5);
    EXPECT_EQ(LeadingNumber("."), 0.0);
    EXPECT_EQ(LeadingNumber("+"), 0.0);
    EXPECT_EQ(LeadingNumber("6.0.5"), 6.0);
    EXPECT_EQ(LeadingNumber("1234567890123456.5"), 1234567890123456.5);
    EXPECT_EQ(LeadingNumber("0.00000000000000000000001"), 1e-23);
    EXPECT_TRUE(std::signbit(LeadingNumber("-0 mm")));
}

struct NumberTextCase {
    double value;
    const char* expected;
};

class NumberTextTest : public ::testing::TestWithParam<NumberTextCase> {};

TEST_P(NumberTextTest, WritesAtMostFifteenSignificantDigits) {
    EXPECT_EQ(NumberText(GetParam().value, kFrench), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    ::testing::Values(NumberTextCase{12.0, "12"}, NumberTextCase{12.2, "12,2"},
                      NumberTextCase{0.961, "0,961"}, NumberTextCase{0.0, "0"},
                      NumberTextCase{-0.0, "0"}, NumberTextCase{-1.5, "-1,5"},
                      NumberTextCase{1964.2933, "1964,2933"},
                      NumberTextCase{0.1 + 0.2, "0,3"},  // 15 digits hide the binary error
                      NumberTextCase{100.0 / 3.0, "33,3333333333333"},
                      NumberTextCase{2.0 / 3.0, "0,666666666666667"},
                      NumberTextCase{0.9999999999999999, "1"},  // rounding carries to a new digit
                      NumberTextCase{123456789012345.0, "123456789012345"},
                      NumberTextCase{0.00001, "0,00001"}, NumberTextCase{0.000001, "1E-06"},
                      NumberTextCase{1e15, "1E+15"}, NumberTextCase{1.5e20, "1,5E+20"},
                      NumberTextCase{1234567890123456789.0, "1,23456789012346E+18"}));

// Whatever double reaches it, NumberText gives a readable text or none:
// never "inf", "nan", or a crash.
TEST(NumberText, IsTotalOverEveryDouble) {
    const struct {
        double value;
        const char* expected;
    } rows[] = {
        {std::numeric_limits<double>::infinity(), ""},
        {-std::numeric_limits<double>::infinity(), ""},
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        {-std::numeric_limits<double>::denorm_min(), "-4,94065645841247E-324"},
        {1e308, "1E+308"},
        {-1e308, "-1E+308"},
        {std::numeric_limits<double>::max(), "1,79769313486232E+308"},
        {std::numeric_limits<double>::min(), "2,2250738585072E-308"},
    };
    for (const auto& row : rows) EXPECT_EQ(NumberText(row.value, kFrench), row.expected);
}

TEST(NumberText, UsesTheLocaleSeparator) { EXPECT_EQ(NumberText(12.2, kDotLocale), "12.2"); }

// NumberText's rule the plain way, to check its shortcuts against: the C
// library's correctly rounded 15 significant digits, trailing zeros
// dropped, written in full from 1e-5 to below 1e15, else as "d,dddE+XX".
std::string numberTextByTheRule(double value) {
    if (!std::isfinite(value)) return "";
    if (value == 0) return "0";
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.14e", std::fabs(value));  // d.ddd...e+XX
    const std::string_view printed(buffer.data());
    std::string digits = std::string(1, printed[0]) + std::string(printed.substr(2, 14));
    const int exponent = std::atoi(printed.data() + printed.find('e') + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string text = value < 0 ? "-" : "";
    if (exponent >= 15 || exponent < -5) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) text += "," + digits.substr(1);
        std::array<char, 16> power{};
        std::snprintf(power.data(), power.size(), "E%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        return text + power.data();
    }
    if (exponent < 0)
        return text + "0," + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto whole = static_cast<std::size_t>(exponent + 1);
    if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
    return text + digits.substr(0, whole) + "," + digits.substr(whole);
}

// Whole numbers, short decimals, their exact halves and next doubles, the
// limits between the forms, and doubles of any bits: the shortcuts for
// whole numbers and for up to four decimals must give the rule's text.
TEST(NumberText, FollowsItsRuleOnManyValues) {
    std::mt19937_64 bits(20261213);  // its outputs are fixed by the standard
    std::vector<double> values{1e-5,
                               9.99999999999999e-6,
                               1e11,
                               99999999999.9999,
                               1e15,
                               999999999999999.0,
                               999999999999999.9,
                               0.5,
                               2.5,
                               0.00005,
                               0.125};
    for (int i = 0; i < 5000; ++i) {
        const std::uint64_t r = bits();
        const auto whole = static_cast<double>(r % 1000000000000000);
        values.push_back(whole);
        values.push_back(static_cast<double>(r % 100000));
        for (int places = 1; places <= 6; ++places) {
            const double scale = std::pow(10.0, places);
            const double decimal = static_cast<double>(r % 1000000000) / scale;
            const double half = (static_cast<double>(r % 100000) + 0.5) / scale;
            values.insert(values.end(),
                          {decimal, half, std::nextafter(decimal, 0.0),
                           std::nextafter(decimal, 1e300), std::nextafter(half, 0.0)});
        }
        double any = 0;
        std::memcpy(&any, &r, sizeof any);
        values.push_back(any);
        values.push_back(std::ldexp(static_cast<double>(r >> 11), static_cast<int>(r % 120) - 100));
    }
    for (const double value : values) {
        for (const double signedValue : {value, -value}) {
            ASSERT_EQ(NumberText(signedValue, kFrench), numberTextByTheRule(signedValue))
                << std::hexfloat << signedValue;
        }
    }
}

// Plain typed numbers (blanks, a sign, at most 15 significant digits, one
// separator) are read by a shortcut, longer ones by the library: its
// correctly rounded conversion must agree with both to the last bit.
TEST(LocaleNumber, ReadsPlainNumbersAsTheLibraryDoes) {
    std::mt19937_64 bits(20261214);
    const auto pick = [&bits](std::uint64_t count) { return bits() % count; };
    for (int i = 0; i < 20000; ++i) {
        std::string digits(pick(4), '0');  // leading zeros are not significant
        for (std::uint64_t n = 1 + pick(19); n > 0; --n)
            digits.push_back(static_cast<char>('0' + pick(10)));
        const std::size_t point = pick(digits.size() + 1);
        const std::string sign = pick(3) == 0 ? "-" : pick(2) == 0 ? "+" : "";
        const std::string blanks = pick(4) == 0 ? " \t" : "";
        const std::string typed =
            blanks + sign + digits.substr(0, point) + "," + digits.substr(point) + blanks;
        double expected = 0;
        const std::string dotted = digits.substr(0, point) + "." + digits.substr(point);
        std::from_chars(dotted.data(), dotted.data() + dotted.size(), expected);
        if (sign == "-") expected = -expected;
        const std::optional<double> read = LocaleNumber(typed, kFrench);
        ASSERT_TRUE(read.has_value()) << typed;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(expected))
            << '"' << typed << '"';
    }
}

// The reference below is glibc's strtod_l, correctly rounded in the C
// locale; the Windows runtime has none that is, and the cross-built
// orvane-calc is compared with the Linux one on the same cases instead.
#ifndef _WIN32
// What the C library reads from a text with "." as its decimal mark, as
// the program's readers must give it: nothing when the text starts with no
// number or its value is beyond a double (infinite, or a non-zero number
// read as zero); subnormal values are read. `end` is where the number ends.
std::optional<double> readByTheCLibrary(const std::string& dotted, std::size_t& end) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    char* stop = nullptr;
    errno = 0;
    const double value = strtod_l(dotted.c_str(), &stop, c);
    end = static_cast<std::size_t>(stop - dotted.c_str());
    if (end == 0 || !std::isfinite(value) || (value == 0 && errno == ERANGE)) return std::nullopt;
    return value;
}

// A keyboard's numbers, at random: blanks, a sign, leading zeros, short and
// long runs of digits, one decimal mark, an exponent with or without a sign
// and digits, then perhaps what follows a number in a box.
std::string typedNumber(std::mt19937_64& bits, char separator, std::string_view tails) {
    const auto pick = [&bits](std::uint64_t count) { return bits() % count; };
    const auto digits = [&](std::uint64_t longest) {
        std::string run;
        for (std::uint64_t n = pick(4) == 0 ? pick(longest + 1) : pick(6); n > 0; --n)
            run.push_back(static_cast<char>('0' + pick(10)));
        return run;
    };
    std::string text = pick(3) == 0 ? (pick(2) == 0 ? " " : "\t ") : "";
    if (pick(3) == 0) text += pick(2) == 0 ? "-" : "+";
    if (pick(4) == 0) text += std::string(pick(25), '0');
    text += digits(40);
    if (pick(2) == 0) text += separator + digits(40);
    if (pick(3) == 0) {
        text += pick(2) == 0 ? "e" : "E";
        if (pick(2) == 0) text += pick(2) == 0 ? "-" : "+";
        text += std::to_string(pick(pick(4) == 0 ? 100000 : 400));
    }
    const std::size_t tail = pick(tails.size() + 1);
    if (tail < tails.size()) text += tails[tail];
    return text;
}

// Every number the plain reading takes and every other form the general
// reading decides, read to the last bit as the C library reads it once the
// comma is a full stop: LocaleNumber on the whole text, LeadingNumber on
// its start.
TEST(LocaleNumber, ReadsTypedNumbersAsTheCLibraryDoes) {
    std::mt19937_64 bits(20261215);
    const auto same = [](std::optional<double> a, std::optional<double> b) {
        return a.has_value() == b.has_value() &&
               (!a || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b));
    };
    for (int i = 0; i < 200000; ++i) {
        const std::string typed = typedNumber(bits, ',', " \t");
        std::string dotted = typed;
        std::replace(dotted.begin(), dotted.end(), ',', '.');
        std::size_t end = 0;
        std::optional<double> expected = readByTheCLibrary(dotted, end);
        if (dotted.find_first_not_of(" \t", end) != std::string::npos) expected = std::nullopt;
        ASSERT_TRUE(same(LocaleNumber(typed, kFrench), expected)) << '"' << typed << '"';

        const std::string leading = typedNumber(bits, '.', "xe,.");
        const double read = readByTheCLibrary(leading, end).value_or(0.0);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(LeadingNumber(leading)),
                  std::bit_cast<std::uint64_t>(read))
            << '"' << leading << '"';
    }
}
#endif  // _WIN32

// Captions are composed in the control's own room; one longer than that
// room (none of the program's own is) must still come out whole, figures
// included, and so must its copies.
TEST(ControlText, ComposesALongCaptionWhole) {
    ControlText caption("1/");
    std::string expected = "1/";
    for (int piece = 0; piece < 12; ++piece) {
        caption.append("0123456789").appendNumber(-0.000012345, kFrench);
        expected += "0123456789-0,000012345";
    }
    EXPECT_EQ(caption.view(), expected);
    EXPECT_EQ(ControlText().appendNumber(1e300, kFrench).append(" mm").view(), "1E+300 mm");
    // The longest caption of the program, with the longest figure.
    ControlText coefficient("Coefficient de risque = ");
    coefficient.appendNumber(-4.94065645841247e-324, kFrench);
    EXPECT_EQ(coefficient.view(), "Coefficient de risque = -4,94065645841247E-324");

    // A copy holds the same caption, short or spilled, and so does an assignment.
    const ControlText copied = caption;
    EXPECT_EQ(copied.view(), expected);
    ControlText assigned("12,2 SA");
    const ControlText shortCopy = assigned;
    assigned = copied;
    EXPECT_EQ(assigned.view(), expected);
    EXPECT_EQ(shortCopy.view(), "12,2 SA");
    assigned = shortCopy;
    EXPECT_EQ(assigned.view(), "12,2 SA");
}

// A control keeps its caption in its own room; one longer than that room
// (none of the program's own is) must come out whole, and setting a shorter
// one after it, or a caption to itself, must leave exactly the new text.
TEST(ControlText, HoldsEveryLengthAndGoesBackToShort) {
    const std::string longCaption(300, 'x');
    ControlText caption;
    EXPECT_TRUE(caption.empty());
    for (const std::string_view text :
         {std::string_view("1/250"), std::string_view("Coefficient de risque = 0,0000001"),
          std::string_view(longCaption), std::string_view("12,2 S.A."), std::string_view()}) {
        caption = text;
        EXPECT_EQ(caption.view(), text);
        EXPECT_EQ(caption.empty(), text.empty());
        const ControlText copied = caption;
        EXPECT_EQ(copied, caption);
        caption.assign(caption.view());
        EXPECT_EQ(caption.view(), text);
    }
    caption = std::string_view(longCaption);
    caption.clear();
    EXPECT_TRUE(caption.empty());
    EXPECT_EQ(caption, "");
}

// A caption set from part of itself, as std::string allows: its front, its
// back, its middle, the whole or nothing, from captions of every length
// the control's room holds (so every way the short copy splits a piece: one
// to three bytes, two half words, whole words and a last one overlapping
// them), just beyond it, and from one spilled far beyond it.
TEST(ControlText, TakesAnyPartOfItself) {
    const std::string alphabet =
        "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ" + std::string(100, '*');
    std::vector<std::size_t> lengths(58);
    for (std::size_t i = 0; i < lengths.size(); ++i) lengths[i] = i;
    lengths.push_back(120);
    for (const std::size_t length : lengths) {
        const std::string whole = alphabet.substr(0, length);
        for (std::size_t first = 0; first <= length; ++first) {
            for (std::size_t count = 0; first + count <= length; ++count) {
                ControlText caption(whole);
                caption.assign(caption.view().substr(first, count));
                ASSERT_EQ(caption.view(), whole.substr(first, count))
                    << '"' << whole << "\" from " << first << ", " << count << " characters";
            }
        }
    }
}

// A field is assigned in place, text or number: what it held before, and
// what was read from it, must never show through the new value.
TEST(CaseValue, AssignedInPlaceHoldsOnlyTheNewValue) {
    CaseValue field;
    field.assignText("12,5");
    EXPECT_EQ(field.value(kFrench), 12.5);
    field = 3.0;
    EXPECT_TRUE(field.isNumber());
    EXPECT_EQ(field.value(kFrench), 3.0);
    field.assignText("abc");
    EXPECT_EQ(field.text(), "abc");
    EXPECT_FALSE(field.value(kFrench).has_value());
    field.assignText("7");
    EXPECT_EQ(field.value(kFrench), 7.0);
    field = {};
    EXPECT_TRUE(field.isEmpty());
    EXPECT_FALSE(field.value(kFrench).has_value());
}

// The short copy takes its words from both ends of a piece: every length
// around the word sizes must come out whole, with nothing written before or
// after it.
TEST(ShortCopy, CopiesEveryLengthExactlyInPlace) {
    const std::string_view source = "0123456789abcdefghijklmnopqrstuvwxyzABCDE";
    for (std::size_t size = 0; size <= source.size(); ++size) {
        std::string buffer(source.size() + 2, '#');
        char* const end = copyShort(buffer.data() + 1, source.substr(0, size));
        EXPECT_EQ(end, buffer.data() + 1 + size);
        const std::string_view copied(buffer);
        EXPECT_EQ(copied.substr(1, size), source.substr(0, size));
        EXPECT_EQ(copied.front(), '#') << size;
        EXPECT_EQ(copied.find_first_not_of('#', 1 + size), std::string_view::npos) << size;
    }
}

struct RoundCase {
    double value;
    int decimals;
    double expected;
};

class RoundHalfEvenTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTest, TakesExactHalvesToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(GetParam().value, GetParam().decimals), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundHalfEvenTest,
    ::testing::Values(RoundCase{190.5, 0, 190.0}, RoundCase{63.5, 0, 64.0},
                      RoundCase{-2.5, 0, -2.0}, RoundCase{2.4999, 0, 2.0},
                      RoundCase{0.96115, 3, 0.961}, RoundCase{1.56063, 1, 1.6},
                      RoundCase{0.125, 2, 0.12},  // 12.5 scaled is an exact half
                      RoundCase{1.4188, 3, 1.419}, RoundCase{1e300, 3, 1e300}));

TEST(RoundHalfEven, LeavesNonFiniteValuesAlone) {
    EXPECT_TRUE(std::isinf(RoundHalfEven(std::numeric_limits<double>::infinity(), 3)));
}

Date day(int y, unsigned m, unsigned d) {
    return Date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
}

TEST(Dates, ReadTheFrenchShortForm) {
    EXPECT_EQ(parseDate("31/12/1970", kFrench), day(1970, 12, 31));
    EXPECT_EQ(parseDate("1/2/2007", kFrench), day(2007, 2, 1));
    EXPECT_EQ(parseDate(" 09/04/1985 ", kFrench), day(1985, 4, 9));
    EXPECT_EQ(parseDate("29/02/2024", kFrench), day(2024, 2, 29));
}

TEST(Dates, RefuseWhatIsNoDate) {
    for (const char* text :
         {"", "12/05/19", "12/05/85", "31/02/2007", "29/02/2023", "12/13/2000", "0/1/2000",
          "12-05-1985", "12/05/1985x", "123/05/1985", "12/05/19855", "12/05", "abc"}) {
        EXPECT_FALSE(parseDate(text, kFrench).has_value()) << text;
    }
}

TEST(Dates, FollowTheLocaleOrder) {
    EXPECT_EQ(parseDate("12/31/1970", kDotLocale), day(1970, 12, 31));
    EXPECT_EQ(formatDate(day(2026, 4, 6), kDotLocale), "04/06/2026");
    EXPECT_EQ(formatDate(day(2026, 4, 6), kFrench), "06/04/2026");
}

TEST(Dates, WriteEveryYearReadBackWithFourDigits) {
    for (const char* text : {"09/03/0224", "01/01/0000", "31/12/9999"}) {
        const auto date = parseDate(text, kFrench);
        ASSERT_TRUE(date.has_value()) << text;
        EXPECT_EQ(formatDate(*date, kFrench), text);
    }
}

}  // namespace
}  // namespace orvane
