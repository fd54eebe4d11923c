#include "texts/settings_texts.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>

#include "texts/quoted.h"

namespace orvane::texts {

namespace {

constexpr std::string_view kThresholdCaption = "Seuil pour l'amniocentèse";

using S = SettingsCaption;

constexpr std::array kCaptions{
    SettingsControlCaption{S::Window, "Form5", kSettingsTitle},
    SettingsControlCaption{S::Civility, "Label1", "Civilité"},
    SettingsControlCaption{S::Name, "Label3", "NOM"},
    SettingsControlCaption{S::FirstName, "Label2", "Prénom"},
    SettingsControlCaption{S::Speciality, "Label4", "Spécialité"},
    SettingsControlCaption{S::Institution, "Label5", "Etablissement"},
    SettingsControlCaption{S::Address1, "Label6", "Adresse 1"},
    SettingsControlCaption{S::Address2, "Label7", "Adresse 2"},
    SettingsControlCaption{S::Town, "Label8", "Ville"},
    SettingsControlCaption{S::Department, "Label9", "Département"},
    SettingsControlCaption{S::Telephone, "Label10", "Télephone"},
    SettingsControlCaption{S::ThresholdFrame, "Frame1", kThresholdCaption},
    SettingsControlCaption{S::ThresholdPrefix, "Label11", "1/"},
    SettingsControlCaption{S::QuitButton, "Quitte", "Quitter"},
    SettingsControlCaption{S::ClearButton, "Annuler", "Effacer"},
    SettingsControlCaption{S::SaveButton, "Enregistre", "Enregistrer Quitter"},
    // Access keys that none of the calculator's commands and menus take.
    SettingsControlCaption{S::ImportButton, "CmdImporter", "I&mporter options.txt"},
    SettingsControlCaption{S::ExportButton, "CmdExporter", "E&xporter options.txt"},
};

static_assert(inIdOrder(kCaptions, kSettingsCaptionCount));

constexpr std::string_view captionOf(SettingsCaption id) {
    return kCaptions[static_cast<std::size_t>(id)].caption;
}

// A field is named as the practitioner reads it beside its box.
constexpr std::array<std::string_view, kSettingsFieldNameCount> kFieldNames{
    captionOf(S::Civility),   captionOf(S::Name),           captionOf(S::FirstName),
    captionOf(S::Speciality), captionOf(S::Institution),    captionOf(S::Address1),
    captionOf(S::Address2),   captionOf(S::Town),           captionOf(S::Department),
    captionOf(S::Telephone),  captionOf(S::ThresholdFrame),
};
static_assert(std::find(kFieldNames.begin(), kFieldNames.end(), std::string_view{}) ==
              kFieldNames.end());

constexpr std::string_view kBeforeSaving = " Corrigez-le avant d'enregistrer.";

// A size in whole megabytes, as the limits are set.
std::string megabytes(std::size_t bytes) { return std::to_string(bytes >> 20) + " Mo"; }

}  // namespace

std::span<const SettingsControlCaption> settingsCaptions() { return kCaptions; }

const SettingsControlCaption& settingsCaption(SettingsCaption id) {
    return kCaptions[static_cast<std::size_t>(id)];
}

std::span<const std::string_view, kSettingsFieldNameCount> settingsFieldNames() {
    return kFieldNames;
}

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

std::string writeFailedMessage(std::string_view file, std::string_view reason, bool previousKept) {
    return "Impossible d'enregistrer le fichier " + quoted(file) + " : " + std::string(reason) +
           (previousKept
                ? ".\nLes réglages ne sont pas enregistrés ; le fichier précédent est inchangé."
                : ".\nLes réglages ne sont pas enregistrés.");
}

std::string originalCopyFailedMessage(std::string_view file, std::string_view copy,
                                      std::string_view reason) {
    return "Impossible de copier le fichier " + quoted(file) + " dans " + quoted(copy) +
           " avant de le remplacer : " + std::string(reason) +
           ".\nLes réglages ne sont pas enregistrés ; le fichier précédent est inchangé.";
}

std::string importFailedMessage(std::string_view file, std::string_view reason) {
    return "Impossible d'importer le fichier " + quoted(file) + " : " + std::string(reason) +
           ".\nLes champs affichés sont inchangés.";
}

std::string readTooLarge(std::size_t maxBytes) {
    return "il dépasse " + megabytes(maxBytes) + ", bien plus qu'un fichier d'options";
}

std::string originalWillBeCopied(std::string_view copy) {
    return "À l'enregistrement, ce fichier sera d'abord copié tel quel dans " + quoted(copy) + ".";
}

std::string originalCopyAlreadyKept(std::string_view copy) {
    return "Une copie faite auparavant, " + quoted(copy) +
           ", reste telle quelle : l'enregistrement remplacera ce fichier sans nouvelle copie.";
}

std::string originalLeftAlone(std::string_view savedTo) {
    return "Ce fichier ne sera pas modifié : l'enregistrement se fait dans " + quoted(savedTo) +
           ".";
}

std::string partialReadingMessage(std::string_view file, std::span<const std::string_view> reasons,
                                  std::span<const std::string_view> unreadFields,
                                  std::string_view onSave) {
    // Nothing of the file may have been used (a file too large, a quote
    // never closed at its start): then no field comes from it.
    const bool nothingRead = unreadFields.size() == kSettingsFieldNameCount;
    std::string message =
        "Le fichier d'options " + quoted(file) +
        (nothingRead ? " n'a pas pu être lu : " : " n'a pu être lu qu'en partie : ");
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        if (i > 0) message += " ; ";
        message += reasons[i];
    }
    message += ".\n";
    if (unreadFields.empty()) {
        message += "Les champs affichés viennent du fichier.";
    } else if (nothingRead) {
        message += "Aucun champ ne vient du fichier : tous ont leur valeur par défaut.";
    } else {
        message += "Champs non lus, remis à leur valeur par défaut : ";
        for (std::size_t i = 0; i < unreadFields.size(); ++i) {
            if (i > 0) message += ", ";
            message += quoted(unreadFields[i]);
        }
        message += ". Les autres champs viennent du fichier.";
    }
    message += "\nVérifiez-les avant d'enregistrer. ";
    message += onSave;
    return message;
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
    if (error == std::errc::file_exists) return "un autre fichier porte déjà ce nom";
    if (error == std::errc::io_error) return "erreur de lecture ou d'écriture du disque";
#ifdef EDQUOT
    if (error.value() == EDQUOT && error.category() == std::system_category()) {
        return "le quota du disque est atteint";
    }
#endif
    return "erreur du système (" + error.message() + ")";
}

std::string fileTooLargeReason(std::size_t maxBytes) {
    return "le fichier dépasse " + megabytes(maxBytes) + ", bien plus qu'un fichier d'options";
}

}  // namespace orvane::texts
