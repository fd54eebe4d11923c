#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

// The French words that only the command line prints; the window's own
// captions and messages come from texts.
namespace orvane::cli {

inline constexpr std::string_view kProgramName = "orvane-calc";

// After a result in the high-risk style.
inline constexpr std::string_view kHighRiskNote = "(risque élevé)";
// Row title of LblAgeGesta, which has no caption control of its own.
inline constexpr std::string_view kGestationalAgeTitle = "Âge gestationnel";
inline constexpr std::string_view kYes = "oui";
inline constexpr std::string_view kNo = "non";
inline constexpr std::string_view kStandardInputName = "entrée standard";
inline constexpr std::string_view kTryHelp = "Essayez « orvane-calc --help ».";

// The whole --help text.
std::string usageText();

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
std::string letterThresholdUnusable(std::string_view threshold, std::string_view optionsFile);
std::string letterGlobalRiskUnusable(std::string_view globalRisk);
std::string letterComposingFailed();
// `reason` comes from the printer (a PDF that cannot be written).
std::string letterNotWritten(std::string_view reason);
std::string letterNotPrinted(std::string_view reason);
// A build without the letter (no Qt for the platform), asked for one by `option`.
std::string letterNotInThisBuild(std::string_view option);
// The letter module could not be loaded: `reason` is the loader's own.
std::string letterModuleMissing(std::string_view reason);
// The letter module of `moduleVersion` was loaded by orvane-calc `callerVersion`.
std::string letterModuleMismatch(std::string_view callerVersion, std::string_view moduleVersion);

// File errors. `source` is the file's name as given, or kStandardInputName.
std::string cannotOpen(std::string_view source, int errorNumber);
// The same for a file read whole (an options file), which must be a regular
// file: a pipe or a device is refused with its reason.
std::string cannotRead(std::string_view source, std::error_code error);
std::string readFailed(std::string_view source);
std::string missingHeader(std::string_view source);
// A line of more than `maxBytes` bytes, which no row of cases can be.
std::string lineTooLong(std::string_view source, std::size_t line, std::size_t maxBytes);
std::string writeFailed();

// Errors in one cell or row; `column` counts from 1, `name` is its column.
std::string cellLocation(std::string_view source, std::size_t line, std::size_t column,
                         std::string_view name);
std::string unknownColumn(std::string_view cell);
std::string unnamedColumn();
std::string duplicateColumn(std::string_view name);
std::string missingFields(std::size_t found, std::size_t expected);
std::string extraFields(std::size_t found, std::size_t expected);
std::string badHistory(std::string_view cell);
std::string badMarkers(std::string_view cell);
std::string unclosedQuote();
std::string textAfterQuote();

}  // namespace orvane::cli
