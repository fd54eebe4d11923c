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
    setLabelVisible(LabelId::LblSignes, true);
    setPictureVisible(PictureId::ImgEchoMorph, false);
    INFO_SIGNE_ECHO();
}

void CalculatorForm::coefficientUpdate() {
    if (listIndex_ >= 0 && listIndex_ < kMarkerCount) {
        const auto i = static_cast<std::size_t>(listIndex_);
        case_.FacteurSigne[i] = markers_[i] ? kMarkers[i].factor : 1.0;
    }
    std::array<double, kMarkerCount> factors{};
    for (std::size_t i = 0; i < factors.size(); ++i) {
        factors[i] = case_.FacteurSigne[i].numberOr(1.0, locale_);
    }
    const double coefficient = markerCoefficient(factors);
    case_.CoefEcho = coefficient;
    const bool shown = coefficient != 1.0;
    setLabelVisible(LabelId::LblCoef, shown);
    setFrameVisible(FrameId::RiskAfterMorphologyScan, shown);
    if (shown) {
        const double shownCoefficient = RoundHalfEven(coefficient, 2);
        composeCaption(LabelId::LblCoef, [&](ControlText& caption) {
            caption.append(texts::kCoefficientPrefix).appendNumber(shownCoefficient, locale_);
        });
    }
    CALCULE_ECHO();
    // The after-scan risk may keep its caption with another value behind it.
    if (!label(LabelId::LblRiskEcho).caption.empty()) applyColourRule(LabelId::LblRiskEcho);
}

void CalculatorForm::INFO_SIGNE_ECHO() {
    if (listIndex_ < 0 || listIndex_ >= kMarkerCount) return;
    setCaption(LabelId::LblSignes, texts::markerInfo(listIndex_));
}

void CalculatorForm::setRiskEcho(double base) {
    case_.RiskEcho = base / case_.CoefEcho.numberOr(1.0, locale_);
    case_.RGlobal = RoundHalfEven(case_.RiskEcho.number(), 0);
    // Both captions show the same rounded N: it is written once.
    const NumberChars figure(case_.RGlobal.number(), locale_);
    setCaption(LabelId::LblRGlobal, figure.view());
    setRiskCaption(LabelId::LblRiskEcho, figure.view());
}

void CalculatorForm::CALCULE_ECHO() {
    const bool ageT = !label(LabelId::LblAgeT).caption.empty();
    const bool rcnt = !label(LabelId::LblRCNT).caption.empty();
    const bool seroT = !label(LabelId::LblRiskSeroT).caption.empty();
    const bool intT = !label(LabelId::LblRiskIntT).caption.empty();
    const auto value = [this](const CaseValue& field) { return field.numberOr(0.0, locale_); };

    if (!seroT && !rcnt && ageT) setRiskEcho(value(case_.RiskAgeT));
    if (seroT && !rcnt) setRiskEcho(value(case_.RiskSeroT));
    if (!seroT && rcnt) setRiskEcho(value(case_.RCNT));
    if (intT) setRiskEcho(value(case_.RiskIntT));  // the integrated risk overrides the others

    // Never below 1/2; an empty RiskEcho counts as 0 here.
    if (value(case_.RiskEcho) < formulas::kLowestRiskN) {
        case_.RiskEcho = formulas::kLowestRiskN;
        case_.RGlobal = formulas::kLowestRiskN;
        const NumberChars figure(formulas::kLowestRiskN, locale_);
        setCaption(LabelId::LblRGlobal, figure.view());
        setRiskCaption(LabelId::LblRiskEcho, figure.view());
    }
    if (!ageT && !rcnt && !seroT) {
        setCaption(LabelId::LblRiskEcho, {});
        setCaption(LabelId::LblRGlobal, {});
    }
}

}  // namespace orvane
