// Whatever a practitioner types or pastes into a number or date box gets a
// defined result: read as a number, or refused as not numeric exactly like
// a word would be. Never a crash, never "nan", "inf" or a risk below 1/1.
//
// Blanks in numbers are only spaces and tabs: the non-breaking spaces a
// French keyboard types between digit groups (U+00A0, U+202F) are refused,
// as any digit grouping is, rather than guessed at. Full-width digits are
// refused too: only ASCII digits are numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "model/dates.h"
#include "model/numbers.h"
#include "tests/form_fixture.h"

namespace orvane {
namespace {

const Locale kFrench = Locale::french();
const std::string kMegabyteOfDigits(1 << 20, '7');

struct HostileNumber {
    const char* name;
    std::string text;
    std::optional<double> expected;  // nullopt: refused as not numeric
};

const HostileNumber kHostileNumbers[] = {
    {"megabyte_of_digits", kMegabyteOfDigits, std::nullopt},  // beyond a double
    {"megabyte_of_zeros", std::string(1 << 20, '0'), 0.0},
    {"megabyte_of_blanks", std::string(1 << 20, ' '), std::nullopt},
    {"line_feed", "12\n", std::nullopt},
    {"nul_byte", std::string("12\0", 3), std::nullopt},
    {"escape",
     "\x1b"
     "12",
     std::nullopt},
    {"no_break_space_grouping", "1\u00a0000", std::nullopt},
    {"no_break_space_after", "12\u00a0", std::nullopt},
    {"narrow_no_break_space_grouping", "1\u202f000", std::nullopt},
    {"comma_and_dot", "1.000,5", std::nullopt},
    {"dot_and_comma", "1,000.5", std::nullopt},
    {"huge_exponent", "1,5e308", 1.5e308},
    {"overflowing_exponent", "1,8e308", std::nullopt},
    {"underflowing_exponent", "1e-400", std::nullopt},
    {"negative_zero", "-0", -0.0},
    {"sign_alone", "+", std::nullopt},
    {"signs", "+-1", std::nullopt},
    {"full_width_digits", "\uff11\uff12", std::nullopt},
    {"infinity_word", "inf", std::nullopt},
    {"nan_word", "nan", std::nullopt},
    {"hexadecimal", "0x1A", std::nullopt},
};

std::string caseName(const ::testing::TestParamInfo<HostileNumber>& tested) {
    return tested.param.name;
}

class HostileNumberTest : public ::testing::TestWithParam<HostileNumber> {};

TEST_P(HostileNumberTest, IsReadOrRefused) {
    const auto& [name, text, expected] = GetParam();
    const std::optional<double> value = LocaleNumber(text, kFrench);
    ASSERT_EQ(value.has_value(), expected.has_value());
    if (expected) {
        EXPECT_EQ(*value, *expected);
    }
    // LeadingNumber reads what starts the text and gives 0 for the rest.
    EXPECT_TRUE(std::isfinite(LeadingNumber(text)));
    EXPECT_FALSE(parseDate(text, kFrench).has_value());
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileNumberTest, ::testing::ValuesIn(kHostileNumbers), caseName);

// A refused text in a box behaves exactly as a word does: the same captions
// and the same messages, whichever box it is in, with a full case around it.
class HostileFormTest : public testing::FormTest,
                        public ::testing::WithParamInterface<HostileNumber> {
protected:
    struct Outcome {
        std::vector<std::string> captions;
        std::vector<Message> messages;
        bool operator==(const Outcome&) const = default;
    };

    Outcome calculateWith(TextBoxId box, const std::string& text) {
        form.newPatient();
        sink.messages.clear();
        type(TextBoxId::BirthDate, "");
        calculate("38", "60", "1,5", "250");
        form.checkMarker(2, true);
        type(box, text);
        form.calculate();
        Outcome outcome{{}, sink.messages};
        for (int i = 0; i < kLabelCount; ++i) {
            outcome.captions.push_back(caption(static_cast<LabelId>(i)));
        }
        return outcome;
    }
};

TEST_P(HostileFormTest, RefusedTextActsAsAWordAndReadTextGivesSaneCaptions) {
    const auto& [name, text, expected] = GetParam();
    for (const TextBoxId box :
         {TextBoxId::BirthDate, TextBoxId::MaternalAge, TextBoxId::ExamDate,
          TextBoxId::CrownRumpLength, TextBoxId::NuchalTranslucency, TextBoxId::SerumRisk}) {
        const Outcome outcome = calculateWith(box, text);
        if (!expected) {
            EXPECT_EQ(outcome, calculateWith(box, "abc")) << controlName(box);
        }
        for (const std::string& shown : outcome.captions) {
            EXPECT_EQ(shown.find("nan"), std::string::npos) << controlName(box) << ": " << shown;
            EXPECT_EQ(shown.find("inf"), std::string::npos) << controlName(box) << ": " << shown;
            EXPECT_EQ(shown.find("1/0"), std::string::npos) << controlName(box) << ": " << shown;
            EXPECT_NE(shown, "-0") << controlName(box);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileFormTest, ::testing::ValuesIn(kHostileNumbers), caseName);

}  // namespace
}  // namespace orvane
