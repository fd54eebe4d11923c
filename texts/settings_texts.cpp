#include "texts/settings_texts.h"

#include <array>
#include <cerrno>
#include <cstdio>

#include "texts/quoted.h"

namespace orvane::texts {

namespace {

constexpr std::string_view kThresholdCaption = "Seuil pour l'amniocentèse";

constexpr std::array kCaptions{
    ControlCaption{"Form5", kSettingsTitle}, ControlCaption{"Label1", "Civilité"},
    ControlCaption{"Label3", "NOM"},         ControlCaption{"Label2", "Prénom"},
    ControlCaption{"Label4", "Spécialité"},  ControlCaption{"Label5", "Etablissement"},
    ControlCaption{"Label6", "Adresse 1"},   ControlCaption{"Label7", "Adresse 2"},
    ControlCaption{"Label8", "Ville"},       ControlCaption{"Label9", "Département"},
    ControlCaption{"Label10", "Télephone"},  ControlCaption{"Frame1", kThresholdCaption},
    ControlCaption{"Label11", "1/"},         ControlCaption{"Quitte", "Quitter"},
    ControlCaption{"Annuler", "Effacer"},    ControlCaption{"Enregistre", "Enregistrer Quitter"},
};

constexpr std::array<std::string_view, 11> kFieldNames{
    "Civilité",  "NOM",   "Prénom",      "Spécialité", "Etablissement",   "Adresse 1",
    "Adresse 2", "Ville", "Département", "Télephone",  kThresholdCaption,
};

constexpr std::string_view kBeforeSaving = " Corrigez-le avant d'enregistrer.";

}  // namespace

std::span<const ControlCaption> settingsCaptions() { return kCaptions; }

std::string_view settingsCaption(std::string_view control) {
    for (const ControlCaption& entry : kCaptions) {
        if (entry.control == control) return entry.caption;
    }
    return {};
}

std::span<const std::string_view> settingsFieldNames() { return kFieldNames; }

std::string fieldHasQuoteMessage(std::string_view field) {
    return "Le champ " + quoted(field) +
           " contient un guillemet (\"), que le fichier d'options ne peut pas garder." +
           std::string(kBeforeSaving);
}

std::string fieldHasControlMessage(std::string_view field) {
    return "Le champ " + quoted(field) +
           " contient un saut de ligne ou un caractère de commande, que le fichier d'options ne "
           "peut pas garder." +
           std::string(kBeforeSaving);
}

std::string fieldNotEncodableMessage(std::string_view field, std::string_view character,
                                     char32_t codePoint) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
    return "Le caractère " + quoted(character) + " (" + code + ") du champ " + quoted(field) +
           " ne peut pas être enregistré dans le fichier d'options." + std::string(kBeforeSaving);
}

std::string writeFailedMessage(std::string_view file, std::error_code error, bool previousKept) {
    return "Impossible d'enregistrer le fichier " + quoted(file) + " : " + fileErrorReason(error) +
           (previousKept
                ? ".\nLes réglages ne sont pas enregistrés ; le fichier précédent est inchangé."
                : ".\nLes réglages ne sont pas enregistrés.");
}

std::string fileErrorReason(std::error_code error) {
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        return "accès refusé";
    }
    if (error == std::errc::read_only_file_system) return "le disque est en lecture seule";
    if (error == std::errc::no_space_on_device) return "le disque est plein";
    if (error == std::errc::file_too_large) return "le fichier dépasse la taille permise";
    if (error == std::errc::no_such_file_or_directory) return "le dossier n'existe pas";
    if (error == std::errc::not_a_directory) return "le chemin du dossier n'est pas un dossier";
    if (error == std::errc::is_a_directory) return "un dossier porte ce nom";
    if (error == std::errc::io_error) return "erreur de lecture ou d'écriture du disque";
#ifdef EDQUOT
    if (error.value() == EDQUOT && error.category() == std::system_category()) {
        return "le quota du disque est atteint";
    }
#endif
    return "erreur du système (" + error.message() + ")";
}

}  // namespace orvane::texts
