#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "texts/id_table.h"

namespace orvane::texts {

inline constexpr std::string_view kSettingsTitle = "En tête et seuil pour l'amniocentèse";

// The controls of the settings window Form5 that show a caption.
enum class SettingsCaption {
    Window,           // Form5
    Civility,         // Label1
    Name,             // Label3
    FirstName,        // Label2
    Speciality,       // Label4
    Institution,      // Label5
    Address1,         // Label6
    Address2,         // Label7
    Town,             // Label8
    Department,       // Label9
    Telephone,        // Label10
    ThresholdFrame,   // Frame1
    ThresholdPrefix,  // Label11, the "1/" before the threshold
    QuitButton,       // Quitte
    ClearButton,      // Annuler, which empties the letter head
    SaveButton,       // Enregistre
    // The page in a browser keeps the settings in the browser's storage,
    // not in a file: these carry them to and from an options file.
    ImportButton,  // CmdImporter
    ExportButton,  // CmdExporter, the last
};
inline constexpr int kSettingsCaptionCount = static_cast<int>(SettingsCaption::ExportButton) + 1;

using SettingsControlCaption = CaptionEntry<SettingsCaption>;

// Every caption of the settings window, in the order of SettingsCaption.
std::span<const SettingsControlCaption> settingsCaptions();

const SettingsControlCaption& settingsCaption(SettingsCaption id);

// The name the practitioner sees for each settings field, in file order:
// the label beside its box, and the frame's caption for the threshold,
// whose own label is only "1/". The settings layer checks at build time
// that there is one per field.
inline constexpr std::size_t kSettingsFieldNameCount = 11;
std::span<const std::string_view, kSettingsFieldNameCount> settingsFieldNames();

// Messages of the save, shown in a modal box titled with the application
// title; the window stays open with the edits. `field` is one of
// settingsFieldNames().
std::string fieldHasQuoteMessage(std::string_view field);
std::string fieldHasControlMessage(std::string_view field);
// `character` is the UTF-8 text of the character, `codePoint` its value.
std::string fieldNotEncodableMessage(std::string_view field, std::string_view character,
                                     char32_t codePoint);
// `file` is the full path of the options file; `reason` why it could not be
// written (fileErrorReason() or one of the refusals below); `previousKept`
// whether a file was there before, which the failure left unchanged (there
// is nothing to reassure about otherwise).
std::string writeFailedMessage(std::string_view file, std::string_view reason, bool previousKept);

// Copying the options file to keep it before a save failed for `reason`;
// nothing was saved and the file is unchanged. `file` and `copy` are full
// paths.
std::string originalCopyFailedMessage(std::string_view file, std::string_view copy,
                                      std::string_view reason);

// Why the options file was read only in part: each a clause of the message
// the settings window shows as it opens.
inline constexpr std::string_view kReadUnclosedQuote = "un guillemet n'est pas refermé";
inline constexpr std::string_view kReadUtf8 =
    "il est écrit en UTF-8 et non en Windows-1252, si bien que les lettres accentuées "
    "s'affichent mal (« Ã© » pour « é »)";
inline constexpr std::string_view kReadMissingFields = "une ligne a moins de onze champs";
inline constexpr std::string_view kReadUnreadableField =
    "un champ est illisible (guillemet en trop ou caractère de commande)";
inline constexpr std::string_view kReadExtraFields =
    "une ligne a plus de onze champs, et ceux en trop sont ignorés";
// A file far larger than any options file, which is not read at all; the
// limit is `maxBytes`, said in megabytes.
std::string readTooLarge(std::size_t maxBytes);

// What the first save will do with that file, the message's last sentence.
// `copy` is the full path of the copy, `savedTo` of the file saved instead.
std::string originalWillBeCopied(std::string_view copy);
std::string originalCopyAlreadyKept(std::string_view copy);
std::string originalLeftAlone(std::string_view savedTo);
// The file is no options file a save may replace: far too large, or
// reached through another user's link, which no save follows.
inline constexpr std::string_view kSaveRefusedWhileThere =
    "L'enregistrement sera refusé tant que ce fichier sera là : déplacez-le ou supprimez-le "
    "d'abord.";

// The message shown as the settings window opens on a file read only in
// part: `file` its full path, `reasons` clauses above, `unreadFields` the
// names (from settingsFieldNames()) of the fields the file did not give,
// which show their initial values, and `onSave` one of the sentences
// above. When the file gave no field at all, it says that the file could
// not be read rather than read in part.
std::string partialReadingMessage(std::string_view file, std::span<const std::string_view> reasons,
                                  std::span<const std::string_view> unreadFields,
                                  std::string_view onSave);

// The settings in a browser's page, which keeps them in its own storage.
// The last sentence of the message shown when an imported file was read
// only in part: the file itself is never changed.
inline constexpr std::string_view kImportedFileLeftAlone =
    "Ce fichier ne sera pas modifié : « Enregistrer Quitter » garde les champs affichés dans ce "
    "navigateur.";
// The same, when the settings the browser kept were read only in part.
inline constexpr std::string_view kStoredOptionsReplacedOnSave =
    "« Enregistrer Quitter » remplacera les réglages gardés par les champs affichés.";
// What the page calls the settings the browser keeps, where a message names
// the file they came from.
inline constexpr std::string_view kStoredOptionsName = "options.txt (gardé par ce navigateur)";
// An options file the page could not import: `file` as the practitioner
// picked it, `reason` why. The boxes are unchanged.
std::string importFailedMessage(std::string_view file, std::string_view reason);
// The reason when the browser could not read the picked file.
inline constexpr std::string_view kImportUnreadableReason = "le navigateur n'a pas pu le lire";
// The browser refused to keep the settings (storage full or turned off);
// the window stays open with its edits.
inline constexpr std::string_view kStorageRefusedMessage =
    "Le navigateur refuse de garder les réglages (stockage plein ou désactivé).\n"
    "Les réglages ne sont pas enregistrés.";
// The name of the close box of the page's settings window, which does what
// the window's close box does.
inline constexpr std::string_view kCloseBoxName = "Fermer";

// The reason of a file error in French, for the common cases; other errors
// keep the system's own text after a French lead.
std::string fileErrorReason(std::error_code error);

// Why a file was refused when the system had no complaint, for the same
// messages: a save never writes into a device or a pipe, nor follows a
// symbolic link of another user (who could choose where a patient's letter
// goes, or make root overwrite any file).
inline constexpr std::string_view kNotRegularFileWriteReason =
    "ce nom désigne un périphérique ou un tube, et non un fichier ordinaire";
inline constexpr std::string_view kForeignLinkReason =
    "le chemin passe par un lien symbolique d'un autre utilisateur, qui n'est pas suivi";
// A file read whole that is larger than `maxBytes`, said in megabytes.
std::string fileTooLargeReason(std::size_t maxBytes);

}  // namespace orvane::texts
