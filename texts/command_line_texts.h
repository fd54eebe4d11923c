#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

// The French words that only the command line prints; it shows the window's
// captions and messages with the other texts. What is put together from the
// table of case inputs (the --help text, the list of columns) is composed by
// the command line from these pieces.
namespace orvane::texts {

inline constexpr std::string_view kProgramName = "orvane-calc";

// The history row of a case: whether the box is checked.
inline constexpr std::string_view kYes = "oui";
inline constexpr std::string_view kNo = "non";
inline constexpr std::string_view kStandardInputName = "entrée standard";
inline constexpr std::string_view kTryHelp = "Essayez « orvane-calc --help ».";

// The --help text, in the order it is printed: the start, a line per case
// option, a line per marker position, the middle (up to the list of input
// columns), the explanation of the columns (up to the header of the
// output), the end.
extern const std::string_view kUsageStart;
inline constexpr std::string_view kBirthDateHelp =
    "date de naissance (donne l'âge à la date de l'examen)";
inline constexpr std::string_view kExamDateHelp = "date de l'examen (par défaut : aujourd'hui)";
inline constexpr std::string_view kAgeHelp =
    "âge maternel (remplace celui de la date de naissance)";
inline constexpr std::string_view kHistoryHelp = "antécédent de grossesse avec trisomie 21";
inline constexpr std::string_view kLccHelp = "longueur cranio-caudale (LCC), en mm";
inline constexpr std::string_view kNuchalHelp = "clarté nucale, en mm";
inline constexpr std::string_view kSerumHelp = "risque sérologique 1/N du laboratoire (N ou 1/N)";
inline constexpr std::string_view kMarkersHelp = "signe échographique coché (répétable), P parmi :";
extern const std::string_view kUsageMiddle;
extern const std::string_view kUsageColumns;
extern const std::string_view kUsageEnd;

// Command-line errors.
std::string unknownOption(std::string_view option);
std::string missingValue(std::string_view option);
std::string unexpectedValue(std::string_view option);
std::string repeatedOption(std::string_view option);
std::string badMarkerOption(std::string_view value);
std::string tooManyFiles(std::string_view first, std::string_view second);
std::string fileWithOptions();
std::string nothingToCompute();
std::string emptyValue(std::string_view option);
std::string needsLetter(std::string_view option);
std::string twoLetterDestinations();
std::string letterWithFile();

// Why no letter was written. The window ends these silently; the command
// line says why. `threshold` is the text of the threshold as read from
// `optionsFile`; `globalRisk` the hidden caption of the global risk.
// The threshold's accepted bounds are `lowest` and `highest`.
std::string letterThresholdUnusable(std::string_view threshold, std::string_view optionsFile,
                                    int lowest, int highest);
std::string letterGlobalRiskUnusable(std::string_view globalRisk);
std::string letterComposingFailed();
// `reason` comes from the printer (a PDF that cannot be written).
std::string letterNotWritten(std::string_view reason);
std::string letterNotPrinted(std::string_view reason);
// A build without the letter (no Qt for the platform), asked for one by `option`.
std::string letterNotInThisBuild(std::string_view option);
// The letter module could not be loaded: `reason` is the loader's own, or
// one of those below.
std::string letterModuleMissing(std::string_view reason);
// No module file in any of the places it is looked for.
std::string letterModuleNotFound(std::string_view moduleFile);
// The program's own folder is unknown, so no place can be trusted to hold
// its module (the current folder is not one).
inline constexpr std::string_view kProgramFolderUnknownReason =
    "le dossier du programme est inconnu";
// The module's `file` is refused before it is loaded, for `reason`: one of
// the k…ModuleReason below, kNotRegularFileReason or readFailureReason.
std::string letterModuleRefused(std::string_view file, std::string_view reason);
inline constexpr std::string_view kEmptyModuleReason = "le fichier est vide";
inline constexpr std::string_view kNotLibraryModuleReason =
    "ce n'est pas une bibliothèque partagée";
inline constexpr std::string_view kOtherProcessorModuleReason =
    "bibliothèque faite pour un autre processeur";
inline constexpr std::string_view kTruncatedModuleReason = "le fichier est tronqué";
// The letter module of `moduleVersion` was loaded by orvane-calc `callerVersion`.
std::string letterModuleMismatch(std::string_view callerVersion, std::string_view moduleVersion);

// File errors. `source` is the file's name as given, or kStandardInputName.
// A file that could not be opened, or read whole, for `reason`.
std::string cannotRead(std::string_view source, std::string_view reason);
// The reason for the system's error: a missing file, a refused reading, a
// folder; any other error is an opening that failed.
std::string_view readFailureReason(std::error_code error);
// The reason for a name that leads to no regular file, which only a file
// read whole (an options file) refuses.
inline constexpr std::string_view kNotRegularFileReason =
    "ce n'est pas un fichier ordinaire (un tube ou un périphérique peut ne jamais finir)";
std::string readFailed(std::string_view source);
std::string missingHeader(std::string_view source);
// A line of more than `maxBytes` bytes, which no row of cases can be.
std::string lineTooLong(std::string_view source, std::size_t line, std::size_t maxBytes);
std::string writeFailed();

// Errors in one cell or row; `column` counts from 1, `name` is its column.
std::string cellLocation(std::string_view source, std::size_t line, std::size_t column,
                         std::string_view name);
// `columns` lists the possible columns, separated by commas.
std::string unknownColumn(std::string_view cell, std::string_view columns);
std::string unnamedColumn();
std::string duplicateColumn(std::string_view name);
std::string missingFields(std::size_t found, std::size_t expected);
std::string extraFields(std::size_t found, std::size_t expected);
std::string badHistory(std::string_view cell);
std::string badMarkers(std::string_view cell);
std::string unclosedQuote();
std::string textAfterQuote();

}  // namespace orvane::texts
