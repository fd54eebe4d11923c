#pragma once

#include <functional>
#include <optional>
#include <string>

#include "report/letter_inputs.h"
#include "report/letter_printer.h"
#include "settings/practitioner_settings.h"

// The patient letter: one page under the practitioner's head, stating the
// risks the window shows and ending with the advice on amniocentesis.
namespace orvane {

// Asks the practitioner for the patient's name and returns it as typed, the
// empty text included (a letter with no name); nothing when she cancelled
// the prompt, which drops the letter.
using AskPatientName = std::function<std::optional<std::string>()>;

// Why a letter was not composed. The first three are found before the name
// is asked and before anything reaches the printer.
enum class AbandonReason {
    // An input changed after the last calculation: the results shown are
    // not those of the patient as typed. The window calculates again first.
    OutdatedResults,
    // RisqueLim is empty, not a number, or outside 1..32767 once rounded to
    // a whole number: a threshold below 1 is the N of no risk 1/N.
    UnusableThreshold,
    // LblRGlobal is empty (nothing calculated, or the window was reset), not
    // a number, or outside the signed 32-bit range once rounded.
    UnusableGlobalRisk,
    // The printer or the name prompt failed (threw) while composing; the
    // page holds part of the letter and must not be sent.
    ComposingFailed,
    // The practitioner cancelled the name prompt: nothing reached the
    // printer. Not a failure, and nothing to tell her.
    NameCancelled,
};

struct LetterResult {
    std::optional<AbandonReason> abandoned;  // empty when the letter was composed

    bool composed() const { return !abandoned; }
};

// Refuses outdated results, reads the threshold, then the global risk, then
// asks the name (a cancel ends there), then composes the letter on `printer`, leaving it open: the
// caller shows the printer dialog and ends the document. The advice paragraph is the low-risk one
// when the global risk 1/G is below the threshold 1/T (G > T), the high-risk one otherwise.
LetterResult composeLetter(const LetterInputs& inputs, const PractitionerSettings& settings,
                           const AskPatientName& askName, LetterPrinter& printer) noexcept;

}  // namespace orvane
