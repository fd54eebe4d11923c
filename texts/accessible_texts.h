#pragma once

#include <string>
#include <string_view>

// What a screen reader says for the calculator's controls. Names are never
// shown: a sighted user reads the label beside a box, a screen-reader user
// hears it as the box's name, with the unit where the label leaves it out.
namespace orvane::texts {

// The focusable controls of the calculator window that are named here: the
// boxes and bars, whose labels are separate widgets, and the controls whose
// caption carries an access key.
enum class AccessibleControl {
    BirthDate,
    ExamDate,
    MotherAge,
    MotherAgeBar,
    HistoryBox,
    MarkerList,
    SerumRisk,
    SerumRiskBar,
    Lcc,
    LccBar,
    Nuchal,
    NuchalBar,
    CalculateButton,
    NewPatientButton,
    QuitButton,  // the last
};
inline constexpr int kAccessibleControlCount = static_cast<int>(AccessibleControl::QuitButton) + 1;

std::string_view calculatorAccessibleName(AccessibleControl control);

// Which risk a result label shows; the frame around it tells the age.
enum class ResultRisk { Age, Nuchal, Serum, Integrated, AfterMorphologyScan };
inline constexpr int kResultRiskCount = static_cast<int>(ResultRisk::AfterMorphologyScan) + 1;

// The name of a result label: which risk, then at which age as its frame's
// caption says ("Risque à 12,2 SA" gives "Risque lié à l'âge, à 12,2 SA").
// A frame without a caption yet, or one that names no age, adds nothing.
std::string resultAccessibleName(ResultRisk risk, std::string_view frameCaption);

// The value of a result label: its caption, and when the window shows the
// risk as high, the words the command line prints after it.
std::string resultAccessibleValue(std::string_view caption, bool high);

inline constexpr std::string_view kHighRiskWords = "risque élevé";

// The gestational-age label, which has no label of its own beside it.
inline constexpr std::string_view kGestationalAgeName = "Âge gestationnel";

}  // namespace orvane::texts
