#include "ui/texts/messages.h"

namespace orvane::texts {

std::string_view messageText(Message message) {
    switch (message) {
        case Message::MSG_AGE_ABSENT:
            return "Il faut renseigner sur l'âge maternel.";
        case Message::MSG_AGE_MAX:
            return "L'âge maternel doit être inférieur à 50 ans.";
        case Message::MSG_CN_ABSENTE:
            return "Il faut une mesure correcte de la CLARTE NUCALE pour obtenir le risque lié à "
                   "la clarté nucale et le risque intégré.";
        case Message::MSG_LCC_HORS_LIMITES:
            // Two sentences; the second starts with a blank of its own.
            return "Vous devez respecter la technique de calcul mise au point par DUZUDADEDA et "
                   "ses collaborateurs. Pour le calcul du risque lié à la clarté nucale et celui "
                   "du risque intégré, ce formulaire ne fonctionnera donc que pour des LCC "
                   "embryonnaires comprises entre 45 mm et 84 mm.";
    }
    return {};
}

std::string_view messageName(Message message) {
    switch (message) {
        case Message::MSG_AGE_ABSENT:
            return "MSG_AGE_ABSENT";
        case Message::MSG_AGE_MAX:
            return "MSG_AGE_MAX";
        case Message::MSG_CN_ABSENTE:
            return "MSG_CN_ABSENTE";
        case Message::MSG_LCC_HORS_LIMITES:
            return "MSG_LCC_HORS_LIMITES";
    }
    return {};
}

}  // namespace orvane::texts
