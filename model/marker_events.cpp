// The marker list: the coefficient of the checked markers and the risk
// after the morphology scan (CALCULE_ECHO), chosen from the best base risk
// the window shows.

#include "model/calculator_form.h"
#include "model/formulas.h"
#include "model/markers.h"
#include "model/numbers.h"
#include "texts/captions.h"
#include "texts/marker_texts.h"

namespace orvane {

void CalculatorForm::checkMarker(int index, bool checked) {
    if (index < 0 || index >= kMarkerCount) return;
    bool& item = markers_[static_cast<std::size_t>(index)];
    if (item == checked) return;
    item = checked;
    listIndex_ = index;  // the item whose box just changed is the current one
    coefficientUpdate();
}

void CalculatorForm::clickMarker(int index) {
    listIndex_ = (index >= 0 && index < kMarkerCount) ? index : listIndex_;
    setLabelVisible(LabelId::MarkerExplanation, true);
    setPictureVisible(PictureId::MarkersPlaceholder, false);
    showMarkerExplanation();
}

void CalculatorForm::coefficientUpdate() {
    if (listIndex_ >= 0 && listIndex_ < kMarkerCount) {
        const auto i = static_cast<std::size_t>(listIndex_);
        case_.markerFactors[i] = markers_[i] ? kMarkers[i].factor : 1.0;
    }
    std::array<double, kMarkerCount> factors{};
    for (std::size_t i = 0; i < factors.size(); ++i) {
        factors[i] = case_.markerFactors[i].numberOr(1.0, locale_);
    }
    const double coefficient = markerCoefficient(factors);
    case_.markersCoefficient = coefficient;
    const bool shown = coefficient != 1.0;
    setLabelVisible(LabelId::MarkersCoefficient, shown);
    setFrameVisible(FrameId::RiskAfterMorphologyScan, shown);
    if (shown) {
        const double shownCoefficient = RoundHalfEven(coefficient, 2);
        composeCaption(LabelId::MarkersCoefficient, [&](ControlText& caption) {
            caption.append(texts::kCoefficientPrefix).appendNumber(shownCoefficient, locale_);
        });
    }
    computeRiskAfterScan();
    // The after-scan risk may keep its caption with another value behind it.
    if (!label(LabelId::RiskAfterMorphologyScan).caption.empty())
        applyColourRule(LabelId::RiskAfterMorphologyScan);
}

void CalculatorForm::showMarkerExplanation() {
    if (listIndex_ < 0 || listIndex_ >= kMarkerCount) return;
    setCaption(LabelId::MarkerExplanation, texts::markerInfo(listIndex_));
}

void CalculatorForm::setRiskAfterScan(double base) {
    case_.riskAfterMorphologyScan = base / case_.markersCoefficient.numberOr(1.0, locale_);
    case_.roundedRiskAfterMorphologyScan = RoundHalfEven(case_.riskAfterMorphologyScan.number(), 0);
    // Both captions show the same rounded N: it is written once.
    const NumberChars figure(case_.roundedRiskAfterMorphologyScan.number(), locale_);
    setCaption(LabelId::RoundedRiskAfterMorphologyScan, figure.view());
    setRiskCaption(LabelId::RiskAfterMorphologyScan, figure.view());
}

void CalculatorForm::computeRiskAfterScan() {
    const bool ageT = !label(LabelId::AgeRiskAtTerm).caption.empty();
    const bool rcnt = !label(LabelId::NuchalRiskAtTerm).caption.empty();
    const bool seroT = !label(LabelId::SerumRiskAtTerm).caption.empty();
    const bool intT = !label(LabelId::IntegratedRiskAtTerm).caption.empty();
    const auto value = [this](const CaseValue& field) { return field.numberOr(0.0, locale_); };

    if (!seroT && !rcnt && ageT) setRiskAfterScan(value(case_.ageRiskAtTerm));
    if (seroT && !rcnt) setRiskAfterScan(value(case_.serumRiskAtTerm));
    if (!seroT && rcnt) setRiskAfterScan(value(case_.nuchalRiskAtTerm));
    if (intT)
        setRiskAfterScan(
            value(case_.integratedRiskAtTerm));  // the integrated risk overrides the others

    // Never below 1/2; an empty RiskEcho counts as 0 here.
    if (value(case_.riskAfterMorphologyScan) < formulas::kLowestRiskN) {
        case_.riskAfterMorphologyScan = formulas::kLowestRiskN;
        case_.roundedRiskAfterMorphologyScan = formulas::kLowestRiskN;
        const NumberChars figure(formulas::kLowestRiskN, locale_);
        setCaption(LabelId::RoundedRiskAfterMorphologyScan, figure.view());
        setRiskCaption(LabelId::RiskAfterMorphologyScan, figure.view());
    }
    if (!ageT && !rcnt && !seroT) {
        setCaption(LabelId::RiskAfterMorphologyScan, {});
        setCaption(LabelId::RoundedRiskAfterMorphologyScan, {});
    }
}

}  // namespace orvane
