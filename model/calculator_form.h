#pragma once

// The calculator window without a window: the presentation model of Form12.
//
// It owns the patient's RiskCase and the state of every control the
// calculation reads or writes. A window (or the command line) forwards the
// user's events to its methods and then draws the state back. One event,
// end to end: the user moves ScrLCC to 60 -> moveScrollBar(ScrLCC, 60)
// writes "60" into TxtLCC -> the text change dates the LCC (12,2) and sets
// the caption of LblAgeGesta -> that caption change copies AgeGestaCalc
// into AgeGesta -> the window redraws TxtLCC and LblAgeGesta.
//
// As in any window, setting a caption to a different text runs that
// control's change behaviour at once, inside the assignment: the colour rule
// for the nine result labels, the gestational-age rule for LblAgeGesta.
// A result field is always stored before its caption is set, because the
// colour rule reads the field. Messages go out through MessageSink and, like
// a modal box, return before the calculation goes on.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/control_text.h"
#include "model/dates.h"
#include "model/form_controls.h"
#include "model/formula_memo.h"
#include "model/locale.h"
#include "model/markers.h"
#include "model/message.h"
#include "model/risk_case.h"

namespace orvane {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows one message and returns when the practitioner has read it.
    virtual void showMessage(Message message) = 0;
};

// Gives today's date; the window passes the system clock, tests a fixed day.
using TodayFunction = std::function<Date()>;

class CalculatorForm {
public:
    // Loads the window: captions, the marker list, then the reset EFFACE.
    CalculatorForm(Locale locale, MessageSink& messages, TodayFunction today);

    // Closes the window and loads it again, as the constructor does: every
    // control and every field of the case as a fresh window has them, which
    // "Nouvelle Patiente" does not promise. Cheaper than a new window for a
    // program that computes one case after another.
    void reload();

    // ---- Events the window forwards ----

    // The text of a box changed, typed, pasted or assigned. Raises the
    // box's change behaviour (the age from TxtDateNaiss, the dating from TxtLCC).
    // The comparison is inline: a reset assigns mostly texts already empty.
    void setText(TextBoxId box, std::string_view text) {
        if (texts_[index(box)] != text) changeText(box, text);
    }

    // A key typed into a box (TxtNC_KeyPress, and the same for every box
    // that takes a number): returns the character to insert. A full stop,
    // which the keypad's decimal key types even on a French keyboard,
    // becomes the locale's decimal separator so that the number stays
    // readable. The date boxes take every key as typed.
    char keyPress(TextBoxId box, char typed) const;

    // The user moved a scroll bar to `value` (clamped to its bounds). Writes
    // the paired box when the value changed; returns whether it did.
    bool moveScrollBar(ScrollBarId bar, int value);

    // Check1, the history box: 0 unchecked, 1 checked (any other non-zero
    // state counts as checked). Changing it alone recomputes nothing.
    void setHistoryBox(int value);

    // "Calcule" (CmdCalcule_Click): the calculation sequence.
    void calculate();
    // An item of List1 was checked or unchecked; does nothing when the item
    // already has that state.
    void checkMarker(int index, bool checked);
    void clickMarker(int index);
    // "Nouvelle Patiente" (CmdEfface_Click): unchecks the markers one by
    // one, then resets the case (EFFACE).
    void newPatient();

    // ---- State ----

    const Locale& locale() const { return locale_; }
    const RiskCase& riskCase() const { return case_; }
    const std::string& text(TextBoxId box) const { return texts_[index(box)]; }
    const LabelState& label(LabelId id) const { return labels_[index(id)]; }
    const FrameState& frame(FrameId id) const { return frames_[index(id)]; }
    bool pictureVisible(PictureId id) const { return pictures_[index(id)]; }
    const ScrollBarState& scrollBar(ScrollBarId id) const { return scrollBars_[index(id)]; }
    int historyBox() const { return historyBox_; }
    bool historyChecked() const { return historyBox_ != 0; }
    bool markerChecked(int position) const;
    // Whether the colour rule shows this result label's risk as high.
    bool highRisk(LabelId id) const { return label(id).back == kHighRiskBack; }
    // The list's current item, -1 when there is none.
    int listIndex() const { return listIndex_; }
    // Whether the results shown no longer belong to what is typed: a box or
    // the history box changed since the last "Calcule". A marker does not
    // count: checking one recomputes the risk after the scan at once, so the
    // results shown follow it. False while nothing was calculated for this
    // patient: there are no results then. A letter must never be composed
    // from outdated results.
    bool resultsOutdated() const { return calculated_ && inputsChanged_; }
    // Whether a date box holds text that is not a date, so that the age
    // cannot follow it; an empty box is not yet typed, not wrong.
    bool dateUnreadable(TextBoxId box) const;
    // Whether the serum box holds text that gives no serum risk: not a
    // number, or none in range. The window leaves such a risk out without a
    // word; the command line, which no one watches as it computes, says so.
    bool serumUnreadable() const;
    // The gestational age a frame's caption "Risque à <age> SA" names ("12,2"
    // for Frame12 and Frame8): the age the frame's risk was computed at,
    // which the current AgeGesta need not be once a later run was stopped
    // by a message. Empty when the caption names none (nothing calculated).
    std::string_view gestationalAgeShown(FrameId id) const;

private:
    template <typename Id>
    static std::size_t index(Id id) {
        return static_cast<std::size_t>(id);
    }

    ControlText& captionOf(LabelId id) { return labels_[index(id)].caption; }
    ControlText& captionOf(FrameId id) { return frames_[index(id)].caption; }

    // Captions of labels and frames are copied into the control's own text,
    // whose storage stays. The comparison is inline: most captions a reset
    // sets are already empty.
    template <typename Id>
    void setCaption(Id id, std::string_view caption) {
        if (captionOf(id) != caption) changeCaption(id, caption);
    }
    template <typename Id>
    void changeCaption(Id id, std::string_view caption);
    // Sets the caption that `compose` appends to an empty ControlText, as
    // setCaption would. A control that shows nothing, as every result label
    // does when a case starts, takes it composed in its own room: the new
    // caption differs from the empty one exactly when it is not empty.
    template <typename Id, typename Compose>
    void composeCaption(Id id, Compose compose) {
        ControlText& caption = captionOf(id);
        if (caption.empty()) {
            compose(caption);
            if (!caption.empty()) onCaptionChanged(id);
        } else {
            ControlText composed;
            compose(composed);
            setCaption(id, composed.view());
        }
    }
    void setLabelVisible(LabelId id, bool visible) { labels_[index(id)].visible = visible; }
    void setFrameVisible(FrameId id, bool visible) { frames_[index(id)].visible = visible; }
    void setPictureVisible(PictureId id, bool visible) { pictures_[index(id)] = visible; }
    void showMessage(Message message) { messages_.showMessage(message); }

    void changeText(TextBoxId box, std::string_view text);
    void onTextChanged(TextBoxId box);
    // The number a box holds (LocaleNumber of its text), null for none, read
    // once per text: one calculation reads the same boxes several times,
    // hence the inline look-up of the reading already made. Valid until the
    // box's text changes; a pointer for the reason CaseValue::numberIn gives.
    const double* boxNumber(TextBoxId box) const {
        const BoxReading& reading = boxReadings_[index(box)];
        if (!reading.read) readBox(box);
        return reading.number ? &*reading.number : nullptr;
    }
    // Reads a box's figure and keeps the reading.
    void readBox(TextBoxId box) const;
    // The part of a box's text that is its number: the whole text, but for
    // the serum box, where "1/250" is the laboratory's way of writing 250.
    std::string_view boxFigure(TextBoxId box) const;
    // Stores a box's figure in a field of the case, with its reading.
    void storeBoxText(CaseValue& field, TextBoxId box);
    // Today's date as EFFACE writes it, formatted once per day.
    const std::string& todayText();
    // A caption that changed runs its control's change behaviour. Inline:
    // every result the calculation shows runs it.
    void onCaptionChanged(LabelId id) {
        if (isResultLabel(id)) {
            applyColourRule(id);
        } else if (id == LabelId::GestationalAge) {
            // The formulas use the age the label shows: the dating of the current LCC, or nothing.
            case_.gestationalAge = case_.datedGestationalAge;
        }
    }
    // A frame has no change behaviour: the reload only needs to know which
    // captions to put back.
    void onCaptionChanged(FrameId id) { changedFrameCaptions_ |= 1u << index(id); }
    void applyColourRule(LabelId id);
    // The colour rule again for each result label showing a figure: a
    // caption left unchanged (1/200 from 200,5, then from 199,5) raises no
    // change, yet its colour must follow the value now stored.
    void refreshColours();
    void setNormalStyle(LabelId id);
    void ageFromBirthDate();
    void datingFromLcc();

    // Operations of the window, run only by its own events; the classic
    // name of each follows it.
    void computeLikelihoodRatio();  // RAP_VRAIS
    void computeAgeOddsAtTerm();    // ODDS_AGETERME
    void computeRelativeRisk();     // RISK_RELATIF
    void resetCase();               // EFFACE
    void computeRiskAfterScan();    // CALCULE_ECHO

    // The calculation sequence, in steps.
    bool ageGuard();
    void ageRisk();
    void serumRisk();
    void nuchalRisk();
    void integratedRisk();
    // Sets a label to NumberText's text of `value`.
    void setNumberCaption(LabelId id, double value) {
        composeCaption(id, [&](ControlText& caption) { caption.appendNumber(value, locale_); });
    }
    // Sets a result label to the risk "1/N" of the field holding N.
    void setRiskCaption(LabelId id, const CaseValue& n);
    // The same from the figure of N already written; no caption without a figure.
    void setRiskCaption(LabelId id, std::string_view figure);
    // Sets a frame to "Risque à <AgeGesta> SA".
    void setGestationalAgeFrameCaption(FrameId id);
    // The serum risk typed, null when there is none in range.
    const double* serumInput() const;
    // The LCC typed, null when it cannot be dated for the translucency.
    const double* nuchalLcc() const;
    bool nuchalInputAcceptable() const;

    void coefficientUpdate();
    void showMarkerExplanation();  // INFO_SIGNE_ECHO
    void setRiskAfterScan(double base);

    Locale locale_;
    MessageSink& messages_;
    TodayFunction today_;
    RiskCase case_;

    std::array<std::string, kTextBoxCount> texts_;
    struct BoxReading {
        bool read = false;
        std::optional<double> number;
    };
    mutable std::array<BoxReading, kTextBoxCount> boxReadings_{};
    std::array<LabelState, kLabelCount> labels_;
    std::array<FrameState, kFrameCount> frames_;
    // The frames whose captions differ from the loaded ones, one bit each:
    // the reload puts back only those.
    static_assert(kFrameCount < 32, "one bit for each frame");
    std::uint32_t changedFrameCaptions_ = (1u << kFrameCount) - 1;
    std::array<bool, kPictureCount> pictures_{};
    std::array<ScrollBarState, kScrollBarCount> scrollBars_{};
    int historyBox_ = 0;
    std::array<bool, kMarkerCount> markers_{};
    int listIndex_ = -1;
    bool calculated_ = false;     // "Calcule" ran since the last reset
    bool inputsChanged_ = false;  // an input changed since the last "Calcule"
    // Not state of the window: the last answers of the formulas, which the
    // const checks of the inputs share with the calculation.
    mutable FormulaMemo memo_;
    Date todayDate_{};
    std::string todayText_;  // empty until EFFACE first writes the date
};

}  // namespace orvane
