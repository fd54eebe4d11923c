#pragma once

#include <array>

#include "model/case_value.h"
#include "model/markers.h"

namespace orvane {

// Everything the calculator knows about the current patient: the inputs as
// typed and every derived value. Each field is empty, a text or a number
// (CaseValue). Risks are held as N of "1/N". Fields in declaration order.
struct RiskCase {
    // Each field is named after what it holds; the classic name of the
    // variable is the first word of its comment.
    CaseValue maternalAge;  // AgeMat: years, text as typed, or whole number from the birth date
    CaseValue datedGestationalAge;      // AgeGestaCalc: last dated from the LCC, text "weeks,days"
    CaseValue gestationalAge;           // AgeGesta: the one the formulas use, same form, or empty
    CaseValue ageRiskAtGestationalAge;  // RiskAge: N
    CaseValue crownRumpLength;          // LCC: mm, text as typed
    CaseValue nuchalTranslucency;       // NC: mm, text as typed
    CaseValue nuchalMedian;             // MedCn: median translucency for the LCC, mm
    CaseValue ageProbabilityAtTerm;     // RiskAgeTermP: maternal-age probability of trisomy 21
    CaseValue ageRiskAtTerm;            // RiskAgeT: N
    CaseValue oddsAtGestationalAge;     // OddsRel: odds against
    CaseValue oddsAtTerm;               // OddsTerme: odds against
    CaseValue relativeRisk;             // RisqRelatif: at the gestational age against term
    CaseValue nuchalMultipleOfMedian;   // MultMed: 3 decimals, at least 0.78
    CaseValue likelihoodRatio;          // RapVrai: of the translucency, 3 decimals
    CaseValue nuchalRiskAtGestationalAge;   // RCN: age and translucency, N, at least 2
    CaseValue nuchalRiskAtTerm;             // RCNT: age and translucency, N, at least 2
    CaseValue serumRiskAt15To18Weeks;       // RiskSero: N, text as typed, or number with history
    CaseValue serumRiskAtTerm;              // RiskSeroT: N
    CaseValue integratedRiskAtTerm;         // RiskIntT: N, at least 2
    CaseValue integratedRiskAt15To18Weeks;  // RiskInt: N, at least 2
    std::array<CaseValue, kMarkerCount> markerFactors;  // FacteurSigne: factor of each marker item
    CaseValue markersCoefficient;                       // CoefEcho: of the checked markers
    CaseValue riskAfterMorphologyScan;                  // RiskEcho: N, at least 2
    CaseValue roundedRiskAfterMorphologyScan;  // RGlobal: the above rounded, for the letter

    friend bool operator==(const RiskCase&, const RiskCase&) = default;
};

}  // namespace orvane
