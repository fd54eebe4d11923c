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
        if (case_.AgeGesta.isText()) caption.append(case_.AgeGesta.text());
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
    const double* const s = boxNumber(TextBoxId::TxtRiskSero);
    if (!s || *s < limits::kLowestSerumN || *s > limits::kHighestSerumN) return nullptr;
    return s;
}

bool CalculatorForm::serumUnreadable() const {
    return !text(TextBoxId::TxtRiskSero).empty() && !serumInput();
}

void CalculatorForm::CmdCalcule_Click() {
    if (ageGuard()) {
        ageRisk();
        serumRisk();
        nuchalRisk();
    }
    integratedRisk();
    CALCULE_ECHO();
    refreshColours();
    calculated_ = true;
    inputsChanged_ = false;
}

bool CalculatorForm::ageGuard() {
    // A negative age is no age: it would read as a very low risk. "-0" is 0.
    const double* const age = boxNumber(TextBoxId::TxtAgeMat);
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
    storeBoxText(case_.AgeMat, TextBoxId::TxtAgeMat);
    ODDS_AGETERME();
    setFrameVisible(FrameId::AgeRiskAtTerm, true);
    setPictureVisible(PictureId::ImgAge, false);
    setRiskCaption(LabelId::LblAgeT, case_.RiskAgeT);

    const double* const ga = case_.AgeGesta.numberIn(locale_);
    if (ga && *ga < limits::kGestationalAgeLimit) {
        RISK_RELATIF();
        case_.OddsRel = case_.OddsTerme.number() / case_.RisqRelatif.number();
        case_.RiskAge = RoundHalfEven(1 + case_.OddsRel.number(), 0);
        setRiskCaption(LabelId::LblAge, case_.RiskAge);
        setFrameVisible(FrameId::AgeRiskAtGestationalAge, true);
        setGestationalAgeFrameCaption(FrameId::AgeRiskAtGestationalAge);
    } else {
        setCaption(LabelId::LblAge, {});
    }
}

void CalculatorForm::serumRisk() {
    const double* const s = serumInput();
    if (!s) return;
    if (historyChecked()) {
        case_.RiskSero = formulas::serumRiskWithHistory(*s);
    } else {
        storeBoxText(case_.RiskSero, TextBoxId::TxtRiskSero);
    }
    case_.RiskSeroT = formulas::kSerumToTerm * case_.RiskSero.numberOr(0.0, locale_);
    setFrameVisible(FrameId::SerumRiskAt15To18Weeks, true);
    setPictureVisible(PictureId::ImgSero, false);
    setRiskCaption(LabelId::LblRiskSero, case_.RiskSero);
    setFrameVisible(FrameId::SerumRiskAtTerm, true);
    setRiskCaption(LabelId::LblRiskSeroT, case_.RiskSeroT);
}

const double* CalculatorForm::nuchalLcc() const {
    const double* const lcc = boxNumber(TextBoxId::TxtLCC);
    if (!lcc || !(*lcc > limits::kLccLowerExclusive && *lcc < limits::kLccUpperExclusive))
        return nullptr;
    // The risk at the gestational age needs one: a length in range whose
    // text could not be dated (its leading number is beyond what the
    // dating counts) is refused like a length out of range, never computed
    // with no age.
    if (!case_.AgeGesta.numberIn(locale_)) return nullptr;
    return lcc;
}

bool CalculatorForm::nuchalInputAcceptable() const {
    // A translucency is a thickness: a negative one is no correct measurement.
    const double* const nc = boxNumber(TextBoxId::TxtNC);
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
    storeBoxText(case_.LCC, TextBoxId::TxtLCC);
    storeBoxText(case_.NC, TextBoxId::TxtNC);
    if (case_.LCC.text().empty() && case_.NC.text().empty()) return;
    if (!nuchalInputAcceptable()) {
        showMessage(Message::MSG_CN_ABSENTE);
        return;
    }
    ODDS_AGETERME();

    const double* const lcc = nuchalLcc();
    if (!lcc) {
        setCaption(LabelId::LblMedCn, {});
        setCaption(LabelId::LblMultMed, {});
        showMessage(Message::MSG_LCC_HORS_LIMITES);
        return;
    }

    case_.MedCn = memo_.medianNt(*lcc);
    const double median = RoundHalfEven(case_.MedCn.number(), 1);
    composeCaption(LabelId::LblMedCn, [&](ControlText& caption) {
        caption.appendNumber(median, locale_).append(texts::kMillimetreSuffix);
    });

    const double nc = case_.NC.numberOr(0.0, locale_);
    case_.MultMed = formulas::multipleOfMedian(nc, case_.MedCn.number());
    setFrameVisible(FrameId::NuchalDetails, true);
    setPictureVisible(PictureId::ImgCN, false);
    setNumberCaption(LabelId::LblMultMed, case_.MultMed.number());

    RISK_RELATIF();
    setNumberCaption(LabelId::LblRisqRelatif, RoundHalfEven(case_.RisqRelatif.number(), 3));

    RAP_VRAIS();
    setNumberCaption(LabelId::LblRapVrai, RoundHalfEven(case_.RapVrai.number(), 3));

    const double odds = case_.OddsTerme.number();
    const double likelihood = case_.RapVrai.number();
    case_.RCNT = formulas::ntRiskAtTerm(odds, likelihood);
    setFrameVisible(FrameId::NuchalRiskAtTerm, true);
    setRiskCaption(LabelId::LblRCNT, case_.RCNT);

    case_.RCN = formulas::ntRiskAtGestationalAge(odds, case_.RisqRelatif.number(), likelihood);
    setFrameVisible(FrameId::NuchalRiskAtGestationalAge, true);
    setRiskCaption(LabelId::LblRCN, case_.RCN);
    setGestationalAgeFrameCaption(FrameId::NuchalRiskAtGestationalAge);
}

void CalculatorForm::integratedRisk() {
    if (!isNumeric(label(LabelId::LblMultMed).caption, locale_) || !serumInput()) return;
    // The serum risk used is the stored one, from this run or an earlier
    // one; with none stored for this patient there is nothing to integrate.
    // The MoM label is only ever written from the stored MoM, but the ratio
    // is computed from the field, so the field itself is what must be there.
    const double* const serum = case_.RiskSero.numberIn(locale_);
    if (!serum || !case_.MultMed.numberIn(locale_)) return;
    const double serumN = *serum;  // before the record changes
    RAP_VRAIS();
    case_.RiskInt = formulas::integratedRisk(serumN, case_.RapVrai.number());
    case_.RiskIntT = formulas::integratedRiskAtTerm(case_.RiskInt.number());
    setFrameVisible(FrameId::IntegratedRiskAt15To18Weeks, true);
    setPictureVisible(PictureId::ImgInt, false);
    setRiskCaption(LabelId::LblRiskInt, case_.RiskInt);
    setFrameVisible(FrameId::IntegratedRiskAtTerm, true);
    setRiskCaption(LabelId::LblRiskIntT, case_.RiskIntT);
}

void CalculatorForm::ODDS_AGETERME() {
    const double age = case_.AgeMat.numberOr(0.0, locale_);
    const formulas::AgeTermRisk risk = memo_.ageTermRisk(age, historyChecked());
    case_.RiskAgeTermP = risk.termProbability;
    case_.RiskAgeT = risk.riskAtTerm;
    case_.OddsTerme = risk.oddsAtTerm;
}

void CalculatorForm::RISK_RELATIF() {
    case_.RisqRelatif = memo_.relativeRisk(case_.AgeGesta.numberOr(0.0, locale_));
}

void CalculatorForm::RAP_VRAIS() {
    case_.RapVrai = memo_.likelihoodRatio(case_.MultMed.numberOr(0.0, locale_));
}

}  // namespace orvane
