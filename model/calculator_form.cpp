#include "model/calculator_form.h"

#include <utility>

#include "model/formulas.h"
#include "model/input_limits.h"
#include "model/numbers.h"
#include "texts/captions.h"

namespace orvane {

CalculatorForm::CalculatorForm(Locale locale, MessageSink& messages, TodayFunction today)
    : locale_(locale), messages_(messages), today_(std::move(today)) {
    reload();
}

void CalculatorForm::reload() {
    // The frames whose captions are fixed take them at load; the two
    // gestational-age frames have none until a calculation gives them one.
    static const std::array<FrameState, kFrameCount> kLoadedFrames = [] {
        std::array<FrameState, kFrameCount> frames;
        for (int i = 0; i < kFrameCount; ++i) {
            const auto id = static_cast<FrameId>(i);
            frames[index(id)].caption = std::string(loadedCaption(id));
        }
        return frames;
    }();
    case_ = RiskCase{};
    // The boxes are emptied in place, keeping the storage of their texts.
    for (std::string& text : texts_) text.clear();
    for (LabelState& label : labels_) label = LabelState{};
    frames_ = kLoadedFrames;  // copied into the strings already there: no allocation
    scrollBars_ = {limits::kAgeBar, limits::kLccBar, limits::kNuchalBar, limits::kSerumBar};
    historyBox_ = 0;
    markers_ = {};
    listIndex_ = -1;
    labels_[index(LabelId::LblRGlobal)].visible = false;  // carries a value, never shown
    pictures_.fill(true);
    // The marker list is filled at load with every item unchecked; the
    // window draws its texts from texts::kMarkerTexts.
    EFFACE();
}

bool CalculatorForm::markerChecked(int position) const {
    return position >= 0 && position < kMarkerCount && markers_[static_cast<std::size_t>(position)];
}

void CalculatorForm::setText(TextBoxId box, std::string text) {
    std::string& current = texts_[index(box)];
    if (current == text) return;
    current = std::move(text);
    onTextChanged(box);
}

char CalculatorForm::TxtNC_KeyPress(char typed) const {
    return typed == '.' ? locale_.decimalSeparator : typed;
}

bool CalculatorForm::moveScrollBar(ScrollBarId bar, int value) {
    ScrollBarState& state = scrollBars_[index(bar)];
    if (value < state.minimum) value = state.minimum;
    if (value > state.maximum) value = state.maximum;
    if (value == state.value) return false;
    state.value = value;
    // The translucency bar counts tenths of a millimetre.
    const double written = bar == ScrollBarId::ScrCN ? value / 10.0 : value;
    const TextBoxId box = bar == ScrollBarId::ScrAgeMat ? TextBoxId::TxtAgeMat
                          : bar == ScrollBarId::ScrLCC  ? TextBoxId::TxtLCC
                          : bar == ScrollBarId::ScrCN   ? TextBoxId::TxtNC
                                                        : TextBoxId::TxtRiskSero;
    setText(box, NumberText(written, locale_));
    return true;
}

void CalculatorForm::setHistoryBox(int value) { historyBox_ = value; }

void CalculatorForm::onTextChanged(TextBoxId box) {
    if (box == TextBoxId::TxtDateNaiss) ageFromBirthDate();
    if (box == TextBoxId::TxtLCC) datingFromLcc();
}

void CalculatorForm::ageFromBirthDate() {
    // Without a readable exam date the age cannot be computed; it is left
    // as it was, as for a partly typed birth date.
    const std::optional<Date> exam = parseDate(text(TextBoxId::TxtDatEcho), locale_);
    if (!exam) return;
    const std::optional<Date> birth = parseDate(text(TextBoxId::TxtDateNaiss), locale_);
    if (!birth) return;
    const int age = formulas::ageFromBirthDate(*birth, *exam);
    // Born in a later year than the exam: a mistyped date, not an age.
    if (age < 0) return;
    case_.AgeMat = static_cast<double>(age);
    setText(TextBoxId::TxtAgeMat, NumberText(age, locale_));
}

void CalculatorForm::datingFromLcc() {
    const std::string& lcc = text(TextBoxId::TxtLCC);
    case_.LCC = lcc;
    if (const std::optional<double> age = formulas::gestationalAgeFromLcc(lcc, locale_)) {
        std::string ageText = NumberText(*age, locale_);
        case_.AgeGestaCalc = ageText;
        case_.AgeGesta = ageText;
        setCaption(LabelId::LblAgeGesta, ageText.append(texts::kGestationalAgeSuffix));
    } else {
        case_.AgeGestaCalc.clear();
        case_.AgeGesta.clear();
        setCaption(LabelId::LblAgeGesta, {});
    }
}

void CalculatorForm::setCaption(LabelId id, std::string_view caption) {
    std::string& current = labels_[index(id)].caption;
    if (current == caption) return;
    current.assign(caption);
    onCaptionChanged(id);
}

void CalculatorForm::setFrameCaption(FrameId id, std::string_view caption) {
    frames_[index(id)].caption.assign(caption);
}

void CalculatorForm::onCaptionChanged(LabelId id) {
    if (isResultLabel(id)) {
        applyColourRule(id);
    } else if (id == LabelId::LblAgeGesta) {
        // The formulas use the age the label shows: the dating of the current LCC, or nothing.
        case_.AgeGesta = case_.AgeGestaCalc;
    }
}

void CalculatorForm::applyColourRule(LabelId id) {
    const CaseValue* field = nullptr;
    switch (id) {
        case LabelId::LblAge:
            field = &case_.RiskAge;
            break;
        case LabelId::LblAgeT:
            field = &case_.RiskAgeT;
            break;
        case LabelId::LblRCN:
            field = &case_.RCN;
            break;
        case LabelId::LblRCNT:
            field = &case_.RCNT;
            break;
        case LabelId::LblRiskSero:
            field = &case_.RiskSero;
            break;
        case LabelId::LblRiskSeroT:
            field = &case_.RiskSeroT;
            break;
        case LabelId::LblRiskInt:
            field = &case_.RiskInt;
            break;
        case LabelId::LblRiskIntT:
            field = &case_.RiskIntT;
            break;
        case LabelId::LblRiskEcho:
            field = &case_.RiskEcho;
            break;
        default:
            return;
    }
    // The stored value is tested, not the rounded caption: a serum typed as
    // 199,5 shows 1/200 in red, one typed as 200,5 shows 1/200 in the normal style.
    const std::optional<double> n = field->value(locale_);
    bool high = n && *n <= limits::kHighRiskLimit;
    // The risk after the scan is flagged only while the age risk at term is shown.
    if (id == LabelId::LblRiskEcho) high = high && frame(FrameId::AgeRiskAtTerm).visible;
    LabelState& label = labels_[index(id)];
    label.back = high ? kHighRiskBack : kNormalBack;
    label.fore = high ? kHighRiskFore : kNormalFore;
}

void CalculatorForm::setNormalStyle(LabelId id) {
    LabelState& label = labels_[index(id)];
    label.back = kNormalBack;
    label.fore = kNormalFore;
}

void CalculatorForm::EFFACE() {
    case_.AgeGesta.clear();
    // Today's date goes in before the birth date is emptied: the age rule reads it.
    setText(TextBoxId::TxtDatEcho, formatDate(today_(), locale_));
    for (CaseValue& factor : case_.FacteurSigne) factor = 1.0;
    case_.CoefEcho = 1.0;

    setFrameVisible(FrameId::SerumRiskAtTerm, false);
    setFrameVisible(FrameId::SerumRiskAt15To18Weeks, false);
    setPictureVisible(PictureId::ImgSero, true);
    setFrameVisible(FrameId::NuchalRiskAtTerm, false);
    setFrameVisible(FrameId::NuchalRiskAtGestationalAge, false);
    setFrameVisible(FrameId::IntegratedRiskAtTerm, false);
    setFrameVisible(FrameId::IntegratedRiskAt15To18Weeks, false);
    setPictureVisible(PictureId::ImgInt, true);
    setFrameVisible(FrameId::AgeRiskAtTerm, false);
    setPictureVisible(PictureId::ImgAge, true);
    setFrameVisible(FrameId::AgeRiskAtGestationalAge, false);
    setFrameVisible(FrameId::NuchalDetails, false);
    setPictureVisible(PictureId::ImgCN, true);
    setFrameVisible(FrameId::RiskAfterMorphologyScan, false);
    setLabelVisible(LabelId::LblCoef, false);
    setLabelVisible(LabelId::LblSignes, false);
    setPictureVisible(PictureId::ImgEchoMorph, true);

    // Each of these that was not empty raises its own change behaviour.
    setCaption(LabelId::LblRGlobal, {});
    setCaption(LabelId::LblAge, {});
    setCaption(LabelId::LblAgeGesta, {});
    setText(TextBoxId::TxtAgeMat, {});
    for (LabelId id : {LabelId::LblAgeT, LabelId::LblMedCn, LabelId::LblMultMed,
                       LabelId::LblRapVrai, LabelId::LblRCN, LabelId::LblRCNT, LabelId::LblRiskInt,
                       LabelId::LblRiskIntT, LabelId::LblRiskSero, LabelId::LblRiskSeroT,
                       LabelId::LblRisqRelatif, LabelId::LblRiskEcho}) {
        setCaption(id, {});
    }
    setText(TextBoxId::TxtDateNaiss, {});
    setText(TextBoxId::TxtLCC, {});
    setText(TextBoxId::TxtNC, {});
    setText(TextBoxId::TxtRiskSero, {});

    setHistoryBox(0);
    setFrameCaption(FrameId::AgeRiskAtGestationalAge, {});
    setFrameCaption(FrameId::NuchalRiskAtGestationalAge, {});

    // After the captions were emptied: emptying a label runs the colour rule
    // on the value still stored, which may have left it red.
    for (LabelId id : {LabelId::LblRiskInt, LabelId::LblRiskIntT, LabelId::LblRiskSero,
                       LabelId::LblRiskSeroT, LabelId::LblAge, LabelId::LblAgeT, LabelId::LblRCN,
                       LabelId::LblRCNT, LabelId::LblRiskEcho}) {
        setNormalStyle(id);
    }

    // The integrated risk may be recomputed from the stored serum risk when
    // the age is missing; a new patient must never inherit the previous
    // patient's serum risk that way.
    case_.RiskSero.clear();
}

void CalculatorForm::CmdEfface_Click() {
    for (int position = 0; position < kMarkerCount; ++position) {
        checkMarker(position, false);
    }
    EFFACE();
}

}  // namespace orvane
