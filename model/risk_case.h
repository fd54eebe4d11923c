#pragma once

#include <array>

#include "model/case_value.h"
#include "model/markers.h"

namespace orvane {

// Everything the calculator knows about the current patient: the inputs as
// typed and every derived value. Each field is empty, a text or a number
// (CaseValue). Risks are held as N of "1/N". Fields in declaration order.
struct RiskCase {
    CaseValue AgeMat;  // maternal age, years: text as typed, or whole number from the birth date
    CaseValue AgeGestaCalc;  // gestational age last dated from the LCC, text "weeks,days"
    CaseValue AgeGesta;      // gestational age the formulas use, same form, or empty
    CaseValue RiskAge;       // age risk at the gestational age, N
    CaseValue LCC;           // crown-rump length, mm, text as typed
    CaseValue NC;            // nuchal translucency, mm, text as typed
    CaseValue MedCn;         // median nuchal translucency for the LCC, mm
    CaseValue RiskAgeTermP;  // maternal-age probability of trisomy 21 at term
    CaseValue RiskAgeT;      // age risk at term, N
    CaseValue OddsRel;       // odds against at the gestational age
    CaseValue OddsTerme;     // odds against at term
    CaseValue RisqRelatif;   // relative risk at the gestational age against term
    CaseValue MultMed;       // NT multiple of the median, 3 decimals, at least 0.78
    CaseValue RapVrai;       // NT likelihood ratio, 3 decimals
    CaseValue RCN;           // age and NT risk at the gestational age, N, at least 2
    CaseValue RCNT;          // age and NT risk at term, N, at least 2
    CaseValue RiskSero;      // serum risk at 15-18 weeks, N: text as typed, or number with history
    CaseValue RiskSeroT;     // serum risk at term, N
    CaseValue RiskIntT;      // integrated risk at term, N, at least 2
    CaseValue RiskInt;       // integrated risk at 15-18 weeks, N, at least 2
    std::array<CaseValue, kMarkerCount> FacteurSigne;  // factor of each marker item
    CaseValue CoefEcho;                                       // coefficient of the checked markers
    CaseValue RiskEcho;  // risk after the morphology scan, N, at least 2
    CaseValue RGlobal;   // RiskEcho rounded, carried to the patient letter
};

}  // namespace orvane
