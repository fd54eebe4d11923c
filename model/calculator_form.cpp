#include "model/calculator_form.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "model/formulas.h"
#include "model/input_limits.h"
#include "model/numbers.h"
#include "model/serum_figure.h"
#include "texts/captions.h"

namespace orvane {

namespace {

// The field of the case each result label shows.
constexpr CaseValue RiskCase::*resultField(LabelId id) {
    switch (id) {
        case LabelId::AgeRiskAtGestationalAge:
            return &RiskCase::ageRiskAtGestationalAge;
        case LabelId::AgeRiskAtTerm:
            return &RiskCase::ageRiskAtTerm;
        case LabelId::NuchalRiskAtGestationalAge:
            return &RiskCase::nuchalRiskAtGestationalAge;
        case LabelId::NuchalRiskAtTerm:
            return &RiskCase::nuchalRiskAtTerm;
        case LabelId::SerumRiskAt15To18Weeks:
            return &RiskCase::serumRiskAt15To18Weeks;
        case LabelId::SerumRiskAtTerm:
            return &RiskCase::serumRiskAtTerm;
        case LabelId::IntegratedRiskAt15To18Weeks:
            return &RiskCase::integratedRiskAt15To18Weeks;
        case LabelId::IntegratedRiskAtTerm:
            return &RiskCase::integratedRiskAtTerm;
        case LabelId::RiskAfterMorphologyScan:
            return &RiskCase::riskAfterMorphologyScan;
        default:
            return nullptr;
    }
}

// The same as a table, built at compile time: the colour rule runs at every
// result, and a look-up costs less than a jump through the switch.
constexpr auto kResultFields = [] {
    std::array<CaseValue RiskCase::*, kResultLabelCount> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = resultField(static_cast<LabelId>(i));
    return fields;
}();
static_assert(std::find(kResultFields.begin(), kResultFields.end(), nullptr) == kResultFields.end(),
              "every result label shows a field");

}  // namespace

CalculatorForm::CalculatorForm(Locale locale, MessageSink& messages, TodayFunction today)
    : locale_(locale), messages_(messages), today_(std::move(today)) {
    reload();
}

void CalculatorForm::reload() {
    // The frames whose captions are fixed take them at load; the two
    // gestational-age frames have none until a calculation gives them one.
    static const std::array<std::string_view, kFrameCount> kLoadedCaptions = [] {
        std::array<std::string_view, kFrameCount> captions;
        for (int i = 0; i < kFrameCount; ++i) {
            const auto id = static_cast<FrameId>(i);
            captions[index(id)] = loadedCaption(id);
        }
        return captions;
    }();
    // A fresh record in the place of the old one: no temporary to move from,
    // and default-initialised, each field by its own constructor, rather than
    // value-initialised, which would first zero the whole record. Were the
    // constructor to throw, the record destroyed here would be destroyed
    // again with the window.
    static_assert(std::is_nothrow_default_constructible_v<RiskCase>,
                  "the record is rebuilt in place");
    std::destroy_at(&case_);
    ::new (static_cast<void*>(&case_)) RiskCase;
    // The boxes are emptied in place, keeping the storage of their texts.
    for (std::string& text : texts_) text.clear();
    // A reading is kept only while its text stays: none is left.
    for (BoxReading& reading : boxReadings_) reading.read = false;
    for (LabelState& label : labels_) label.reset();
    // Only a calculation's frame captions changed; the rest show their
    // loaded ones already.
    for (FrameState& frame : frames_) frame.resetShowingLoaded();
    for (std::uint32_t changed = changedFrameCaptions_; changed != 0; changed &= changed - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(changed));
        frames_[i].reset(kLoadedCaptions[i]);
    }
    changedFrameCaptions_ = 0;
    scrollBars_ = {limits::kAgeBar, limits::kLccBar, limits::kNuchalBar, limits::kSerumBar};
    historyBox_ = 0;
    markers_ = {};
    listIndex_ = -1;
    // The global risk carries a value for the letter and is never shown.
    labels_[index(LabelId::RoundedRiskAfterMorphologyScan)].visible = false;
    pictures_.fill(true);
    // The marker list is filled at load with every item unchecked; the
    // window draws its texts from texts::kMarkerTexts.
    resetCase();
}

bool CalculatorForm::markerChecked(int position) const {
    return position >= 0 && position < kMarkerCount && markers_[static_cast<std::size_t>(position)];
}

void CalculatorForm::changeText(TextBoxId box, std::string_view text) {
    texts_[index(box)].assign(text);
    boxReadings_[index(box)].read = false;
    inputsChanged_ = true;
    onTextChanged(box);
}

std::string_view CalculatorForm::boxFigure(TextBoxId box) const {
    // The serum box takes the laboratory's "1/250" as well as its N.
    return box == TextBoxId::SerumRisk ? serumFigure(text(box)) : std::string_view(text(box));
}

void CalculatorForm::storeBoxText(CaseValue& field, TextBoxId box) {
    field.assignText(boxFigure(box), locale_, boxNumber(box));
}

void CalculatorForm::readBox(TextBoxId box) const {
    BoxReading& reading = boxReadings_[index(box)];
    reading.number = LocaleNumber(boxFigure(box), locale_);
    reading.read = true;
}

const std::string& CalculatorForm::todayText() {
    // The date changes at midnight while the window stays open.
    const Date today = today_();
    if (todayText_.empty() || today != todayDate_) {
        todayText_ = formatDate(today, locale_);
        todayDate_ = today;
    }
    return todayText_;
}

char CalculatorForm::keyPress(TextBoxId box, char typed) const {
    const bool takesNumber = box != TextBoxId::BirthDate && box != TextBoxId::ExamDate;
    return takesNumber && typed == '.' ? locale_.decimalSeparator : typed;
}

bool CalculatorForm::dateUnreadable(TextBoxId box) const {
    if (box != TextBoxId::BirthDate && box != TextBoxId::ExamDate) return false;
    const std::string& typed = text(box);
    return !typed.empty() && !parseDate(typed, locale_);
}

bool CalculatorForm::moveScrollBar(ScrollBarId bar, int value) {
    ScrollBarState& state = scrollBars_[index(bar)];
    if (value < state.minimum) value = state.minimum;
    if (value > state.maximum) value = state.maximum;
    if (value == state.value) return false;
    state.value = value;
    // The translucency bar counts tenths of a millimetre.
    const double written = bar == ScrollBarId::NuchalTranslucency ? value / 10.0 : value;
    setText(boxOf(bar), NumberText(written, locale_));
    return true;
}

void CalculatorForm::setHistoryBox(int value) {
    if ((value != 0) != historyChecked()) inputsChanged_ = true;
    historyBox_ = value;
}

void CalculatorForm::onTextChanged(TextBoxId box) {
    // The age follows both dates, so it does not depend on which was typed
    // last. Without a birth date there is nothing to follow: every reset
    // writes today's date with the birth date empty.
    if (box == TextBoxId::BirthDate ||
        (box == TextBoxId::ExamDate && !text(TextBoxId::BirthDate).empty())) {
        ageFromBirthDate();
    }
    if (box == TextBoxId::CrownRumpLength) datingFromLcc();
}

void CalculatorForm::ageFromBirthDate() {
    // Without two readable dates the age cannot be computed; it is left as
    // it was, as for a partly typed birth date.
    const std::optional<Date> birth = parseDate(text(TextBoxId::BirthDate), locale_);
    if (!birth) return;
    const std::optional<Date> exam = parseDate(text(TextBoxId::ExamDate), locale_);
    if (!exam) return;
    const int age = formulas::ageFromBirthDate(*birth, *exam);
    // Born in a later year than the exam: a mistyped date, not an age.
    if (age < 0) return;
    case_.maternalAge = static_cast<double>(age);
    setText(TextBoxId::MaternalAge, NumberChars(age, locale_).view());
}

void CalculatorForm::datingFromLcc() {
    const std::string& lcc = text(TextBoxId::CrownRumpLength);
    storeBoxText(case_.crownRumpLength, TextBoxId::CrownRumpLength);
    const double* const number = boxNumber(TextBoxId::CrownRumpLength);
    if (const std::optional<double> age = formulas::gestationalAgeFromLcc(
            lcc, number ? std::optional<double>(*number) : std::nullopt)) {
        // Every age of the dating reads back from its text as the same
        // double (the tests go through them all): the fields take the text
        // with that reading, and the formulas need not read it again.
        const NumberChars ageText(*age, locale_);
        case_.datedGestationalAge.assignText(ageText.view(), locale_, &*age);
        case_.gestationalAge.assignText(ageText.view(), locale_, &*age);
        composeCaption(LabelId::GestationalAge, [&](ControlText& caption) {
            caption.append(ageText.view()).append(texts::kGestationalAgeSuffix);
        });
    } else {
        case_.datedGestationalAge.clear();
        case_.gestationalAge.clear();
        setCaption(LabelId::GestationalAge, {});
    }
}

template <typename Id>
void CalculatorForm::changeCaption(Id id, std::string_view caption) {
    captionOf(id).assign(caption);
    onCaptionChanged(id);
}
template void CalculatorForm::changeCaption(LabelId, std::string_view);
template void CalculatorForm::changeCaption(FrameId, std::string_view);

void CalculatorForm::applyColourRule(LabelId id) {
    if (!isResultLabel(id)) return;
    const CaseValue* field = &(case_.*kResultFields[index(id)]);
    // The stored value is tested, not the rounded caption: a serum typed as
    // 199,5 shows 1/200 in red, one typed as 200,5 shows 1/200 in the normal style.
    const double* const n = field->numberIn(locale_);
    bool high = n && *n <= limits::kHighRiskLimit;
    // The risk after the scan is flagged only while the age risk at term is shown.
    if (id == LabelId::RiskAfterMorphologyScan)
        high = high && frame(FrameId::AgeRiskAtTerm).visible;
    LabelState& label = labels_[index(id)];
    label.back = high ? kHighRiskBack : kNormalBack;
    label.fore = high ? kHighRiskFore : kNormalFore;
}

void CalculatorForm::refreshColours() {
    for (int i = 0; i < kResultLabelCount; ++i) {
        const auto id = static_cast<LabelId>(i);
        // An empty label keeps the style it has.
        if (!label(id).caption.empty()) applyColourRule(id);
    }
}

void CalculatorForm::setNormalStyle(LabelId id) {
    LabelState& label = labels_[index(id)];
    label.back = kNormalBack;
    label.fore = kNormalFore;
}

void CalculatorForm::resetCase() {
    case_.gestationalAge.clear();
    // Today's date goes in before the birth date is emptied: the age rule reads it.
    setText(TextBoxId::ExamDate, todayText());
    for (CaseValue& factor : case_.markerFactors) factor = 1.0;
    case_.markersCoefficient = 1.0;

    setFrameVisible(FrameId::SerumRiskAtTerm, false);
    setFrameVisible(FrameId::SerumRiskAt15To18Weeks, false);
    setPictureVisible(PictureId::SerumPlaceholder, true);
    setFrameVisible(FrameId::NuchalRiskAtTerm, false);
    setFrameVisible(FrameId::NuchalRiskAtGestationalAge, false);
    setFrameVisible(FrameId::IntegratedRiskAtTerm, false);
    setFrameVisible(FrameId::IntegratedRiskAt15To18Weeks, false);
    setPictureVisible(PictureId::IntegratedPlaceholder, true);
    setFrameVisible(FrameId::AgeRiskAtTerm, false);
    setPictureVisible(PictureId::AgePlaceholder, true);
    setFrameVisible(FrameId::AgeRiskAtGestationalAge, false);
    setFrameVisible(FrameId::NuchalDetails, false);
    setPictureVisible(PictureId::NuchalPlaceholder, true);
    setFrameVisible(FrameId::RiskAfterMorphologyScan, false);
    setLabelVisible(LabelId::MarkersCoefficient, false);
    setLabelVisible(LabelId::MarkerExplanation, false);
    setPictureVisible(PictureId::MarkersPlaceholder, true);

    // Each of these that was not empty raises its own change behaviour.
    setCaption(LabelId::RoundedRiskAfterMorphologyScan, {});
    setCaption(LabelId::AgeRiskAtGestationalAge, {});
    setCaption(LabelId::GestationalAge, {});
    setText(TextBoxId::MaternalAge, {});
    for (LabelId id :
         {LabelId::AgeRiskAtTerm, LabelId::NuchalMedian, LabelId::NuchalMultipleOfMedian,
          LabelId::LikelihoodRatio, LabelId::NuchalRiskAtGestationalAge, LabelId::NuchalRiskAtTerm,
          LabelId::IntegratedRiskAt15To18Weeks, LabelId::IntegratedRiskAtTerm,
          LabelId::SerumRiskAt15To18Weeks, LabelId::SerumRiskAtTerm, LabelId::RelativeRisk,
          LabelId::RiskAfterMorphologyScan}) {
        setCaption(id, {});
    }
    setText(TextBoxId::BirthDate, {});
    setText(TextBoxId::CrownRumpLength, {});
    setText(TextBoxId::NuchalTranslucency, {});
    setText(TextBoxId::SerumRisk, {});

    setHistoryBox(0);
    setCaption(FrameId::AgeRiskAtGestationalAge, {});
    setCaption(FrameId::NuchalRiskAtGestationalAge, {});

    // After the captions were emptied: emptying a label runs the colour rule
    // on the value still stored, which may have left it red.
    for (LabelId id : {LabelId::IntegratedRiskAt15To18Weeks, LabelId::IntegratedRiskAtTerm,
                       LabelId::SerumRiskAt15To18Weeks, LabelId::SerumRiskAtTerm,
                       LabelId::AgeRiskAtGestationalAge, LabelId::AgeRiskAtTerm,
                       LabelId::NuchalRiskAtGestationalAge, LabelId::NuchalRiskAtTerm,
                       LabelId::RiskAfterMorphologyScan}) {
        setNormalStyle(id);
    }

    // The integrated risk may be recomputed from the stored serum risk when
    // the age is missing; a new patient must never inherit the previous
    // patient's serum risk that way.
    case_.serumRiskAt15To18Weeks.clear();

    // No result is shown any more, so none can be outdated.
    calculated_ = false;
    inputsChanged_ = false;
}

void CalculatorForm::newPatient() {
    for (int position = 0; position < kMarkerCount; ++position) {
        checkMarker(position, false);
    }
    resetCase();
    // A new patient starts at the top of the list, with no item current.
    listIndex_ = -1;
}

}  // namespace orvane
