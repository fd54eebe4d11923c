#include "texts/captions.h"

#include <array>
#include <cstddef>

namespace orvane::texts {

namespace {

constexpr std::string_view kAtTerm = "Risque à Terme";
constexpr std::string_view kAt15To18 = "Risque à 15 - 18 SA";

using C = CalculatorCaption;

constexpr std::array kCaptions{
    ControlCaption{C::Window, "Form12", kCalculatorTitle},
    ControlCaption{C::PrintMenu, "Imprimer", "&Imprimer"},
    ControlCaption{C::OptionsMenu, "Entete", "&Options"},
    ControlCaption{C::HelpMenu, "Aide", "&Aide"},
    ControlCaption{C::AboutMenu, "Apropos", "A &propos"},
    ControlCaption{C::BirthDate, "Label12", "Date de naissance"},
    ControlCaption{C::MotherAge, "Label11", "Age Mat"},
    ControlCaption{C::Today, "Label13", "Date du jour"},
    ControlCaption{C::HistoryBox, "Check1", "ATCD de T21"},
    ControlCaption{C::AgeBlock, "Frame1", "Risque lié à l'AGE"},
    ControlCaption{C::SerumBlock, "Frame3", "RISQUE SEROLOGIQUE (HT21)"},
    ControlCaption{C::NuchalBlock, "Frame2",
                   "Risque lié à la CLARTE NUCALE combiné à l'âge maternel"},
    ControlCaption{C::IntegratedBlock, "Frame4",
                   "RISQUE INTEGRE (Risque sérologique combiné au risque lié à la clarté nucale)"},
    ControlCaption{C::CalculateButton, "CmdCalcule", "&Calcule"},
    ControlCaption{C::NewPatientButton, "CmdEfface", "&Nouvelle Patiente"},
    ControlCaption{C::AgeRiskAtTerm, "Frame11", kAtTerm},
    ControlCaption{C::GivenSerumRisk, "Label3", "Risque sérologique donné"},
    ControlCaption{C::SerumRiskAt15To18Weeks, "Frame6", kAt15To18},
    ControlCaption{C::SerumRiskAtTerm, "Frame5", kAtTerm},
    ControlCaption{C::Lcc, "Label14", "LCC"},
    ControlCaption{C::Nuchal, "Label16", "Clarté Nucale"},
    ControlCaption{C::NuchalRiskAtTerm, "Frame7", kAtTerm},
    ControlCaption{C::NuchalMedian, "Label17", "Médiane de la clarté nucale"},
    ControlCaption{C::ExpectedNuchal, "Label5", "Clarté nucale attendue"},
    ControlCaption{C::MultipleOfMedian, "Label18", "Multiple de la Médiane (MoM)"},
    ControlCaption{C::RelativeRisk, "Label10", "Risque relatif T21"},
    ControlCaption{C::LikelihoodRatio, "Label19", "Rapport de vraisemblance"},
    ControlCaption{C::IntegratedRiskAt15To18Weeks, "Frame10", kAt15To18},
    ControlCaption{C::IntegratedRiskAtTerm, "Frame9", kAtTerm},
    ControlCaption{C::MorphologyScanBlock, "Frame14",
                   "Risque Intégré après Echographie Morphologique (Avant 20 SA)"},
    ControlCaption{C::RiskAfterMorphologyScanFrame, "Frame15", "Risque Intégré Total"},
    ControlCaption{C::RiskAfterMorphologyScan, "Label1", "Après Echo Morpho"},
    ControlCaption{C::QuitButton, "Command1", "&Quitter"},
};

static_assert(inIdOrder(kCaptions, kCalculatorCaptionCount));

}  // namespace

std::span<const ControlCaption> calculatorCaptions() { return kCaptions; }

std::string_view calculatorCaption(CalculatorCaption id) {
    return kCaptions[static_cast<std::size_t>(id)].caption;
}

std::string_view calculatorControlName(CalculatorCaption id) {
    return kCaptions[static_cast<std::size_t>(id)].control;
}

}  // namespace orvane::texts
