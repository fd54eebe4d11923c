#pragma once

#include <string>

#include "model/calculator_form.h"
#include "model/locale.h"

namespace orvane {

// What the letter takes from the calculator window, as displayed at the
// moment of printing: texts of boxes as typed, captions of result labels as
// shown ("1/165", or empty when not computed). Each field is named after its
// control. A section other than the age's is printed only when its caption
// at the gestational age (or at 15 to 18 weeks) is not empty, whatever its
// caption at term holds.
struct LetterInputs {
    Locale locale;  // how the window reads numbers: the threshold and global risk are read so

    std::string TxtAgeMat;  // salutation line
    std::string TxtNC;      // nuchal-translucency sentence, mm as typed
    std::string TxtLCC;

    std::string LblAgeT;  // at term
    std::string LblAge;   // at the gestational age below
    std::string LblRCNT;
    std::string LblRCN;  // at the gestational age below
    // The gestational age each of those two risks was computed at, as its
    // frame names it (Frame12 for LblAge, Frame8 for LblRCN): "12,2" for
    // 12 weeks and 2 days. Taken from the frame, not from the case, whose
    // dating a later run stopped by a message may have moved on.
    std::string gestationalAgeOfLblAge;
    std::string gestationalAgeOfLblRCN;
    std::string LblRiskSeroT;
    std::string LblRiskSero;  // at 15 to 18 weeks
    std::string LblRiskIntT;
    std::string LblRiskInt;  // at 15 to 18 weeks
    std::string LblRiskEcho;
    bool RiskAfterMorphologyScanVisible =
        false;  // the after-scan frame: the scan section prints when shown

    // The hidden label holding the global risk N of 1/N; empty when nothing
    // was calculated or the window was reset.
    std::string LblRGlobal;

    // An input changed after the last calculation: the results above no
    // longer belong to what is typed, and no letter may state them.
    bool resultsOutdated = false;
};

// The record as the window shows it now.
LetterInputs letterInputsFrom(const CalculatorForm& form);

}  // namespace orvane
