#pragma once

#include <span>
#include <string_view>

#include "texts/id_table.h"

namespace orvane::texts {

// The controls of the calculator window that receive a caption when it
// loads (LIBELLES_PRINCIPAL), in the order they receive it. Looking a caption
// up by one of these cannot miss, as a look-up by control name could.
enum class CalculatorCaption {
    Window,                        // Form12
    PrintMenu,                     // Imprimer
    OptionsMenu,                   // Entete
    HelpMenu,                      // Aide
    AboutMenu,                     // Apropos
    BirthDate,                     // Label12
    MotherAge,                     // Label11
    Today,                         // Label13
    HistoryBox,                    // Check1
    AgeBlock,                      // Frame1
    SerumBlock,                    // Frame3
    NuchalBlock,                   // Frame2
    IntegratedBlock,               // Frame4
    CalculateButton,               // CmdCalcule
    NewPatientButton,              // CmdEfface
    AgeRiskAtTerm,                 // Frame11
    GivenSerumRisk,                // Label3
    SerumRiskAt15To18Weeks,        // Frame6
    SerumRiskAtTerm,               // Frame5
    Lcc,                           // Label14
    Nuchal,                        // Label16
    NuchalRiskAtTerm,              // Frame7
    NuchalMedian,                  // Label17
    ExpectedNuchal,                // Label5
    MultipleOfMedian,              // Label18
    RelativeRisk,                  // Label10
    LikelihoodRatio,               // Label19
    IntegratedRiskAt15To18Weeks,   // Frame10
    IntegratedRiskAtTerm,          // Frame9
    MorphologyScanBlock,           // Frame14
    RiskAfterMorphologyScanFrame,  // Frame15
    RiskAfterMorphologyScan,       // Label1, beside the risk in that frame
    QuitButton,                    // Command1, the last
};
inline constexpr int kCalculatorCaptionCount = static_cast<int>(CalculatorCaption::QuitButton) + 1;

// A caption assigned to a control of the calculator window when it loads.
using ControlCaption = CaptionEntry<CalculatorCaption>;

inline constexpr std::string_view kApplicationTitle = "Orvane";
inline constexpr std::string_view kCalculatorTitle = "Risque de trisomie 21";

// Every caption the calculator window receives at load, in the order of
// CalculatorCaption.
std::span<const ControlCaption> calculatorCaptions();

std::string_view calculatorCaption(CalculatorCaption id);

// The classic name of the control, also its Qt object name.
std::string_view calculatorControlName(CalculatorCaption id);

// Pieces of the result captions that the calculation writes.
inline constexpr std::string_view kRiskPrefix = "1/";
inline constexpr std::string_view kGestationalAgeSuffix = " S.A.";
inline constexpr std::string_view kRiskAtAgePrefix = "Risque à ";
inline constexpr std::string_view kRiskAtAgeSuffix = " SA";
inline constexpr std::string_view kMillimetreSuffix = " mm";
inline constexpr std::string_view kCoefficientPrefix = "Coefficient de risque = ";

}  // namespace orvane::texts
