#pragma once

#include <string>
#include <string_view>

// Why a letter to the patient cannot be composed at all, in the words both
// the window and orvane-calc give, so that the practitioner reads the same
// reason wherever she prints.
namespace orvane::texts {

// The amniocentesis threshold `threshold` is no N of a risk 1/N from
// `lowest` to `highest`, the bounds the letter accepts (the caller passes
// them from the accepted-input limits, which this layer cannot see).
// `source` names the options file it was read from; empty, it is left out.
std::string thresholdUnusableReason(std::string_view threshold, std::string_view source, int lowest,
                                    int highest);

// The window's version: the threshold comes from the « Options » window, or
// from the file it reads, and is mended there.
std::string thresholdUnusableInWindowReason(std::string_view threshold, int lowest, int highest);

// The global risk `globalRisk` (the N of 1/N after the last calculation)
// cannot be used; empty, nothing was calculated.
std::string globalRiskUnusableReason(std::string_view globalRisk);

// An input changed after the last calculation; the window asks to calculate
// again before it gets there.
inline constexpr std::string_view kOutdatedResultsReason =
    "les données ont changé depuis le dernier calcul";

// The printing service or the name prompt failed while the letter was composed.
inline constexpr std::string_view kComposingFailedReason = "erreur pendant sa composition";

}  // namespace orvane::texts
