// The calculator window's behaviour without a window: load, inputs and
// scroll bars, the birth date, and the reset for a new patient.

#include <gtest/gtest.h>

#include <functional>

#include "form_fixture.h"

namespace orvane::testing {
namespace {

using L = LabelId;

constexpr std::array kResultFrames{
    FrameId::SerumRiskAtTerm,      FrameId::SerumRiskAt15To18Weeks,
    FrameId::NuchalRiskAtTerm,     FrameId::NuchalRiskAtGestationalAge,
    FrameId::IntegratedRiskAtTerm, FrameId::IntegratedRiskAt15To18Weeks,
    FrameId::AgeRiskAtTerm,        FrameId::AgeRiskAtGestationalAge,
    FrameId::NuchalDetails,        FrameId::RiskAfterMorphologyScan};

// What a blank window shows, after the load or a new patient.
void expectBlank(const CalculatorForm& form) {
    for (FrameId frame : kResultFrames)
        EXPECT_FALSE(form.frame(frame).visible) << controlName(frame);
    for (int i = 0; i < kPictureCount; ++i) EXPECT_TRUE(form.pictureVisible(PictureId(i)));
    for (int i = 0; i < kLabelCount; ++i) {
        const LabelState& label = form.label(LabelId(i));
        // The coefficient and the explanation keep their text, hidden.
        if (LabelId(i) != L::MarkersCoefficient && LabelId(i) != L::MarkerExplanation) {
            EXPECT_EQ(label.caption, "") << controlName(LabelId(i));
        }
        if (isResultLabel(LabelId(i))) {
            EXPECT_EQ(label.back, kNormalBack) << controlName(LabelId(i));
            EXPECT_EQ(label.fore, kNormalFore) << controlName(LabelId(i));
        }
    }
    EXPECT_FALSE(form.label(L::MarkersCoefficient).visible);
    EXPECT_FALSE(form.label(L::MarkerExplanation).visible);
    EXPECT_FALSE(form.label(L::RoundedRiskAfterMorphologyScan).visible);
    for (TextBoxId box : {TextBoxId::BirthDate, TextBoxId::MaternalAge, TextBoxId::CrownRumpLength,
                          TextBoxId::NuchalTranslucency, TextBoxId::SerumRisk}) {
        EXPECT_EQ(form.text(box), "") << controlName(box);
    }
    EXPECT_EQ(form.text(TextBoxId::ExamDate), "13/12/2026");
    EXPECT_EQ(form.historyBox(), 0);
    EXPECT_EQ(form.frame(FrameId::NuchalRiskAtGestationalAge).caption, "");
    EXPECT_EQ(form.frame(FrameId::AgeRiskAtGestationalAge).caption, "");
    EXPECT_TRUE(form.riskCase().gestationalAge.isEmpty());
    for (const CaseValue& factor : form.riskCase().markerFactors) EXPECT_EQ(factor.number(), 1.0);
    EXPECT_EQ(form.riskCase().markersCoefficient.number(), 1.0);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(form.markerChecked(i));
}

TEST_F(FormTest, LoadsBlankWithStoredScrollBarPositions) {
    expectBlank(form);
    EXPECT_EQ(form.scrollBar(ScrollBarId::MaternalAge).value, 30);
    EXPECT_EQ(form.scrollBar(ScrollBarId::CrownRumpLength).value, 53);
    EXPECT_EQ(form.scrollBar(ScrollBarId::NuchalTranslucency).value, 15);
    EXPECT_EQ(form.scrollBar(ScrollBarId::SerumRisk).value, 1000);
    EXPECT_EQ(form.frame(FrameId::AgeRiskAtTerm).caption, "Risque à Terme");
    EXPECT_EQ(form.frame(FrameId::SerumRiskAt15To18Weeks).caption, "Risque à 15 - 18 SA");
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(FormTest, NewPatientLeavesABlankWindowAndTheScrollBarsWhereTheyWere) {
    form.moveScrollBar(ScrollBarId::CrownRumpLength, 60);
    type(TextBoxId::ExamDate, "01/01/2020");
    type(TextBoxId::BirthDate, "01/01/1982");
    calculate("45", "60", "1,5", "150", true);
    form.checkMarker(2, true);
    form.clickMarker(2);
    ASSERT_TRUE(isHigh(L::AgeRiskAtTerm));

    form.newPatient();
    expectBlank(form);
    EXPECT_EQ(form.scrollBar(ScrollBarId::CrownRumpLength).value, 60);
    EXPECT_TRUE(
        form.moveScrollBar(ScrollBarId::CrownRumpLength, 61));  // the neighbour of the old place
    EXPECT_EQ(form.text(TextBoxId::CrownRumpLength), "61");
}

TEST_F(FormTest, NewPatientUnchecksEachMarkerBeforeTheReset) {
    // With no marker checked, a new patient is the reset alone, which keeps
    // the stored risk after the scan...
    calculate("38", "60", "1,5", "250");
    form.newPatient();
    EXPECT_NEAR(form.riskCase().riskAfterMorphologyScan.number(), 1573.28, 0.005);
    // ...so with a marker checked, the stored risk loses the marker only
    // because unchecking it first recomputes it.
    calculate("38", "60", "1,5", "250");
    form.checkMarker(2, true);
    ASSERT_NEAR(form.riskCase().riskAfterMorphologyScan.number(), 1048.86, 0.005);
    form.newPatient();
    EXPECT_NEAR(form.riskCase().riskAfterMorphologyScan.number(), 1573.28, 0.005);
    EXPECT_FALSE(form.markerChecked(2));
}

TEST_F(FormTest, ResetPutsTodayBackInTheExamDate) {
    type(TextBoxId::ExamDate, "01/01/2020");
    form.newPatient();
    EXPECT_EQ(form.text(TextBoxId::ExamDate), "13/12/2026");
}

struct ScrollCase {
    ScrollBarId bar;
    int value;
    TextBoxId box;
    const char* written;
};

class ScrollBarTest : public FormTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollBarTest, WritesItsBox) {
    const ScrollCase& c = GetParam();
    EXPECT_TRUE(form.moveScrollBar(c.bar, c.value));
    EXPECT_EQ(form.text(c.box), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, ScrollBarTest,
    ::testing::Values(
        ScrollCase{ScrollBarId::MaternalAge, 31, TextBoxId::MaternalAge, "31"},
        ScrollCase{ScrollBarId::CrownRumpLength, 44, TextBoxId::CrownRumpLength, "44"},
        ScrollCase{ScrollBarId::NuchalTranslucency, 16, TextBoxId::NuchalTranslucency, "1,6"},
        ScrollCase{ScrollBarId::NuchalTranslucency, 20, TextBoxId::NuchalTranslucency, "2"},
        ScrollCase{ScrollBarId::NuchalTranslucency, 0, TextBoxId::NuchalTranslucency, "0"},
        ScrollCase{ScrollBarId::SerumRisk, 10000, TextBoxId::SerumRisk, "10000"}));

TEST_F(FormTest, ScrollBarAtItsBoundWritesNothing) {
    form.moveScrollBar(ScrollBarId::MaternalAge, 60);
    type(TextBoxId::MaternalAge, "38");
    EXPECT_FALSE(form.moveScrollBar(ScrollBarId::MaternalAge, 61));
    EXPECT_EQ(form.text(TextBoxId::MaternalAge), "38");
    EXPECT_EQ(form.scrollBar(ScrollBarId::MaternalAge).value, 60);
}

TEST_F(FormTest, TypingLeavesTheScrollBarWhereItIs) {
    type(TextBoxId::MaternalAge, "42");
    EXPECT_EQ(form.scrollBar(ScrollBarId::MaternalAge).value, 30);
    form.moveScrollBar(ScrollBarId::MaternalAge, 31);  // overwrites the typed age
    EXPECT_EQ(form.text(TextBoxId::MaternalAge), "31");
}

TEST_F(FormTest, LccScrollBarDatesThePregnancy) {
    form.moveScrollBar(ScrollBarId::CrownRumpLength, 60);
    EXPECT_EQ(caption(L::GestationalAge), "12,2 S.A.");
    EXPECT_EQ(form.riskCase().gestationalAge.text(), "12,2");
    form.moveScrollBar(ScrollBarId::CrownRumpLength, 85);
    EXPECT_EQ(caption(L::GestationalAge), "14 S.A.");
}

// The keypad's decimal key types a full stop even on a French keyboard:
// every box that takes a number turns it into the decimal comma, so that
// "60.5" typed in the LCC reads as 60,5 rather than as no number at all.
TEST_F(FormTest, FullStopTypedInANumberBoxBecomesTheDecimalComma) {
    struct Row {
        TextBoxId box;
        char typedFullStop;
    };
    for (const Row& row : {Row{TextBoxId::MaternalAge, ','}, Row{TextBoxId::CrownRumpLength, ','},
                           Row{TextBoxId::NuchalTranslucency, ','}, Row{TextBoxId::SerumRisk, ','},
                           Row{TextBoxId::BirthDate, '.'}, Row{TextBoxId::ExamDate, '.'}}) {
        EXPECT_EQ(form.keyPress(row.box, '.'), row.typedFullStop) << controlName(row.box);
        EXPECT_EQ(form.keyPress(row.box, '5'), '5') << controlName(row.box);
        EXPECT_EQ(form.keyPress(row.box, ','), ',') << controlName(row.box);
    }
}

TEST_F(FormTest, BirthDateGivesTheAgeInCalendarYears) {
    type(TextBoxId::ExamDate, "01/01/2007");
    type(TextBoxId::BirthDate, "31/12/1970");
    EXPECT_EQ(form.text(TextBoxId::MaternalAge), "37");
    EXPECT_EQ(form.riskCase().maternalAge.number(), 37.0);
}

TEST_F(FormTest, AgeIsLeftAloneWithoutTwoReadableDates) {
    type(TextBoxId::MaternalAge, "40");
    type(TextBoxId::BirthDate, "31/12/19");  // still being typed
    EXPECT_EQ(form.text(TextBoxId::MaternalAge), "40");
    type(TextBoxId::ExamDate, "");
    type(TextBoxId::BirthDate, "31/12/1970");  // no exam date to count from
    EXPECT_EQ(form.text(TextBoxId::MaternalAge), "40");
}

// A birth date that is no day of the calendar gives no age at all, rather
// than the age of a neighbouring day.
TEST_F(FormTest, BirthDateThatIsNoDayLeavesTheAgeAsItWas) {
    type(TextBoxId::MaternalAge, "40");
    for (const char* birth :
         {"31/02/1990", "29/02/1990", "00/00/1990", "16/04", "", "abc", "seize avril 1990"}) {
        type(TextBoxId::BirthDate, birth);
        EXPECT_EQ(form.text(TextBoxId::MaternalAge), "40") << birth;
        EXPECT_TRUE(form.riskCase().maternalAge.isEmpty()) << birth;  // nothing taken from it
    }
}

TEST_F(FormTest, BirthAfterTheExamYearLeavesTheAgeAsItWas) {
    type(TextBoxId::MaternalAge, "40");
    type(TextBoxId::ExamDate, "01/03/2001");
    type(TextBoxId::BirthDate, "12/05/2008");
    EXPECT_EQ(form.text(TextBoxId::MaternalAge), "40");
    type(TextBoxId::BirthDate, "12/05/2001");  // born in the exam's year: 0 is an age
    EXPECT_EQ(form.text(TextBoxId::MaternalAge), "0");
}

// The age follows both dates: whichever is typed last, the same two dates
// give the same age.
TEST_F(FormTest, TheAgeFollowsBothDatesWhicheverIsTypedLast) {
    type(TextBoxId::BirthDate, "15/06/1980");
    EXPECT_EQ(form.text(TextBoxId::MaternalAge), "46");
    type(TextBoxId::ExamDate, "15/06/2000");
    EXPECT_EQ(form.text(TextBoxId::MaternalAge), "20");
    EXPECT_EQ(form.riskCase().maternalAge.number(), 20.0);
    type(TextBoxId::BirthDate, "15/06/1981");
    EXPECT_EQ(form.text(TextBoxId::MaternalAge), "19");
}

// A date that is not one leaves the age as it is, and its box says so; an
// empty box is not yet typed, and says nothing.
TEST_F(FormTest, AnUnreadableDateLeavesTheAgeAndIsFlagged) {
    type(TextBoxId::BirthDate, "15/06/1980");
    struct Row {
        TextBoxId box;
        const char* text;
        bool flagged;
    };
    for (const Row& row :
         {Row{TextBoxId::ExamDate, "15/06/20", true}, Row{TextBoxId::ExamDate, "31/02/2026", true},
          Row{TextBoxId::ExamDate, "", false}, Row{TextBoxId::BirthDate, "15/06/19", true},
          Row{TextBoxId::BirthDate, "", false}}) {
        type(row.box, row.text);
        EXPECT_EQ(form.text(TextBoxId::MaternalAge), "46") << row.text;
        EXPECT_EQ(form.dateUnreadable(row.box), row.flagged) << row.text;
        type(TextBoxId::ExamDate, "13/12/2026");
        type(TextBoxId::BirthDate, "15/06/1980");
        EXPECT_FALSE(form.dateUnreadable(TextBoxId::ExamDate));
        EXPECT_FALSE(form.dateUnreadable(TextBoxId::BirthDate));
    }
    type(TextBoxId::MaternalAge, "abc");  // only the date boxes are read as dates
    EXPECT_FALSE(form.dateUnreadable(TextBoxId::MaternalAge));
}

// Once a box or the history box changed after "Calcule", the results shown
// belong to other figures until the next calculation or a new patient.
TEST_F(FormTest, ResultsAreOutdatedByAnyInputChangedAfterTheCalculation) {
    struct Row {
        const char* change;
        std::function<void(CalculatorForm&)> apply;
        bool outdates;
    };
    const Row rows[]{
        {"age typed", [](CalculatorForm& f) { f.setText(TextBoxId::MaternalAge, "25"); }, true},
        {"NT typed", [](CalculatorForm& f) { f.setText(TextBoxId::NuchalTranslucency, "3"); },
         true},
        {"exam date", [](CalculatorForm& f) { f.setText(TextBoxId::ExamDate, "01/01/2027"); },
         true},
        {"LCC bar", [](CalculatorForm& f) { f.moveScrollBar(ScrollBarId::CrownRumpLength, 70); },
         true},
        {"history", [](CalculatorForm& f) { f.setHistoryBox(1); }, true},
        // The risk after the scan follows a marker at once: nothing is outdated.
        {"marker", [](CalculatorForm& f) { f.checkMarker(2, true); }, false},
        {"same text again", [](CalculatorForm& f) { f.setText(TextBoxId::MaternalAge, "38"); },
         false},
        {"bar at its bound",
         [](CalculatorForm& f) { f.moveScrollBar(ScrollBarId::MaternalAge, 30); }, false},
        {"marker clicked", [](CalculatorForm& f) { f.clickMarker(3); }, false},
        {"unchecked marker unchecked", [](CalculatorForm& f) { f.checkMarker(4, false); }, false},
    };
    for (const Row& row : rows) {
        form.newPatient();
        EXPECT_FALSE(form.resultsOutdated()) << "nothing calculated yet";
        calculate("38", "60", "1,5", "250");
        EXPECT_FALSE(form.resultsOutdated()) << row.change;
        row.apply(form);
        EXPECT_EQ(form.resultsOutdated(), row.outdates) << row.change;
        form.calculate();
        EXPECT_FALSE(form.resultsOutdated()) << row.change;
        row.apply(form);
        form.newPatient();
        EXPECT_FALSE(form.resultsOutdated()) << row.change << ", then a new patient";
    }
}

TEST_F(FormTest, ANewPatientLeavesNoCurrentMarker) {
    form.checkMarker(2, true);
    form.clickMarker(5);
    form.newPatient();
    EXPECT_EQ(form.listIndex(), -1);
}

}  // namespace
}  // namespace orvane::testing
