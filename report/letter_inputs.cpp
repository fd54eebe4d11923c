#include "report/letter_inputs.h"

namespace orvane {

LetterInputs letterInputsFrom(const CalculatorForm& form) {
    const auto caption = [&form](LabelId id) { return form.label(id).caption.str(); };
    LetterInputs inputs;
    inputs.locale = form.locale();
    inputs.TxtAgeMat = form.text(TextBoxId::TxtAgeMat);
    inputs.TxtNC = form.text(TextBoxId::TxtNC);
    inputs.TxtLCC = form.text(TextBoxId::TxtLCC);
    inputs.LblAgeT = caption(LabelId::LblAgeT);
    inputs.LblAge = caption(LabelId::LblAge);
    inputs.LblRCNT = caption(LabelId::LblRCNT);
    inputs.LblRCN = caption(LabelId::LblRCN);
    inputs.gestationalAgeOfLblAge = form.gestationalAgeShown(FrameId::AgeRiskAtGestationalAge);
    inputs.gestationalAgeOfLblRCN = form.gestationalAgeShown(FrameId::NuchalRiskAtGestationalAge);
    inputs.LblRiskSeroT = caption(LabelId::LblRiskSeroT);
    inputs.LblRiskSero = caption(LabelId::LblRiskSero);
    inputs.LblRiskIntT = caption(LabelId::LblRiskIntT);
    inputs.LblRiskInt = caption(LabelId::LblRiskInt);
    inputs.LblRiskEcho = caption(LabelId::LblRiskEcho);
    inputs.RiskAfterMorphologyScanVisible = form.frame(FrameId::RiskAfterMorphologyScan).visible;
    inputs.LblRGlobal = caption(LabelId::LblRGlobal);
    inputs.resultsOutdated = form.resultsOutdated();
    return inputs;
}

}  // namespace orvane
