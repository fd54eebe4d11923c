#include "report/letter_inputs.h"

namespace orvane {

LetterInputs letterInputsFrom(const CalculatorForm& form) {
    const auto caption = [&form](LabelId id) { return form.label(id).caption.str(); };
    LetterInputs inputs;
    inputs.locale = form.locale();
    inputs.maternalAge = form.text(TextBoxId::MaternalAge);
    inputs.nuchalTranslucency = form.text(TextBoxId::NuchalTranslucency);
    inputs.crownRumpLength = form.text(TextBoxId::CrownRumpLength);
    inputs.ageRiskAtTerm = caption(LabelId::AgeRiskAtTerm);
    inputs.ageRiskAtGestationalAge = caption(LabelId::AgeRiskAtGestationalAge);
    inputs.nuchalRiskAtTerm = caption(LabelId::NuchalRiskAtTerm);
    inputs.nuchalRiskAtGestationalAge = caption(LabelId::NuchalRiskAtGestationalAge);
    inputs.gestationalAgeOfAgeRisk = form.gestationalAgeShown(FrameId::AgeRiskAtGestationalAge);
    inputs.gestationalAgeOfNuchalRisk =
        form.gestationalAgeShown(FrameId::NuchalRiskAtGestationalAge);
    inputs.serumRiskAtTerm = caption(LabelId::SerumRiskAtTerm);
    inputs.serumRiskAt15To18Weeks = caption(LabelId::SerumRiskAt15To18Weeks);
    inputs.integratedRiskAtTerm = caption(LabelId::IntegratedRiskAtTerm);
    inputs.integratedRiskAt15To18Weeks = caption(LabelId::IntegratedRiskAt15To18Weeks);
    inputs.riskAfterMorphologyScan = caption(LabelId::RiskAfterMorphologyScan);
    inputs.riskAfterMorphologyScanShown = form.frame(FrameId::RiskAfterMorphologyScan).visible;
    inputs.globalRisk = caption(LabelId::RoundedRiskAfterMorphologyScan);
    inputs.resultsOutdated = form.resultsOutdated();
    return inputs;
}

}  // namespace orvane
