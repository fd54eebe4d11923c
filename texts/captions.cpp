#include "texts/captions.h"

#include <array>

namespace orvane::texts {

namespace {

constexpr std::string_view kAtTerm = "Risque à Terme";
constexpr std::string_view kAt15To18 = "Risque à 15 - 18 SA";

constexpr std::array kCaptions{
    ControlCaption{"Form12", kCalculatorTitle},
    ControlCaption{"Imprimer", "&Imprimer"},
    ControlCaption{"Entete", "&Options"},
    ControlCaption{"Aide", "&Aide"},
    ControlCaption{"Apropos", "A &propos"},
    ControlCaption{"Label12", "Date de naissance"},
    ControlCaption{"Label11", "Age Mat"},
    ControlCaption{"Label13", "Date du jour"},
    ControlCaption{"Check1", "ATCD de T21"},
    ControlCaption{"Frame1", "Risque lié à l'AGE"},
    ControlCaption{"Frame3", "RISQUE SEROLOGIQUE (HT21)"},
    ControlCaption{"Frame2", "Risque lié à la CLARTE NUCALE combiné à l'âge maternel"},
    ControlCaption{"Frame4",
                   "RISQUE INTEGRE (Risque sérologique combiné au risque lié à la clarté nucale)"},
    ControlCaption{"CmdCalcule", "&Calcule"},
    ControlCaption{"CmdEfface", "&Nouvelle Patiente"},
    ControlCaption{"Frame11", kAtTerm},
    ControlCaption{"Label3", "Risque sérologique donné"},
    ControlCaption{"Frame6", kAt15To18},
    ControlCaption{"Frame5", kAtTerm},
    ControlCaption{"Label14", "LCC"},
    ControlCaption{"Label16", "Clarté Nucale"},
    ControlCaption{"Frame7", kAtTerm},
    ControlCaption{"Label17", "Médiane de la clarté nucale"},
    ControlCaption{"Label5", "Clarté nucale attendue"},
    ControlCaption{"Label18", "Multiple de la Médiane (MoM)"},
    ControlCaption{"Label10", "Risque relatif T21"},
    ControlCaption{"Label19", "Rapport de vraisemblance"},
    ControlCaption{"Frame10", kAt15To18},
    ControlCaption{"Frame9", kAtTerm},
    ControlCaption{"Frame14", "Risque Intégré après Echographie Morphologique (Avant 20 SA)"},
    ControlCaption{"Frame15", "Risque Intégré Total"},
    ControlCaption{"Label1", "Après Echo Morpho"},
    ControlCaption{"Command1", "&Quitter"},
};

}  // namespace

std::span<const ControlCaption> calculatorCaptions() { return kCaptions; }

std::string_view calculatorCaption(std::string_view control) {
    for (const ControlCaption& entry : kCaptions) {
        if (entry.control == control) return entry.caption;
    }
    return {};
}

}  // namespace orvane::texts
