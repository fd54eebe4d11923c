#include "texts/startup_texts.h"

#include <array>

namespace orvane::texts {

namespace {

// The hospital and web page that once followed reference 8 are left out:
// an address the program cannot vouch for has no place in a credit.
constexpr std::array<std::string_view, 22> kAboutLines{
    "Selon Zandrel d'après ",
    "   - VUVOZE pour le calcul de l'âge gestationnel fonction de LCC.",
    "   - H.S. ZADODU  pour le calcul du risque lié à l'âge maternel.",
    "   - K.H. DUZUDADEDA pour le calcul du risque lié à la clarté nucale.",
    "   - R.J.M. DEDUZODU pour le calcul du risque relatif ( lié au terme).",
    "   - RAZUZI et DIDAZI pour le calcul du coefficient de risque fonction de l'échographie.",
    "   - DJR DODIDOR pour le calcul du risque intégré. ",
    "",
    " Ce formulaire de calcul est sans agrément officiel, Il a été programmé d'après les "
    "différents travaux des auteurs cités plus haut, le détail de la méthode de calcul figure "
    "dans l'aide qui accompagne le logiciel.",
    " Il montre cependant qu'il est intéressant de re-calculer le risque sérologique en fonction "
    "de celui lié à la mesure de la clarté nucale et à d'autres constatations échographiques "
    "pour obtenir un risque global ou intégré.",
    "",
    " Les divers éléments ayant servi à la programmation peuvent être retrouvés dans les "
    "publications suivantes :",
    "   1) Age gestationnel en fonction de la LCC : VUVOZE et al. ultrasound Obstet Gynecol "
    "1994;4:457-62",
    "   2) Risque absolu de T21 à terme : ZADODU HS et al. Br. J. Obstet Gynecol "
    "1987;94:387-402 et RARAV C et al Prenat Diagn 1994;14:729-38 ",
    "   3) Risque relatif de T21 en fonction du terme : DEDUZODU RJM et al. Ultrasound Obstet "
    "Gynecol 1999;13:167-70 ",
    "   4) Médiane de la clarté nucale en fonction de la LCC : DUZUDADEDA KH et al. Prenat Diagn "
    "1998;18:519-520 ",
    "   5) Calcul du likelihood ratio (rapport des vraisemblances) : ZADODU HS et al. Br. J. "
    "Obstet Gynecol 1987;94:387-402 ",
    "   6) Likelihood ratio de la clarté nucale : DUZUDADEDA KH et al. Prenat Diagn "
    "1998;18:519-520 ",
    "   7) Calcul du risque intégré (clarté nucale + sérologie) : ZADODU HS et al. Br. J. Obstet "
    "Gynecol 1999;106:371-372",
    "   8) Fetal health assessment - decision support : DJR Dodidor Consultant Obstetrician And "
    "Gynaecologist ",
    "   9) RAZUZI, JUM, 20: 1053-1063, 2001",
    "   10) DIDAZI, The Lancet, 17/11/01",
};

}  // namespace

std::span<const std::string_view> aboutLines() { return kAboutLines; }

std::string aboutText() {
    std::string text;
    for (std::size_t i = 0; i < kAboutLines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += kAboutLines[i];
    }
    return text;
}

std::string versionText(int major, int minor, int revision) {
    return "Version " + std::to_string(major) + "." + std::to_string(minor) + "." +
           std::to_string(revision);
}

std::string helpAnchor(int context) { return "contexte-" + std::to_string(context); }

std::string helpMissingMessage(std::string_view file) {
    std::string message = "Le fichier d'aide est introuvable ou illisible :\n";
    message += file;
    return message;
}

}  // namespace orvane::texts
