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
        if (LabelId(i) != L::LblCoef && LabelId(i) != L::LblSignes) {
            EXPECT_EQ(label.caption, "") << controlName(LabelId(i));
        }
        if (isResultLabel(LabelId(i))) {
            EXPECT_EQ(label.back, kNormalBack) << controlName(LabelId(i));
            EXPECT_EQ(label.fore, kNormalFore) << controlName(LabelId(i));
        }
    }
    EXPECT_FALSE(form.label(L::LblCoef).visible);
    EXPECT_FALSE(form.label(L::LblSignes).visible);
    EXPECT_FALSE(form.label(L::LblRGlobal).visible);
    for (TextBoxId box : {TextBoxId::TxtDateNaiss, TextBoxId::TxtAgeMat, TextBoxId::TxtLCC,
                          TextBoxId::TxtNC, TextBoxId::TxtRiskSero}) {
        EXPECT_EQ(form.text(box), "") << controlName(box);
    }
    EXPECT_EQ(form.text(TextBoxId::TxtDatEcho), "13/12/2026");
    EXPECT_EQ(form.historyBox(), 0);
    EXPECT_EQ(form.frame(FrameId::NuchalRiskAtGestationalAge).caption, "");
    EXPECT_EQ(form.frame(FrameId::AgeRiskAtGestationalAge).caption, "");
    EXPECT_TRUE(form.riskCase().AgeGesta.isEmpty());
    for (const CaseValue& factor : form.riskCase().FacteurSigne) EXPECT_EQ(factor.number(), 1.0);
    EXPECT_EQ(form.riskCase().CoefEcho.number(), 1.0);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(form.markerChecked(i));
}

TEST_F(FormTest, LoadsBlankWithStoredScrollBarPositions) {
    expectBlank(form);
    EXPECT_EQ(form.scrollBar(ScrollBarId::ScrAgeMat).value, 30);
    EXPECT_EQ(form.scrollBar(ScrollBarId::ScrLCC).value, 53);
    EXPECT_EQ(form.scrollBar(ScrollBarId::ScrCN).value, 15);
    EXPECT_EQ(form.scrollBar(ScrollBarId::ScrRSero).value, 1000);
    EXPECT_EQ(form.frame(FrameId::AgeRiskAtTerm).caption, "Risque à Terme");
    EXPECT_EQ(form.frame(FrameId::SerumRiskAt15To18Weeks).caption, "Risque à 15 - 18 SA");
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(FormTest, NewPatientLeavesABlankWindowAndTheScrollBarsWhereTheyWere) {
    form.moveScrollBar(ScrollBarId::ScrLCC, 60);
    type(TextBoxId::TxtDatEcho, "01/01/2020");
    type(TextBoxId::TxtDateNaiss, "01/01/1982");
    calculate("45", "60", "1,5", "150", true);
    form.checkMarker(2, true);
    form.clickMarker(2);
    ASSERT_TRUE(isHigh(L::LblAgeT));

    form.CmdEfface_Click();
    expectBlank(form);
    EXPECT_EQ(form.scrollBar(ScrollBarId::ScrLCC).value, 60);
    EXPECT_TRUE(form.moveScrollBar(ScrollBarId::ScrLCC, 61));  // the neighbour of the old place
    EXPECT_EQ(form.text(TextBoxId::TxtLCC), "61");
}

TEST_F(FormTest, NewPatientUnchecksEachMarkerBeforeTheReset) {
    // With no marker checked, a new patient is the reset alone, which keeps
    // the stored risk after the scan...
    calculate("38", "60", "1,5", "250");
    form.CmdEfface_Click();
    EXPECT_NEAR(form.riskCase().RiskEcho.number(), 1573.28, 0.005);
    // ...so with a marker checked, the stored risk loses the marker only
    // because unchecking it first recomputes it.
    calculate("38", "60", "1,5", "250");
    form.checkMarker(2, true);
    ASSERT_NEAR(form.riskCase().RiskEcho.number(), 1048.86, 0.005);
    form.CmdEfface_Click();
    EXPECT_NEAR(form.riskCase().RiskEcho.number(), 1573.28, 0.005);
    EXPECT_FALSE(form.markerChecked(2));
}

TEST_F(FormTest, ResetPutsTodayBackInTheExamDate) {
    type(TextBoxId::TxtDatEcho, "01/01/2020");
    form.CmdEfface_Click();
    EXPECT_EQ(form.text(TextBoxId::TxtDatEcho), "13/12/2026");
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
    ::testing::Values(ScrollCase{ScrollBarId::ScrAgeMat, 31, TextBoxId::TxtAgeMat, "31"},
                      ScrollCase{ScrollBarId::ScrLCC, 44, TextBoxId::TxtLCC, "44"},
                      ScrollCase{ScrollBarId::ScrCN, 16, TextBoxId::TxtNC, "1,6"},
                      ScrollCase{ScrollBarId::ScrCN, 20, TextBoxId::TxtNC, "2"},
                      ScrollCase{ScrollBarId::ScrCN, 0, TextBoxId::TxtNC, "0"},
                      ScrollCase{ScrollBarId::ScrRSero, 10000, TextBoxId::TxtRiskSero, "10000"}));

TEST_F(FormTest, ScrollBarAtItsBoundWritesNothing) {
    form.moveScrollBar(ScrollBarId::ScrAgeMat, 60);
    type(TextBoxId::TxtAgeMat, "38");
    EXPECT_FALSE(form.moveScrollBar(ScrollBarId::ScrAgeMat, 61));
    EXPECT_EQ(form.text(TextBoxId::TxtAgeMat), "38");
    EXPECT_EQ(form.scrollBar(ScrollBarId::ScrAgeMat).value, 60);
}

TEST_F(FormTest, TypingLeavesTheScrollBarWhereItIs) {
    type(TextBoxId::TxtAgeMat, "42");
    EXPECT_EQ(form.scrollBar(ScrollBarId::ScrAgeMat).value, 30);
    form.moveScrollBar(ScrollBarId::ScrAgeMat, 31);  // overwrites the typed age
    EXPECT_EQ(form.text(TextBoxId::TxtAgeMat), "31");
}

TEST_F(FormTest, LccScrollBarDatesThePregnancy) {
    form.moveScrollBar(ScrollBarId::ScrLCC, 60);
    EXPECT_EQ(caption(L::LblAgeGesta), "12,2 S.A.");
    EXPECT_EQ(form.riskCase().AgeGesta.text(), "12,2");
    form.moveScrollBar(ScrollBarId::ScrLCC, 85);
    EXPECT_EQ(caption(L::LblAgeGesta), "14 S.A.");
}

// The keypad's decimal key types a full stop even on a French keyboard:
// every box that takes a number turns it into the decimal comma, so that
// "60.5" typed in the LCC reads as 60,5 rather than as no number at all.
TEST_F(FormTest, FullStopTypedInANumberBoxBecomesTheDecimalComma) {
    struct Row {
        TextBoxId box;
        char typedFullStop;
    };
    for (const Row& row : {Row{TextBoxId::TxtAgeMat, ','}, Row{TextBoxId::TxtLCC, ','},
                           Row{TextBoxId::TxtNC, ','}, Row{TextBoxId::TxtRiskSero, ','},
                           Row{TextBoxId::TxtDateNaiss, '.'}, Row{TextBoxId::TxtDatEcho, '.'}}) {
        EXPECT_EQ(form.keyPress(row.box, '.'), row.typedFullStop) << controlName(row.box);
        EXPECT_EQ(form.keyPress(row.box, '5'), '5') << controlName(row.box);
        EXPECT_EQ(form.keyPress(row.box, ','), ',') << controlName(row.box);
    }
}

TEST_F(FormTest, BirthDateGivesTheAgeInCalendarYears) {
    type(TextBoxId::TxtDatEcho, "01/01/2007");
    type(TextBoxId::TxtDateNaiss, "31/12/1970");
    EXPECT_EQ(form.text(TextBoxId::TxtAgeMat), "37");
    EXPECT_EQ(form.riskCase().AgeMat.number(), 37.0);
}

TEST_F(FormTest, AgeIsLeftAloneWithoutTwoReadableDates) {
    type(TextBoxId::TxtAgeMat, "40");
    type(TextBoxId::TxtDateNaiss, "31/12/19");  // still being typed
    EXPECT_EQ(form.text(TextBoxId::TxtAgeMat), "40");
    type(TextBoxId::TxtDatEcho, "");
    type(TextBoxId::TxtDateNaiss, "31/12/1970");  // no exam date to count from
    EXPECT_EQ(form.text(TextBoxId::TxtAgeMat), "40");
}

// A birth date that is no day of the calendar gives no age at all, rather
// than the age of a neighbouring day.
TEST_F(FormTest, BirthDateThatIsNoDayLeavesTheAgeAsItWas) {
    type(TextBoxId::TxtAgeMat, "40");
    for (const char* birth :
         {"31/02/1990", "29/02/1990", "00/00/1990", "16/04", "", "abc", "seize avril 1990"}) {
        type(TextBoxId::TxtDateNaiss, birth);
        EXPECT_EQ(form.text(TextBoxId::TxtAgeMat), "40") << birth;
        EXPECT_TRUE(form.riskCase().AgeMat.isEmpty()) << birth;  // nothing taken from it
    }
}

TEST_F(FormTest, BirthAfterTheExamYearLeavesTheAgeAsItWas) {
    type(TextBoxId::TxtAgeMat, "40");
    type(TextBoxId::TxtDatEcho, "01/03/2001");
    type(TextBoxId::TxtDateNaiss, "12/05/2008");
    EXPECT_EQ(form.text(TextBoxId::TxtAgeMat), "40");
    type(TextBoxId::TxtDateNaiss, "12/05/2001");  // born in the exam's year: 0 is an age
    EXPECT_EQ(form.text(TextBoxId::TxtAgeMat), "0");
}

// The age follows both dates: whichever is typed last, the same two dates
// give the same age.
TEST_F(FormTest, TheAgeFollowsBothDatesWhicheverIsTypedLast) {
    type(TextBoxId::TxtDateNaiss, "15/06/1980");
    EXPECT_EQ(form.text(TextBoxId::TxtAgeMat), "46");
    type(TextBoxId::TxtDatEcho, "15/06/2000");
    EXPECT_EQ(form.text(TextBoxId::TxtAgeMat), "20");
    EXPECT_EQ(form.riskCase().AgeMat.number(), 20.0);
    type(TextBoxId::TxtDateNaiss, "15/06/1981");
    EXPECT_EQ(form.text(TextBoxId::TxtAgeMat), "19");
}

// A date that is not one leaves the age as it is, and its box says so; an
// empty box is not yet typed, and says nothing.
TEST_F(FormTest, AnUnreadableDateLeavesTheAgeAndIsFlagged) {
    type(TextBoxId::TxtDateNaiss, "15/06/1980");
    struct Row {
        TextBoxId box;
        const char* text;
        bool flagged;
    };
    for (const Row& row :
         {Row{TextBoxId::TxtDatEcho, "15/06/20", true},
          Row{TextBoxId::TxtDatEcho, "31/02/2026", true}, Row{TextBoxId::TxtDatEcho, "", false},
          Row{TextBoxId::TxtDateNaiss, "15/06/19", true},
          Row{TextBoxId::TxtDateNaiss, "", false}}) {
        type(row.box, row.text);
        EXPECT_EQ(form.text(TextBoxId::TxtAgeMat), "46") << row.text;
        EXPECT_EQ(form.dateUnreadable(row.box), row.flagged) << row.text;
        type(TextBoxId::TxtDatEcho, "13/12/2026");
        type(TextBoxId::TxtDateNaiss, "15/06/1980");
        EXPECT_FALSE(form.dateUnreadable(TextBoxId::TxtDatEcho));
        EXPECT_FALSE(form.dateUnreadable(TextBoxId::TxtDateNaiss));
    }
    type(TextBoxId::TxtAgeMat, "abc");  // only the date boxes are read as dates
    EXPECT_FALSE(form.dateUnreadable(TextBoxId::TxtAgeMat));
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
        {"age typed", [](CalculatorForm& f) { f.setText(TextBoxId::TxtAgeMat, "25"); }, true},
        {"NT typed", [](CalculatorForm& f) { f.setText(TextBoxId::TxtNC, "3"); }, true},
        {"exam date", [](CalculatorForm& f) { f.setText(TextBoxId::TxtDatEcho, "01/01/2027"); },
         true},
        {"LCC bar", [](CalculatorForm& f) { f.moveScrollBar(ScrollBarId::ScrLCC, 70); }, true},
        {"history", [](CalculatorForm& f) { f.setHistoryBox(1); }, true},
        // The risk after the scan follows a marker at once: nothing is outdated.
        {"marker", [](CalculatorForm& f) { f.checkMarker(2, true); }, false},
        {"same text again", [](CalculatorForm& f) { f.setText(TextBoxId::TxtAgeMat, "38"); },
         false},
        {"bar at its bound", [](CalculatorForm& f) { f.moveScrollBar(ScrollBarId::ScrAgeMat, 30); },
         false},
        {"marker clicked", [](CalculatorForm& f) { f.clickMarker(3); }, false},
        {"unchecked marker unchecked", [](CalculatorForm& f) { f.checkMarker(4, false); }, false},
    };
    for (const Row& row : rows) {
        form.CmdEfface_Click();
        EXPECT_FALSE(form.resultsOutdated()) << "nothing calculated yet";
        calculate("38", "60", "1,5", "250");
        EXPECT_FALSE(form.resultsOutdated()) << row.change;
        row.apply(form);
        EXPECT_EQ(form.resultsOutdated(), row.outdates) << row.change;
        form.CmdCalcule_Click();
        EXPECT_FALSE(form.resultsOutdated()) << row.change;
        row.apply(form);
        form.CmdEfface_Click();
        EXPECT_FALSE(form.resultsOutdated()) << row.change << ", then a new patient";
    }
}

TEST_F(FormTest, ANewPatientLeavesNoCurrentMarker) {
    form.checkMarker(2, true);
    form.clickMarker(5);
    form.CmdEfface_Click();
    EXPECT_EQ(form.listIndex(), -1);
}

}  // namespace
}  // namespace orvane::testing
