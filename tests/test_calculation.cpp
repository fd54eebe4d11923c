// The calculation sequence on the calculator window's model: results,
// messages, and what a run keeps from earlier runs.

#include <gtest/gtest.h>

#include "form_fixture.h"

namespace orvane::testing {
namespace {

using L = LabelId;

struct WorkedExample {
    const char* name;
    bool history;
    std::array<const char*, 8> risks;  // LblAgeT, LblAge, LblRCNT, LblRCN, sero T, sero, int T, int
};

class WorkedExampleTest : public FormTest, public ::testing::WithParamInterface<WorkedExample> {};

TEST_P(WorkedExampleTest, ShowsEveryRisk) {
    const WorkedExample& example = GetParam();
    calculate("38", "60", "1,5", "250", example.history);
    EXPECT_TRUE(sink.messages.empty());
    const std::array<L, 8> labels{L::AgeRiskAtTerm,        L::AgeRiskAtGestationalAge,
                                  L::NuchalRiskAtTerm,     L::NuchalRiskAtGestationalAge,
                                  L::SerumRiskAtTerm,      L::SerumRiskAt15To18Weeks,
                                  L::IntegratedRiskAtTerm, L::IntegratedRiskAt15To18Weeks};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(caption(labels[i]), example.risks[i]) << controlName(labels[i]);
    }
    EXPECT_EQ(caption(L::GestationalAge), "12,2 S.A.");
    EXPECT_EQ(caption(L::NuchalMedian), "1,6 mm");
    EXPECT_EQ(caption(L::NuchalMultipleOfMedian), "0,961");
    EXPECT_EQ(caption(L::RelativeRisk), "1,419");
    EXPECT_EQ(caption(L::LikelihoodRatio), "0,201");
    EXPECT_EQ(form.frame(FrameId::AgeRiskAtGestationalAge).caption, "Risque à 12,2 SA");
    EXPECT_EQ(form.frame(FrameId::NuchalRiskAtGestationalAge).caption, "Risque à 12,2 SA");
    // The risk after the scan starts from the integrated risk at term.
    EXPECT_EQ(caption(L::RiskAfterMorphologyScan), example.risks[6]);
    for (FrameId frame :
         {FrameId::SerumRiskAtTerm, FrameId::SerumRiskAt15To18Weeks, FrameId::NuchalRiskAtTerm,
          FrameId::NuchalRiskAtGestationalAge, FrameId::IntegratedRiskAtTerm,
          FrameId::IntegratedRiskAt15To18Weeks, FrameId::AgeRiskAtTerm,
          FrameId::AgeRiskAtGestationalAge, FrameId::NuchalDetails}) {
        EXPECT_TRUE(form.frame(frame).visible) << controlName(frame);
    }
    for (PictureId picture : {PictureId::AgePlaceholder, PictureId::SerumPlaceholder,
                              PictureId::NuchalPlaceholder, PictureId::IntegratedPlaceholder}) {
        EXPECT_FALSE(form.pictureVisible(picture)) << controlName(picture);
    }
    EXPECT_FALSE(form.frame(FrameId::RiskAfterMorphologyScan).visible);  // no marker checked
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkedExampleTest,
                         ::testing::Values(WorkedExample{"WithoutHistory",
                                                         false,
                                                         {"1/165", "1/117", "1/818", "1/580",
                                                          "1/318", "1/250", "1/1573", "1/1239"}},
                                           WorkedExample{"WithHistory",
                                                         true,
                                                         {"1/106", "1/75", "1/522", "1/372",
                                                          "1/172", "1/135", "1/848", "1/667"}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FormTest, AgeAloneGivesOnlyTheAgeRiskAtTerm) {
    calculate("35", "", "", "");
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(caption(L::AgeRiskAtTerm), "1/347");
    EXPECT_EQ(caption(L::AgeRiskAtGestationalAge), "");  // no gestational age
    EXPECT_TRUE(form.frame(FrameId::AgeRiskAtTerm).visible);
    EXPECT_FALSE(form.frame(FrameId::AgeRiskAtGestationalAge).visible);
    for (FrameId frame :
         {FrameId::SerumRiskAtTerm, FrameId::SerumRiskAt15To18Weeks, FrameId::NuchalRiskAtTerm,
          FrameId::IntegratedRiskAtTerm, FrameId::NuchalDetails}) {
        EXPECT_FALSE(form.frame(frame).visible) << controlName(frame);
    }
    EXPECT_EQ(caption(L::RiskAfterMorphologyScan), "1/347");
    EXPECT_EQ(caption(L::RoundedRiskAfterMorphologyScan), "347");

    calculate("35", "", "", "", true);
    EXPECT_EQ(caption(L::AgeRiskAtTerm), "1/159");
}

struct GuardCase {
    const char* name;
    const char* age;
    const char* lcc;
    const char* nc;
    std::vector<Message> messages;
    bool ageShown;
    bool ntShown;
};

class GuardTest : public FormTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardTest, RaisesTheRightMessages) {
    const GuardCase& c = GetParam();
    calculate(c.age, c.lcc, c.nc, "");
    EXPECT_EQ(sink.messages, c.messages);
    EXPECT_EQ(!caption(L::AgeRiskAtTerm).empty(), c.ageShown);
    EXPECT_EQ(!caption(L::NuchalRiskAtTerm).empty(), c.ntShown);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, GuardTest,
    ::testing::Values(
        GuardCase{"Age50Accepted", "50", "", "", {}, true, false},
        GuardCase{"AgeAbove50", "50,5", "60", "1,5", {Message::MSG_AGE_MAX}, false, false},
        GuardCase{"AgeEmpty", "", "60", "1,5", {Message::MSG_AGE_ABSENT}, false, false},
        GuardCase{"AgeNotANumber", "38 ans", "", "", {Message::MSG_AGE_ABSENT}, false, false},
        // A negative age is no age; "-0" reads as 0 and is one.
        GuardCase{"AgeNegative", "-7", "60", "1,5", {Message::MSG_AGE_ABSENT}, false, false},
        GuardCase{"AgeNegativeZero", "-0", "", "", {}, true, false},
        GuardCase{"Lcc44", "38", "44", "1,5", {Message::MSG_LCC_HORS_LIMITES}, true, false},
        GuardCase{"Lcc86", "38", "86", "1,5", {Message::MSG_LCC_HORS_LIMITES}, true, false},
        GuardCase{"Lcc45", "38", "45", "1,5", {}, true, true},
        GuardCase{"Lcc85", "38", "85", "1,5", {}, true, true},
        GuardCase{"NcEmpty", "38", "60", "", {Message::MSG_CN_ABSENTE}, true, false},
        GuardCase{"BothEmpty", "38", "", "", {}, true, false},
        GuardCase{"NcNegative", "38", "60", "-1", {Message::MSG_CN_ABSENTE}, true, false},
        GuardCase{
            "NcBeyondAnyMeasurement", "38", "60", "1e6", {Message::MSG_CN_ABSENTE}, true, false},
        GuardCase{"NcHugeLccOut", "38", "90", "1e6", {Message::MSG_LCC_HORS_LIMITES}, true, false},
        // 45 written with an exponent is 45 for the dating too.
        GuardCase{"LccWithAnExponent", "38", "4500000000,0E-8", "1,5", {}, true, true}),
    [](const auto& row) { return std::string(row.param.name); });

// A length written with an exponent, as a spreadsheet writes 60, is dated
// from the same length the median reads: every step uses one length.
TEST_F(FormTest, LccWithAnExponentIsOneLengthForEveryStep) {
    calculate("38", "6,0E+01", "1,5", "");
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(caption(L::GestationalAge), "12,2 S.A.");
    EXPECT_EQ(caption(L::AgeRiskAtGestationalAge), "1/117");
    EXPECT_EQ(caption(L::NuchalMultipleOfMedian), "0,961");
    EXPECT_EQ(caption(L::NuchalRiskAtGestationalAge), "1/580");
    EXPECT_EQ(caption(L::NuchalRiskAtTerm), "1/818");

    calculate("35", "500,0E-1", "4,8", "");  // 50 mm
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(caption(L::GestationalAge), "11,4 S.A.");
    EXPECT_EQ(form.frame(FrameId::AgeRiskAtGestationalAge).caption, "Risque à 11,4 SA");
    EXPECT_EQ(caption(L::AgeRiskAtTerm), "1/347");
    EXPECT_EQ(caption(L::AgeRiskAtGestationalAge), "1/238");
    EXPECT_EQ(caption(L::NuchalMedian), "1,3 mm");
    EXPECT_EQ(caption(L::RelativeRisk), "1,462");
    EXPECT_EQ(caption(L::NuchalRiskAtTerm), "1/2");
    EXPECT_EQ(caption(L::NuchalRiskAtGestationalAge), "1/2");
}

TEST_F(FormTest, LccOutOfRangeClearsTheMedianAndMoM) {
    calculate("38", "60", "1,5", "");
    calculate("38", "86", "1,5", "");
    EXPECT_EQ(caption(L::NuchalMedian), "");
    EXPECT_EQ(caption(L::NuchalMultipleOfMedian), "");
    EXPECT_EQ(caption(L::NuchalRiskAtTerm), "1/818");  // a skipped step keeps earlier results
}

TEST_F(FormTest, MoMBelowTheFloorIsShownAndUsedAs078) {
    calculate("38", "60", "0,5", "");
    EXPECT_EQ(caption(L::NuchalMultipleOfMedian), "0,78");
    EXPECT_EQ(caption(L::LikelihoodRatio), "0,163");
}

TEST_F(FormTest, NtRiskThatRoundsToOneIsShownAsOneInTwo) {
    calculate("50", "60", "4,7", "");  // MoM 3: likelihood ratio above 1000
    EXPECT_EQ(caption(L::NuchalRiskAtTerm), "1/2");
    EXPECT_TRUE(isHigh(L::NuchalRiskAtTerm));
}

struct SerumCase {
    const char* serum;
    bool history;
    const char* atTerm;
    const char* at15To18;
    bool high15To18;
};

class SerumTest : public FormTest, public ::testing::WithParamInterface<SerumCase> {};

TEST_P(SerumTest, ShowsAndColoursTheSerumRisk) {
    const SerumCase& c = GetParam();
    calculate("30", "", "", c.serum, c.history);
    EXPECT_EQ(caption(L::SerumRiskAtTerm), c.atTerm);
    EXPECT_EQ(caption(L::SerumRiskAt15To18Weeks), c.at15To18);
    EXPECT_EQ(isHigh(L::SerumRiskAt15To18Weeks), c.high15To18);
    EXPECT_EQ(form.frame(FrameId::SerumRiskAt15To18Weeks).visible, *c.at15To18 != '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Values, SerumTest,
    ::testing::Values(SerumCase{"150", false, "1/190", "1/150", true},  // 190.5 to the even 190
                      SerumCase{"200", false, "1/254", "1/200", true},
                      SerumCase{"201", false, "1/255", "1/201", false},
                      SerumCase{"199,5", false, "1/253", "1/200", true},  // stored value decides
                      SerumCase{"200,5", false, "1/255", "1/200", false},
                      // refused as no serum risk: a risk cannot exceed certainty
                      SerumCase{"0", true, "", "", false}, SerumCase{"0", false, "", "", false},
                      SerumCase{"-5", false, "", "", false}, SerumCase{"0,5", false, "", "", false},
                      SerumCase{"1e300", false, "", "", false},
                      SerumCase{"1", true, "1/1", "1/1", true},
                      // the laboratory's own way of writing it
                      SerumCase{"1/250", false, "1/318", "1/250", false},
                      SerumCase{" 1 / 199,5 ", false, "1/253", "1/200", true},
                      SerumCase{"1/250", true, "1/172", "1/135", true},
                      SerumCase{"1/1/250", false, "", "", false},
                      SerumCase{"1/", false, "", "", false}, SerumCase{"1/0", false, "", "", false},
                      SerumCase{"11/250", false, "", "", false}));

TEST_F(FormTest, SerumWrittenOneInNIsIntegratedAndStoredAsItsN) {
    calculate("38", "60", "1,5", "1/250");
    EXPECT_EQ(caption(L::IntegratedRiskAt15To18Weeks), "1/1239");
    EXPECT_EQ(caption(L::IntegratedRiskAtTerm), "1/1573");
    EXPECT_EQ(form.riskCase().serumRiskAt15To18Weeks.text(), "250");
    EXPECT_FALSE(form.serumUnreadable());
    type(TextBoxId::SerumRisk, "1:250");
    EXPECT_TRUE(form.serumUnreadable());
    type(TextBoxId::SerumRisk, "");
    EXPECT_FALSE(form.serumUnreadable());  // nothing typed is nothing to read
}

// Two values can share a caption: the second calculation leaves "1/200" as
// it was, yet the colour must follow the value it now stands for.
TEST_F(FormTest, TheColourFollowsTheValueWhenTheCaptionStaysTheSame) {
    struct Row {
        const char* first;
        const char* second;
        bool high;
    };
    for (const Row& row : {Row{"200,5", "199,5", true}, Row{"199,5", "200,5", false}}) {
        form.newPatient();
        calculate("30", "", "", row.first);
        calculate("30", "", "", row.second);
        EXPECT_EQ(caption(L::SerumRiskAt15To18Weeks), "1/200");
        EXPECT_EQ(isHigh(L::SerumRiskAt15To18Weeks), row.high)
            << row.first << " then " << row.second;
    }
}

TEST_F(FormTest, AgeMissingStillIntegratesFromStoredValues) {
    calculate("38", "", "", "250");    // serum stored
    calculate("38", "60", "1,5", "");  // MoM shown, no serum text: no integration
    EXPECT_EQ(caption(L::IntegratedRiskAt15To18Weeks), "");
    calculate("", "60", "1,5", "250");  // age missing: steps E and F only
    EXPECT_EQ(sink.messages.back(), Message::MSG_AGE_ABSENT);
    EXPECT_EQ(caption(L::IntegratedRiskAt15To18Weeks), "1/1239");
    EXPECT_EQ(caption(L::IntegratedRiskAtTerm), "1/1573");
    EXPECT_EQ(caption(L::RiskAfterMorphologyScan), "1/1573");
}

TEST_F(FormTest, NoStoredSerumRiskMeansNoIntegratedRisk) {
    calculate("38", "60", "1,5", "");
    calculate("", "60", "1,5", "250");  // the serum was never computed for this patient
    EXPECT_EQ(caption(L::IntegratedRiskAt15To18Weeks), "");
    EXPECT_FALSE(form.frame(FrameId::IntegratedRiskAt15To18Weeks).visible);
}

TEST_F(FormTest, NewPatientNeverInheritsTheSerumRisk) {
    calculate("38", "", "", "250");
    form.newPatient();
    calculate("38", "60", "1,5", "");
    calculate("", "60", "1,5", "400");
    EXPECT_EQ(caption(L::IntegratedRiskAt15To18Weeks), "");
}

TEST_F(FormTest, InvalidLccClearsTheGestationalAgeSoLblAgeEmpties) {
    type(TextBoxId::CrownRumpLength, "60");
    EXPECT_EQ(caption(L::GestationalAge), "12,2 S.A.");
    type(TextBoxId::CrownRumpLength, "90");
    EXPECT_EQ(caption(L::GestationalAge), "");
    EXPECT_TRUE(form.riskCase().gestationalAge.isEmpty());
    EXPECT_TRUE(form.riskCase().datedGestationalAge.isEmpty());
    type(TextBoxId::NuchalTranslucency, "");
    type(TextBoxId::MaternalAge, "45");
    form.calculate();
    EXPECT_EQ(caption(L::AgeRiskAtGestationalAge), "");
    type(TextBoxId::CrownRumpLength, "60");
    EXPECT_EQ(form.riskCase().gestationalAge.text(), "12,2");
}

TEST_F(FormTest, EmptiedResultKeepsTheStyleOfItsStoredValue) {
    calculate("45", "60", "", "");
    EXPECT_EQ(caption(L::AgeRiskAtGestationalAge), "1/17");
    EXPECT_TRUE(isHigh(L::AgeRiskAtGestationalAge));
    calculate("45", "", "", "");
    EXPECT_EQ(caption(L::AgeRiskAtGestationalAge), "");
    EXPECT_TRUE(isHigh(L::AgeRiskAtGestationalAge));
}

TEST_F(FormTest, HistoryBoxAloneRecomputesNothing) {
    calculate("38", "", "", "");
    form.setHistoryBox(1);
    EXPECT_EQ(caption(L::AgeRiskAtTerm), "1/165");
    form.calculate();
    EXPECT_EQ(caption(L::AgeRiskAtTerm), "1/106");
}

}  // namespace
}  // namespace orvane::testing
