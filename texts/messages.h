#pragma once

#include <string_view>

// The four messages the calculation can raise, as the practitioner reads
// them in a modal box with only an OK button.
namespace orvane::texts {

inline constexpr std::string_view kMessageAgeAbsent = "Il faut renseigner sur l'âge maternel.";
inline constexpr std::string_view kMessageAgeMax = "L'âge maternel doit être inférieur à 50 ans.";
inline constexpr std::string_view kMessageNuchalMissing =
    "Il faut une mesure correcte de la CLARTE NUCALE pour obtenir le risque lié à "
    "la clarté nucale et le risque intégré.";
// Two sentences; the second starts with a blank of its own.
inline constexpr std::string_view kMessageLccOutOfLimits =
    "Vous devez respecter la technique de calcul mise au point par DUZUDADEDA et "
    "ses collaborateurs. Pour le calcul du risque lié à la clarté nucale et celui "
    "du risque intégré, ce formulaire ne fonctionnera donc que pour des LCC "
    "embryonnaires comprises entre 45 mm et 84 mm.";
// Said by the command line only, when the serum risk given is no risk 1/N.
inline constexpr std::string_view kMessageSerumUnreadable =
    "Le risque sérologique donné n'est pas un risque 1/N (un nombre N d'au moins 1) : le risque "
    "sérologique et le risque intégré ne sont pas calculés.";

}  // namespace orvane::texts
