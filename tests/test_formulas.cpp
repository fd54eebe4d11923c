#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "model/formula_memo.h"
#include "model/formulas.h"
#include "model/numbers.h"

namespace orvane::formulas {
namespace {

const Locale kFrench = Locale::french();

struct DatingCase {
    const char* lcc;
    int days;
    const char* shown;
};

class DatingTest : public ::testing::TestWithParam<DatingCase> {};

TEST_P(DatingTest, DatesTheLccInWeeksAndDays) {
    const auto& [lcc, days, shown] = GetParam();
    EXPECT_EQ(datingDays(datedMillimetres(lcc, LocaleNumber(lcc, kFrench).value())), days);
    const auto age = gestationalAgeFromLcc(lcc, kFrench);
    ASSERT_TRUE(age.has_value());
    EXPECT_EQ(NumberText(*age, kFrench), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, DatingTest,
    ::testing::Values(DatingCase{"45", 78, "11,1"}, DatingCase{"50", 81, "11,4"},
                      DatingCase{"55", 83, "11,6"}, DatingCase{"60", 86, "12,2"},
                      DatingCase{"65", 89, "12,5"}, DatingCase{"70", 91, "13"},
                      DatingCase{"75", 93, "13,2"}, DatingCase{"80", 96, "13,5"},
                      DatingCase{"84", 98, "14"}, DatingCase{"85", 98, "14"},
                      // dated from whole millimetres: 45,9 as 45, 79,9 as 79
                      DatingCase{"45,9", 78, "11,1"}, DatingCase{"79,9", 95, "13,4"},
                      DatingCase{"0", 24, "3,3"}, DatingCase{"-0", 24, "3,3"},
                      // with an exponent, from the whole millimetres of the value
                      // itself, never from the digits before the comma
                      DatingCase{"6,0E+01", 86, "12,2"}, DatingCase{"500,0E-1", 81, "11,4"},
                      DatingCase{"100,0E-1", 49, "7"}, DatingCase{"0,5E2", 81, "11,4"},
                      DatingCase{"16500000,0E-6", 56, "8"}, DatingCase{"6E1", 86, "12,2"}));

// The window keeps the dating's age as the text it shows and takes that
// text's reading to be the age itself: every age the dating can give must
// read back from its text as the very same double, with either separator.
TEST(Dating, EveryAgeReadsBackFromItsText) {
    for (const char separator : {',', '.'}) {
        const Locale locale{.decimalSeparator = separator};
        for (int days = 0; days <= kMostDatingDays; ++days) {
            const double age = gestationalAge(days);
            const std::optional<double> read = LocaleNumber(NumberText(age, locale), locale);
            ASSERT_TRUE(read.has_value()) << days;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(age))
                << days << " days, separator " << separator;
        }
    }
}

TEST(Dating, RefusesWhatHasNoDating) {
    // "60.5" is no number under French settings; 8,6E1 is 86.
    for (const char* lcc : {"86", "90", "", "abc", "-1", "-0,5", "60.5", "8,6E1", "-6,0E+01"}) {
        EXPECT_FALSE(gestationalAgeFromLcc(lcc, kFrench).has_value()) << lcc;
    }
}

struct AgeRiskCase {
    double age;
    double withoutHistory;
    double withHistory;
};

class AgeRiskTest : public ::testing::TestWithParam<AgeRiskCase> {};

TEST_P(AgeRiskTest, GivesTheRiskAtTerm) {
    EXPECT_EQ(ageTermRisk(GetParam().age, false).riskAtTerm, GetParam().withoutHistory);
    EXPECT_EQ(ageTermRisk(GetParam().age, true).riskAtTerm, GetParam().withHistory);
}

INSTANTIATE_TEST_SUITE_P(Ages, AgeRiskTest,
                         ::testing::Values(AgeRiskCase{20, 1631, 249}, AgeRiskCase{25, 1407, 243},
                                           AgeRiskCase{30, 890, 221}, AgeRiskCase{35, 347, 159},
                                           AgeRiskCase{38, 165, 106}, AgeRiskCase{40, 97, 73},
                                           AgeRiskCase{45, 24, 22}, AgeRiskCase{50, 6, 6}));

TEST(Formulas, FollowTheWorkedExampleWithoutHistory) {
    const AgeTermRisk age = ageTermRisk(38, false);
    EXPECT_NEAR(age.termProbability, 0.0060559, 5e-8);
    EXPECT_NEAR(age.oddsAtTerm, 164.1288, 5e-5);
    const double rr = relativeRisk(12.2);
    EXPECT_NEAR(rr, 1.41882, 5e-6);
    EXPECT_EQ(RoundHalfEven(1 + age.oddsAtTerm / rr, 0), 117);
    const double median = medianNt(60);
    EXPECT_NEAR(median, 1.56063, 5e-6);
    const double mom = multipleOfMedian(1.5, median);
    EXPECT_EQ(mom, 0.961);
    const double lr = likelihoodRatio(mom);
    EXPECT_EQ(lr, 0.201);
    EXPECT_EQ(ntRiskAtTerm(age.oddsAtTerm, lr), 818);
    EXPECT_EQ(ntRiskAtGestationalAge(age.oddsAtTerm, rr, lr), 580);
    EXPECT_NEAR(integratedRisk(250, lr), 1238.8, 0.05);
    EXPECT_NEAR(integratedRiskAtTerm(integratedRisk(250, lr)), 1573.3, 0.05);
}

TEST(Formulas, FollowTheWorkedExampleWithHistory) {
    const AgeTermRisk age = ageTermRisk(38, true);
    EXPECT_NEAR(age.oddsAtTerm, 104.7543, 5e-5);
    EXPECT_EQ(age.riskAtTerm, 106);
    const double rr = relativeRisk(12.2);
    EXPECT_EQ(RoundHalfEven(1 + age.oddsAtTerm / rr, 0), 75);
    EXPECT_EQ(ntRiskAtTerm(age.oddsAtTerm, 0.201), 522);
    EXPECT_EQ(ntRiskAtGestationalAge(age.oddsAtTerm, rr, 0.201), 372);
    const double serum = serumRiskWithHistory(250);
    EXPECT_NEAR(serum, 135.135, 5e-4);
    EXPECT_NEAR(kSerumToTerm * serum, 171.6, 0.05);
    EXPECT_NEAR(integratedRisk(serum, 0.201), 667.3, 0.05);
    EXPECT_NEAR(integratedRiskAtTerm(integratedRisk(serum, 0.201)), 847.5, 0.05);
}

TEST(Formulas, RelativeRiskAndMedianAtTheEnds) {
    EXPECT_NEAR(relativeRisk(11.1), 1.4796, 5e-5);
    EXPECT_NEAR(relativeRisk(14), 1.3398, 5e-5);
    EXPECT_NEAR(medianNt(45), 1.2421, 5e-5);
    EXPECT_NEAR(medianNt(84), 1.9845, 5e-5);
    EXPECT_EQ(NumberText(RoundHalfEven(medianNt(84), 1), kFrench), "2");
}

struct LikelihoodCase {
    double mom;
    double ratio;
};

class LikelihoodTest : public ::testing::TestWithParam<LikelihoodCase> {};

TEST_P(LikelihoodTest, IsRoundedToThreeDecimals) {
    EXPECT_EQ(likelihoodRatio(GetParam().mom), GetParam().ratio);
}

INSTANTIATE_TEST_SUITE_P(MoMs, LikelihoodTest,
                         ::testing::Values(LikelihoodCase{0.78, 0.163}, LikelihoodCase{1.0, 0.22},
                                           LikelihoodCase{1.2, 0.4}, LikelihoodCase{1.5, 1.289},
                                           LikelihoodCase{2.0, 11.873},
                                           LikelihoodCase{3.0, 1057.865}));

TEST(Formulas, LikelihoodOverflowsOnlyFarBeyondAnyMeasurement) {
    EXPECT_TRUE(std::isfinite(likelihoodRatio(100000)));
    EXPECT_FALSE(std::isfinite(likelihoodRatio(1e6)));
}

TEST(Formulas, FloorsAndLowestMoM) {
    EXPECT_EQ(multipleOfMedian(0.5, medianNt(60)), 0.78);
    EXPECT_EQ(ntRiskAtTerm(0.1, 1057.865), 2);  // rounds to 1, shown as 1/2
    EXPECT_EQ(integratedRisk(1, 0.2), 2);
    EXPECT_EQ(integratedRiskAtTerm(1.5), 2);
}

TEST(Formulas, AgeFromTheBirthDateCountsCalendarYears) {
    using std::chrono::day, std::chrono::month, std::chrono::year;
    const Date birth{year{1970}, month{12}, day{31}};
    EXPECT_EQ(ageFromBirthDate(birth, Date{year{2007}, month{1}, day{1}}), 37);
    EXPECT_EQ(ageFromBirthDate(birth, Date{year{2007}, month{12}, day{31}}), 37);
}

// The calculation asks the memo, which must answer as the formula would to
// every figure, in any order: a repeated figure, a new one, the same age
// with and without history, 0 and -0.
TEST(FormulaMemo, AnswersAsTheFormulas) {
    FormulaMemo memo;
    for (const double age : {38.0, 38.0, 25.0, 38.0, -0.0, 0.0, 50.0}) {
        for (const bool history : {false, true, true, false}) {
            const AgeTermRisk remembered = memo.ageTermRisk(age, history);
            const AgeTermRisk computed = ageTermRisk(age, history);
            EXPECT_EQ(remembered.riskAtTerm, computed.riskAtTerm) << age << ' ' << history;
            EXPECT_EQ(remembered.oddsAtTerm, computed.oddsAtTerm) << age << ' ' << history;
            EXPECT_EQ(remembered.termProbability, computed.termProbability);
        }
    }
    // Bit for bit: a figure with no answer gives the formula's own NaN.
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    for (const double figure : {1.5, 1.5, 0.78, 12.2, 1.5, 0.0, -0.0, 60.0}) {
        EXPECT_EQ(bits(memo.likelihoodRatio(figure)), bits(likelihoodRatio(figure))) << figure;
        EXPECT_EQ(bits(memo.medianNt(figure)), bits(medianNt(figure))) << figure;
        EXPECT_EQ(bits(memo.relativeRisk(figure)), bits(relativeRisk(figure))) << figure;
    }
}

}  // namespace
}  // namespace orvane::formulas
