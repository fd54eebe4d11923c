#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/form_controls.h"
#include "model/markers.h"

namespace orvane::cases {

// One result of the window as it was shown: its caption and whether the
// colour rule drew it as a high risk.
struct ShownResult {
    std::string caption;
    bool high = false;

    friend bool operator==(const ShownResult&, const ShownResult&) = default;
};

// The nine result labels, in the order of LabelId; a record keeps one
// ShownResult for each, in this order.
inline constexpr std::array<LabelId, kResultLabelCount> kResultLabels{
    LabelId::AgeRiskAtGestationalAge,     LabelId::AgeRiskAtTerm,
    LabelId::NuchalRiskAtGestationalAge,  LabelId::NuchalRiskAtTerm,
    LabelId::SerumRiskAt15To18Weeks,      LabelId::SerumRiskAtTerm,
    LabelId::IntegratedRiskAt15To18Weeks, LabelId::IntegratedRiskAtTerm,
    LabelId::RiskAfterMorphologyScan,
};

// The other captions a record keeps, beside the results: what the window
// shows of the dating and of the translucency, and the markers' coefficient.
inline constexpr std::array<LabelId, 6> kDetailLabels{
    LabelId::GestationalAge, LabelId::NuchalMedian,    LabelId::NuchalMultipleOfMedian,
    LabelId::RelativeRisk,   LabelId::LikelihoodRatio, LabelId::MarkersCoefficient,
};

// One saved calculation: what was typed, who computed it, what the window
// showed, with which program and when. Every text is kept as it was typed or
// shown, byte for byte: nothing here is re-read as a number, so that
// opening the case types back exactly what the practitioner typed.
struct CaseRecord {
    // The patient, as typed at the name prompt, and the birth-date box.
    std::string patientName;
    // The six boxes of the window, in the order of TextBoxId (TxtDateNaiss,
    // TxtAgeMat, TxtDatEcho, TxtLCC, TxtNC, TxtRiskSero).
    std::array<std::string, kTextBoxCount> boxes;
    bool history = false;                      // Check1
    std::array<bool, kMarkerCount> markers{};  // List1, by position
    // The practitioner from the settings at the moment of the save: the
    // audit groups cases by her.
    std::string practitionerCivility;
    std::string practitionerFirstName;
    std::string practitionerName;
    std::array<ShownResult, kResultLabelCount> results;  // in kResultLabels' order
    // In kDetailLabels' order; the coefficient only while the window shows it.
    std::array<std::string, kDetailLabels.size()> details;
    std::string programVersion;
    // UTC, ISO 8601 to the second ("2026-12-13T09:41:07Z").
    std::string savedAt;

    const std::string& box(TextBoxId id) const { return boxes[static_cast<std::size_t>(id)]; }
    std::string& box(TextBoxId id) { return boxes[static_cast<std::size_t>(id)]; }
    const ShownResult& result(LabelId id) const {
        return results[static_cast<std::size_t>(id)];  // result labels come first in LabelId
    }

    friend bool operator==(const CaseRecord&, const CaseRecord&) = default;
};

// Whether two records hold the same calculation for the same patient and
// practitioner, whenever and by whichever version they were saved: the
// window asks to save only a case that differs from its last save.
bool sameCalculation(const CaseRecord& a, const CaseRecord& b);

}  // namespace orvane::cases
