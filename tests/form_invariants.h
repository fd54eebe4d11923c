#pragma once

// What must hold after every event of the calculator window's logic,
// whatever was typed, clicked or scrolled before. The fuzz target aborts on
// the first broken invariant; the property test reports it with the events
// that led there.
#include <array>
#include <string>
#include <string_view>

#include "model/calculator_form.h"
#include "model/numbers.h"
#include "tests/fuzz/caption_check.h"

namespace orvane::testing {

using fuzz::Fault;

// The least N each result label may show: the NT-adjusted, integrated and
// after-scan risks never go below 1/2, the others below 1/1.
inline double riskFloor(LabelId id) {
    switch (id) {
        case LabelId::NuchalRiskAtGestationalAge:
        case LabelId::NuchalRiskAtTerm:
        case LabelId::IntegratedRiskAt15To18Weeks:
        case LabelId::IntegratedRiskAtTerm:
        case LabelId::RiskAfterMorphologyScan:
            return 2;
        default:
            return 1;
    }
}

inline Fault fault(std::string_view what, std::string_view where, std::string_view text) {
    return fuzz::describe(what, where, text);
}

// A shown risk reads back as "1/N": N a whole number in plain digits, no
// leading zero, at least its floor.
inline Fault riskFault(const CalculatorForm& form, LabelId id) {
    const std::string_view caption = form.label(id).caption;
    if (caption.empty()) return std::nullopt;
    const std::string_view where = controlName(id);
    if (caption.size() < 3 || caption.compare(0, 2, "1/") != 0 || caption[2] == '0')
        return fault("risk not written 1/N", where, caption);
    double n = 0;
    for (std::size_t i = 2; i < caption.size(); ++i) {
        if (!fuzz::isDigit(caption[i])) return fault("risk not written 1/N", where, caption);
        n = n * 10 + (caption[i] - '0');
    }
    if (n < riskFloor(id)) return fault("risk below its floor", where, caption);
    return std::nullopt;
}

// "Risque à " and a gestational age that reads as a number, then " SA"; or nothing.
inline Fault ageFrameFault(const CalculatorForm& form, FrameId id) {
    const std::string_view caption = form.frame(id).caption;
    if (caption.empty()) return std::nullopt;
    const std::string_view prefix = "Risque à ", suffix = " SA";
    const bool framed = caption.size() > prefix.size() + suffix.size() &&
                        caption.compare(0, prefix.size(), prefix) == 0 &&
                        caption.compare(caption.size() - suffix.size(), suffix.size(), suffix) == 0;
    const std::string_view age = std::string_view(caption).substr(
        prefix.size(), caption.size() - std::min(caption.size(), prefix.size() + suffix.size()));
    if (!framed || !LocaleNumber(age, form.locale()))
        return fault("no gestational age in the frame", controlName(id), caption);
    return std::nullopt;
}

// The gestational-age label and the age the formulas use agree: both
// empty, or the label shows AgeGesta, a number, followed by " S.A.".
inline Fault gestationalAgeFault(const CalculatorForm& form) {
    const std::string_view shown = form.label(LabelId::GestationalAge).caption;
    const CaseValue& used = form.riskCase().gestationalAge;
    if (used.isEmpty()) {
        if (!shown.empty()) return fault("label without AgeGesta", "LblAgeGesta", shown);
        return std::nullopt;
    }
    if (!used.isText() || !LocaleNumber(used.text(), form.locale()))
        return fault("AgeGesta not a number", "AgeGesta", used.isText() ? used.text() : "?");
    if (shown != used.text() + " S.A.")
        return fault("label disagrees with AgeGesta " + used.text(), "LblAgeGesta", shown);
    return std::nullopt;
}

// The field of the case each result label shows, as the colour rule reads it.
inline const CaseValue& shownField(const CalculatorForm& form, LabelId id) {
    const RiskCase& c = form.riskCase();
    switch (id) {
        case LabelId::AgeRiskAtGestationalAge:
            return c.ageRiskAtGestationalAge;
        case LabelId::AgeRiskAtTerm:
            return c.ageRiskAtTerm;
        case LabelId::NuchalRiskAtGestationalAge:
            return c.nuchalRiskAtGestationalAge;
        case LabelId::NuchalRiskAtTerm:
            return c.nuchalRiskAtTerm;
        case LabelId::SerumRiskAt15To18Weeks:
            return c.serumRiskAt15To18Weeks;
        case LabelId::SerumRiskAtTerm:
            return c.serumRiskAtTerm;
        case LabelId::IntegratedRiskAt15To18Weeks:
            return c.integratedRiskAt15To18Weeks;
        case LabelId::IntegratedRiskAtTerm:
            return c.integratedRiskAtTerm;
        default:
            return c.riskAfterMorphologyScan;
    }
}

// A result label showing a figure is red exactly when the value stored
// behind it is at most 200 (the after-scan risk only while the age risk at
// term is shown), whatever it showed before: two values can share a caption.
inline Fault colourFault(const CalculatorForm& form) {
    for (int i = 0; i < kResultLabelCount; ++i) {
        const auto id = static_cast<LabelId>(i);
        const LabelState& label = form.label(id);
        if (label.caption.empty()) continue;
        const double* n = shownField(form, id).numberIn(form.locale());
        bool high = n && *n <= 200;
        if (id == LabelId::RiskAfterMorphologyScan)
            high = high && form.frame(FrameId::AgeRiskAtTerm).visible;
        if ((label.back == kHighRiskBack) != high || (label.fore == kHighRiskFore) != high)
            return fault(high ? "high risk not in red" : "red without a high risk", controlName(id),
                         label.caption);
    }
    return std::nullopt;
}

inline Fault formFault(const CalculatorForm& form) {
    for (int i = 0; i < kLabelCount; ++i) {
        const auto id = static_cast<LabelId>(i);
        if (Fault f = fuzz::captionFault(form.label(id).caption, controlName(id), riskFloor(id)))
            return f;
        if (isResultLabel(id)) {
            if (Fault f = riskFault(form, id)) return f;
        }
    }
    for (int i = 0; i < kFrameCount; ++i) {
        const auto id = static_cast<FrameId>(i);
        if (Fault f = fuzz::captionFault(form.frame(id).caption, controlName(id), 1)) return f;
    }
    for (FrameId id : {FrameId::NuchalRiskAtGestationalAge, FrameId::AgeRiskAtGestationalAge}) {
        if (Fault f = ageFrameFault(form, id)) return f;
    }
    if (Fault f = colourFault(form)) return f;
    return gestationalAgeFault(form);
}

// After "Nouvelle Patiente" nothing of the previous patient is shown or kept
// where the next calculation could pick it up.
inline Fault leftoverFault(const CalculatorForm& form) {
    for (int i = 0; i < kLabelCount; ++i) {
        const auto id = static_cast<LabelId>(i);
        const LabelState& label = form.label(id);
        if (id != LabelId::MarkersCoefficient && id != LabelId::MarkerExplanation &&
            !label.caption.empty())
            return fault("result left after a new patient", controlName(id), label.caption);
        if (isResultLabel(id) && (label.back != kNormalBack || label.fore != kNormalFore))
            return fault("colour left after a new patient", controlName(id), label.caption);
    }
    for (int i = 0; i < kFrameCount; ++i) {
        const auto id = static_cast<FrameId>(i);
        if (form.frame(id).visible) return fault("frame left shown", controlName(id), "");
    }
    for (int i = 0; i < kTextBoxCount; ++i) {
        const auto id = static_cast<TextBoxId>(i);
        if (id != TextBoxId::ExamDate && !form.text(id).empty())
            return fault("input left after a new patient", controlName(id), form.text(id));
    }
    for (int i = 0; i < kMarkerCount; ++i) {
        if (form.markerChecked(i)) return fault("marker left checked", "List1", std::to_string(i));
    }
    if (form.historyBox() != 0) return fault("history left checked", "Check1", "");
    if (!form.riskCase().gestationalAge.isEmpty()) return fault("AgeGesta left", "AgeGesta", "");
    if (!form.riskCase().serumRiskAt15To18Weeks.isEmpty())
        return fault("serum risk left", "RiskSero", "");
    if (form.resultsOutdated()) return fault("results outdated after a new patient", "", "");
    if (form.listIndex() != -1)
        return fault("a marker left current", "List1", std::to_string(form.listIndex()));
    return std::nullopt;
}

}  // namespace orvane::testing
