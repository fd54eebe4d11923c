#pragma once

#include <string>

#include "model/calculator_form.h"
#include "model/locale.h"

namespace orvane {

// What the letter takes from the calculator window, as displayed at the
// moment of printing: texts of boxes as typed, captions of result labels as
// shown ("1/165", or empty when not computed). A section other than the
// age's is printed only when its caption at the gestational age (or at 15
// to 18 weeks) is not empty, whatever its caption at term holds.
struct LetterInputs {
    Locale locale;  // how the window reads numbers: the threshold and global risk are read so

    // Each field is named after what it holds; the classic name of the
    // control it comes from is the first word of its comment.
    std::string maternalAge;         // TxtAgeMat: the salutation line
    std::string nuchalTranslucency;  // TxtNC: the translucency sentence, mm as typed
    std::string crownRumpLength;     // TxtLCC

    std::string ageRiskAtTerm;               // LblAgeT
    std::string ageRiskAtGestationalAge;     // LblAge: at the gestational age below
    std::string nuchalRiskAtTerm;            // LblRCNT
    std::string nuchalRiskAtGestationalAge;  // LblRCN: at the gestational age below
    // The gestational age each of those two risks was computed at, as its
    // frame names it (Frame12 for the age risk, Frame8 for the nuchal one):
    // "12,2" for 12 weeks and 2 days. Taken from the frame, not from the
    // case, whose dating a later run stopped by a message may have moved on.
    std::string gestationalAgeOfAgeRisk;
    std::string gestationalAgeOfNuchalRisk;
    std::string serumRiskAtTerm;              // LblRiskSeroT
    std::string serumRiskAt15To18Weeks;       // LblRiskSero
    std::string integratedRiskAtTerm;         // LblRiskIntT
    std::string integratedRiskAt15To18Weeks;  // LblRiskInt
    std::string riskAfterMorphologyScan;      // LblRiskEcho
    // Whether the after-scan frame (Frame15) is shown: the scan section
    // prints only then.
    bool riskAfterMorphologyScanShown = false;

    // LblRGlobal, the hidden label holding the global risk N of 1/N; empty
    // when nothing was calculated or the window was reset.
    std::string globalRisk;

    // An input changed after the last calculation: the results above no
    // longer belong to what is typed, and no letter may state them.
    bool resultsOutdated = false;
};

// The record as the window shows it now.
LetterInputs letterInputsFrom(const CalculatorForm& form);

}  // namespace orvane
