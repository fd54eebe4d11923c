// The marker list: coefficient, risk after the morphology scan, explanations.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "form_fixture.h"
#include "model/markers.h"
#include "texts/marker_texts.h"

namespace orvane::testing {
namespace {

using L = LabelId;

struct CoefficientCase {
    const char* name;
    std::vector<int> checked;
    double coefficient;  // to the precision the reference gives
    const char* shown;
};

class CoefficientTest : public FormTest, public ::testing::WithParamInterface<CoefficientCase> {};

TEST_P(CoefficientTest, CombinesTheCheckedFactors) {
    const CoefficientCase& c = GetParam();
    for (int position : c.checked) form.checkMarker(position, true);
    EXPECT_NEAR(form.riskCase().markersCoefficient.number(), c.coefficient, 5e-4);
    EXPECT_EQ(caption(L::MarkersCoefficient), std::string("Coefficient de risque = ") + c.shown);
    EXPECT_TRUE(form.label(L::MarkersCoefficient).visible);
    EXPECT_TRUE(form.frame(FrameId::RiskAfterMorphologyScan).visible);
}

INSTANTIATE_TEST_SUITE_P(
    Markers, CoefficientTest,
    ::testing::Values(CoefficientCase{"ShortFemur", {2}, 1.5, "1,5"},
                      CoefficientCase{"NasalBonesSeen", {0}, 0.27027, "0,27"},
                      CoefficientCase{"NasalBonesSeenAndAbsent", {0, 6}, 39.459, "39,46"},
                      CoefficientCase{"SixMultiplying", {2, 3, 4, 5, 6, 7}, 20204.721, "20204,72"},
                      CoefficientCase{"All", {0, 1, 2, 3, 4, 5, 6, 7}, 1964.2933, "1964,29"}),
    [](const auto& row) { return std::string(row.param.name); });

// Every factor checked. The order of the operations shows in the last bit
// (multiplying by 146 first gives 1964.2933112969088) and a rounded caption
// can follow that bit, so the double is pinned exactly.
TEST(MarkerCoefficient, MultipliesThenDividesFromLeftToRight) {
    const std::array<double, 8> factors{3.7, 2.78, 1.5, 6.7, 1.8, 5.1, 146, 1.5};
    EXPECT_EQ(markerCoefficient(factors), 0x1.eb12c59cbef16p+10);  // 1964.293311296909
}

// What an explanation tells the practitioner: "diminue le risque par 3,7",
// "risque multiplié par 146". Empty when it quotes no such figure.
struct QuotedFactor {
    double factor = 0;
    std::optional<MarkerEffect> effect;
};

QuotedFactor quotedFactor(std::string_view explanation) {
    static const std::regex figure(R"((diminue|multipli)[^0-9]* par ([0-9]+(,[0-9]+)?))",
                                   std::regex::icase);
    const std::string text(explanation);
    std::smatch match;
    if (!std::regex_search(text, match, figure)) return {};
    std::string number = match[2].str();
    std::replace(number.begin(), number.end(), ',', '.');
    QuotedFactor quoted;
    std::from_chars(number.data(), number.data() + number.size(), quoted.factor);
    const bool divides = match[1].str().front() == 'd' || match[1].str().front() == 'D';
    quoted.effect = divides ? MarkerEffect::Divides : MarkerEffect::Multiplies;
    // A second figure would leave the practitioner guessing which one counts.
    if (std::regex_search(match.suffix().first, text.cend(), figure)) quoted.effect.reset();
    return quoted;
}

class MarkerFactorTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(MarkerFactorTest, IsTheFigureItsExplanationQuotes) {
    const std::size_t position = GetParam();
    const std::string_view explanation = texts::kMarkerTexts.at(position).explanation;
    const QuotedFactor quoted = quotedFactor(explanation);
    ASSERT_TRUE(quoted.effect.has_value()) << explanation;
    EXPECT_EQ(kMarkers.at(position).factor, quoted.factor) << explanation;
    EXPECT_EQ(kMarkers.at(position).effect, *quoted.effect) << explanation;

    // The coefficient does with the marker alone what the text says.
    std::array<double, kMarkers.size()> factors;
    factors.fill(1.0);
    factors.at(position) = kMarkers.at(position).factor;
    const double alone =
        *quoted.effect == MarkerEffect::Multiplies ? quoted.factor : 1.0 / quoted.factor;
    EXPECT_EQ(markerCoefficient(factors), alone) << explanation;
}

INSTANTIATE_TEST_SUITE_P(Markers, MarkerFactorTest,
                         ::testing::Range(std::size_t{0}, kMarkers.size()),
                         [](const auto& row) { return "Position" + std::to_string(row.param); });

TEST_F(FormTest, NoMarkerKeepsTheCoefficientHiddenButFillsTheRiskAfterTheScan) {
    calculate("35", "", "", "");
    EXPECT_EQ(form.riskCase().markersCoefficient.number(), 1.0);
    EXPECT_FALSE(form.label(L::MarkersCoefficient).visible);
    EXPECT_FALSE(form.frame(FrameId::RiskAfterMorphologyScan).visible);
    EXPECT_EQ(caption(L::RiskAfterMorphologyScan), "1/347");
    EXPECT_EQ(caption(L::RoundedRiskAfterMorphologyScan), "347");
}

TEST_F(FormTest, ShortFemurDividesTheIntegratedRiskAtTerm) {
    calculate("38", "60", "1,5", "250");
    form.checkMarker(2, true);
    EXPECT_NEAR(form.riskCase().riskAfterMorphologyScan.number(), 1048.86, 0.005);
    EXPECT_EQ(caption(L::RiskAfterMorphologyScan), "1/1049");
    EXPECT_EQ(caption(L::RoundedRiskAfterMorphologyScan), "1049");
}

TEST_F(FormTest, CheckingThenUncheckingRestoresExactlyOne) {
    calculate("38", "", "", "");
    for (int position = 0; position < 8; ++position) form.checkMarker(position, true);
    for (int position = 0; position < 8; ++position) form.checkMarker(position, false);
    EXPECT_EQ(form.riskCase().markersCoefficient.number(), 1.0);
    EXPECT_FALSE(form.label(L::MarkersCoefficient).visible);
    EXPECT_FALSE(form.frame(FrameId::RiskAfterMorphologyScan).visible);
    EXPECT_EQ(caption(L::RiskAfterMorphologyScan), "1/165");
}

TEST_F(FormTest, RiskAfterTheScanNeverGoesBelowOneInTwo) {
    calculate("38", "", "", "");
    form.checkMarker(6, true);  // 165 / 146 = 1.13
    EXPECT_EQ(caption(L::RiskAfterMorphologyScan), "1/2");
    EXPECT_EQ(caption(L::RoundedRiskAfterMorphologyScan), "2");
    EXPECT_TRUE(isHigh(L::RiskAfterMorphologyScan));  // the age risk at term is shown
}

TEST_F(FormTest, RiskAfterTheScanIsFlaggedOnlyWhileTheAgeRiskIsShown) {
    form.checkMarker(6, true);  // nothing calculated: no base risk
    EXPECT_EQ(form.riskCase().riskAfterMorphologyScan.number(), 2.0);
    EXPECT_EQ(caption(L::RiskAfterMorphologyScan), "");
    EXPECT_EQ(caption(L::RoundedRiskAfterMorphologyScan), "");
    EXPECT_FALSE(isHigh(L::RiskAfterMorphologyScan));
}

TEST_F(FormTest, SerumAndNtWithoutIntegratedRiskKeepTheEarlierRiskAfterTheScan) {
    calculate("38", "", "", "250");
    EXPECT_EQ(caption(L::RiskAfterMorphologyScan), "1/318");  // from the serum risk at term
    calculate("38", "60", "1,5", "");                         // NT now, the serum label stays
    EXPECT_EQ(caption(L::NuchalRiskAtTerm), "1/818");
    EXPECT_EQ(caption(L::IntegratedRiskAt15To18Weeks), "");
    EXPECT_EQ(caption(L::RiskAfterMorphologyScan), "1/318");  // no rule applies
}

struct BaseCase {
    const char* name;
    const char* age;
    const char* lcc;
    const char* nc;
    const char* serum;
    const char* riskEcho;
};

class BaseRiskTest : public FormTest, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(BaseRiskTest, ChoosesTheBestAvailableBase) {
    const BaseCase& c = GetParam();
    calculate(c.age, c.lcc, c.nc, c.serum);
    EXPECT_EQ(caption(L::RiskAfterMorphologyScan), c.riskEcho);
}

INSTANTIATE_TEST_SUITE_P(Bases, BaseRiskTest,
                         ::testing::Values(BaseCase{"Age", "38", "", "", "", "1/165"},
                                           BaseCase{"Serum", "38", "", "", "250", "1/318"},
                                           BaseCase{"Nuchal", "38", "60", "1,5", "", "1/818"},
                                           BaseCase{"Integrated", "38", "60", "1,5", "250",
                                                    "1/1573"},
                                           BaseCase{"Nothing", "", "", "", "", ""}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FormTest, ClickShowsTheMarkerExplanationAndSource) {
    form.clickMarker(1);
    EXPECT_TRUE(form.label(L::MarkerExplanation).visible);
    EXPECT_FALSE(form.pictureVisible(PictureId::MarkersPlaceholder));
    EXPECT_EQ(caption(L::MarkerExplanation),
              "Echo Morpho Normale. Diminue le risque par 2,78\r\n ");
    form.clickMarker(6);
    EXPECT_EQ(caption(L::MarkerExplanation),
              "Absence des OPN à T1, risque multiplié par 146\r\n DIDAZI, The Lancet 17/11/01");
}

}  // namespace
}  // namespace orvane::testing
