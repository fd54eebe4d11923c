#pragma once

#include <string_view>

// What the calculator window says of its own state, beside its captions: the
// line that tells the results no longer match the inputs, the question asked
// before printing such results, and the hint of a date box it cannot read.
namespace orvane::texts {

inline constexpr std::string_view kOutdatedResultsNote = "Données modifiées : cliquez sur Calcule";

inline constexpr std::string_view kCalculateBeforePrinting =
    "Les données ont changé depuis le dernier calcul. Calculer avant d'imprimer ?";
inline constexpr std::string_view kYesButton = "Oui";
inline constexpr std::string_view kCancelButton = "Annuler";

// A tooltip and accessible description of a date box whose text is no date.
inline constexpr std::string_view kUnreadableDateHint = "date non reconnue (jj/mm/aaaa)";

}  // namespace orvane::texts
