// The calculation started by "Calcule": age guard, age risk, serum risk,
// nuchal-translucency risk, integrated risk, then the risk after the scan.
// A step that is skipped or stopped by a message leaves the results of
// earlier runs in place; nothing here clears a result that it does not
// recompute.

#include <cmath>

#include "model/calculator_form.h"
#include "model/formulas.h"
#include "model/input_limits.h"
#include "model/numbers.h"
#include "texts/captions.h"

namespace orvane {

void CalculatorForm::setRiskCaption(LabelId id, const CaseValue& n) {
    // Every guard of the calculation keeps N finite; should one ever fail,
    // the risk reads as not computed rather than as "1/0" or "1/inf".
    const double* const value = n.numberIn(locale_);
    if (!value || !std::isfinite(*value)) {
        setCaption(id, {});
        return;
    }
    const double rounded = RoundHalfEven(*value, 0);
    composeCaption(id, [&](ControlText& caption) {
        caption.append(texts::kRiskPrefix).appendNumber(rounded, locale_);
    });
}

void CalculatorForm::setRiskCaption(LabelId id, std::string_view figure) {
    // Only a value that is not finite has no figure.
    if (figure.empty()) {
        setCaption(id, {});
        return;
    }
    composeCaption(
        id, [&](ControlText& caption) { caption.append(texts::kRiskPrefix).append(figure); });
}

void CalculatorForm::setGestationalAgeFrameCaption(FrameId id) {
    composeCaption(id, [this](ControlText& caption) {
        caption.append(texts::kRiskAtAgePrefix);
        if (case_.gestationalAge.isText()) caption.append(case_.gestationalAge.text());
        caption.append(texts::kRiskAtAgeSuffix);
    });
}

std::string_view CalculatorForm::gestationalAgeShown(FrameId id) const {
    std::string_view caption = frame(id).caption.view();
    if (caption.size() < texts::kRiskAtAgePrefix.size() + texts::kRiskAtAgeSuffix.size() ||
        !caption.starts_with(texts::kRiskAtAgePrefix) ||
        !caption.ends_with(texts::kRiskAtAgeSuffix)) {
        return {};
    }
    caption.remove_prefix(texts::kRiskAtAgePrefix.size());
    caption.remove_suffix(texts::kRiskAtAgeSuffix.size());
    return caption;
}

const double* CalculatorForm::serumInput() const {
    const double* const s = boxNumber(TextBoxId::SerumRisk);
    if (!s || *s < limits::kLowestSerumN || *s > limits::kHighestSerumN) return nullptr;
    return s;
}

bool CalculatorForm::serumUnreadable() const {
    return !text(TextBoxId::SerumRisk).empty() && !serumInput();
}

void CalculatorForm::calculate() {
    if (ageGuard()) {
        ageRisk();
        serumRisk();
        nuchalRisk();
    }
    integratedRisk();
    computeRiskAfterScan();
    refreshColours();
    calculated_ = true;
    inputsChanged_ = false;
}

bool CalculatorForm::ageGuard() {
    // A negative age is no age: it would read as a very low risk. "-0" is 0.
    const double* const age = boxNumber(TextBoxId::MaternalAge);
    if (!age || *age < 0) {
        showMessage(Message::MSG_AGE_ABSENT);
        return false;
    }
    if (*age > limits::kMaximumAge) {
        showMessage(Message::MSG_AGE_MAX);
        return false;
    }
    return true;
}

void CalculatorForm::ageRisk() {
    storeBoxText(case_.maternalAge, TextBoxId::MaternalAge);
    computeAgeOddsAtTerm();
    setFrameVisible(FrameId::AgeRiskAtTerm, true);
    setPictureVisible(PictureId::AgePlaceholder, false);
    setRiskCaption(LabelId::AgeRiskAtTerm, case_.ageRiskAtTerm);

    const double* const ga = case_.gestationalAge.numberIn(locale_);
    if (ga && *ga < limits::kGestationalAgeLimit) {
        computeRelativeRisk();
        case_.oddsAtGestationalAge = case_.oddsAtTerm.number() / case_.relativeRisk.number();
        case_.ageRiskAtGestationalAge = RoundHalfEven(1 + case_.oddsAtGestationalAge.number(), 0);
        setRiskCaption(LabelId::AgeRiskAtGestationalAge, case_.ageRiskAtGestationalAge);
        setFrameVisible(FrameId::AgeRiskAtGestationalAge, true);
        setGestationalAgeFrameCaption(FrameId::AgeRiskAtGestationalAge);
    } else {
        setCaption(LabelId::AgeRiskAtGestationalAge, {});
    }
}

void CalculatorForm::serumRisk() {
    const double* const s = serumInput();
    if (!s) return;
    if (historyChecked()) {
        case_.serumRiskAt15To18Weeks = formulas::serumRiskWithHistory(*s);
    } else {
        storeBoxText(case_.serumRiskAt15To18Weeks, TextBoxId::SerumRisk);
    }
    case_.serumRiskAtTerm =
        formulas::kSerumToTerm * case_.serumRiskAt15To18Weeks.numberOr(0.0, locale_);
    setFrameVisible(FrameId::SerumRiskAt15To18Weeks, true);
    setPictureVisible(PictureId::SerumPlaceholder, false);
    setRiskCaption(LabelId::SerumRiskAt15To18Weeks, case_.serumRiskAt15To18Weeks);
    setFrameVisible(FrameId::SerumRiskAtTerm, true);
    setRiskCaption(LabelId::SerumRiskAtTerm, case_.serumRiskAtTerm);
}

const double* CalculatorForm::nuchalLcc() const {
    const double* const lcc = boxNumber(TextBoxId::CrownRumpLength);
    if (!lcc || !(*lcc > limits::kLccLowerExclusive && *lcc < limits::kLccUpperExclusive))
        return nullptr;
    // The risk at the gestational age needs one: a length in range whose
    // text could not be dated (its leading number is beyond what the
    // dating counts) is refused like a length out of range, never computed
    // with no age.
    if (!case_.gestationalAge.numberIn(locale_)) return nullptr;
    return lcc;
}

bool CalculatorForm::nuchalInputAcceptable() const {
    // A translucency is a thickness: a negative one is no correct measurement.
    const double* const nc = boxNumber(TextBoxId::NuchalTranslucency);
    if (!nc || *nc < 0) return false;
    // Far beyond any measurement (about 145,000 times the median) the
    // likelihood ratio overflows; such a value is refused like any other
    // incorrect measurement rather than shown as an infinite ratio.
    if (const double* const lcc = nuchalLcc()) {
        const double mom = formulas::multipleOfMedian(*nc, memo_.medianNt(*lcc));
        if (!std::isfinite(memo_.likelihoodRatio(mom))) return false;
    }
    return true;
}

void CalculatorForm::nuchalRisk() {
    storeBoxText(case_.crownRumpLength, TextBoxId::CrownRumpLength);
    storeBoxText(case_.nuchalTranslucency, TextBoxId::NuchalTranslucency);
    if (case_.crownRumpLength.text().empty() && case_.nuchalTranslucency.text().empty()) return;
    if (!nuchalInputAcceptable()) {
        showMessage(Message::MSG_CN_ABSENTE);
        return;
    }
    computeAgeOddsAtTerm();

    const double* const lcc = nuchalLcc();
    if (!lcc) {
        setCaption(LabelId::NuchalMedian, {});
        setCaption(LabelId::NuchalMultipleOfMedian, {});
        showMessage(Message::MSG_LCC_HORS_LIMITES);
        return;
    }

    case_.nuchalMedian = memo_.medianNt(*lcc);
    const double median = RoundHalfEven(case_.nuchalMedian.number(), 1);
    composeCaption(LabelId::NuchalMedian, [&](ControlText& caption) {
        caption.appendNumber(median, locale_).append(texts::kMillimetreSuffix);
    });

    const double nc = case_.nuchalTranslucency.numberOr(0.0, locale_);
    case_.nuchalMultipleOfMedian = formulas::multipleOfMedian(nc, case_.nuchalMedian.number());
    setFrameVisible(FrameId::NuchalDetails, true);
    setPictureVisible(PictureId::NuchalPlaceholder, false);
    setNumberCaption(LabelId::NuchalMultipleOfMedian, case_.nuchalMultipleOfMedian.number());

    computeRelativeRisk();
    setNumberCaption(LabelId::RelativeRisk, RoundHalfEven(case_.relativeRisk.number(), 3));

    computeLikelihoodRatio();
    setNumberCaption(LabelId::LikelihoodRatio, RoundHalfEven(case_.likelihoodRatio.number(), 3));

    const double odds = case_.oddsAtTerm.number();
    const double likelihood = case_.likelihoodRatio.number();
    case_.nuchalRiskAtTerm = formulas::ntRiskAtTerm(odds, likelihood);
    setFrameVisible(FrameId::NuchalRiskAtTerm, true);
    setRiskCaption(LabelId::NuchalRiskAtTerm, case_.nuchalRiskAtTerm);

    case_.nuchalRiskAtGestationalAge =
        formulas::ntRiskAtGestationalAge(odds, case_.relativeRisk.number(), likelihood);
    setFrameVisible(FrameId::NuchalRiskAtGestationalAge, true);
    setRiskCaption(LabelId::NuchalRiskAtGestationalAge, case_.nuchalRiskAtGestationalAge);
    setGestationalAgeFrameCaption(FrameId::NuchalRiskAtGestationalAge);
}

void CalculatorForm::integratedRisk() {
    if (!isNumeric(label(LabelId::NuchalMultipleOfMedian).caption, locale_) || !serumInput())
        return;
    // The serum risk used is the stored one, from this run or an earlier
    // one; with none stored for this patient there is nothing to integrate.
    // The MoM label is only ever written from the stored MoM, but the ratio
    // is computed from the field, so the field itself is what must be there.
    const double* const serum = case_.serumRiskAt15To18Weeks.numberIn(locale_);
    if (!serum || !case_.nuchalMultipleOfMedian.numberIn(locale_)) return;
    const double serumN = *serum;  // before the record changes
    computeLikelihoodRatio();
    case_.integratedRiskAt15To18Weeks =
        formulas::integratedRisk(serumN, case_.likelihoodRatio.number());
    case_.integratedRiskAtTerm =
        formulas::integratedRiskAtTerm(case_.integratedRiskAt15To18Weeks.number());
    setFrameVisible(FrameId::IntegratedRiskAt15To18Weeks, true);
    setPictureVisible(PictureId::IntegratedPlaceholder, false);
    setRiskCaption(LabelId::IntegratedRiskAt15To18Weeks, case_.integratedRiskAt15To18Weeks);
    setFrameVisible(FrameId::IntegratedRiskAtTerm, true);
    setRiskCaption(LabelId::IntegratedRiskAtTerm, case_.integratedRiskAtTerm);
}

void CalculatorForm::computeAgeOddsAtTerm() {
    const double age = case_.maternalAge.numberOr(0.0, locale_);
    const formulas::AgeTermRisk risk = memo_.ageTermRisk(age, historyChecked());
    case_.ageProbabilityAtTerm = risk.termProbability;
    case_.ageRiskAtTerm = risk.riskAtTerm;
    case_.oddsAtTerm = risk.oddsAtTerm;
}

void CalculatorForm::computeRelativeRisk() {
    case_.relativeRisk = memo_.relativeRisk(case_.gestationalAge.numberOr(0.0, locale_));
}

void CalculatorForm::computeLikelihoodRatio() {
    case_.likelihoodRatio =
        memo_.likelihoodRatio(case_.nuchalMultipleOfMedian.numberOr(0.0, locale_));
}

}  // namespace orvane
