#include "texts/letter_refusals.h"

#include "texts/quoted.h"

namespace orvane::texts {

std::string thresholdUnusableReason(std::string_view threshold, std::string_view source, int lowest,
                                    int highest) {
    std::string text = "le seuil pour l'amniocentèse " + quoted(threshold);
    if (!source.empty()) text += " de " + quoted(source);
    return text + " n'est pas un nombre de " + std::to_string(lowest) + " à " +
           std::to_string(highest) + " (le N d'un risque 1/N)";
}

std::string thresholdUnusableInWindowReason(std::string_view threshold, int lowest, int highest) {
    return thresholdUnusableReason(threshold, {}, lowest, highest) +
           " ; corrigez-le dans « Options »";
}

std::string globalRiskUnusableReason(std::string_view globalRisk) {
    if (globalRisk.empty()) return "aucun risque n'est calculé (il faut au moins l'âge maternel)";
    return "le risque global 1/" + std::string(globalRisk) + " n'est pas utilisable";
}

}  // namespace orvane::texts
