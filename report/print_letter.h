#pragma once

#include <optional>
#include <string>

#include "report/compose_letter.h"
#include "report/send_failure.h"

namespace orvane {

// The print command on any printer: compose the letter, show the printer
// dialog, send the page.
//
// A letter abandoned on purpose (nothing calculated, an unusable threshold,
// Cancel at the name prompt or in the dialog) ends the command without a
// word. Once the user has confirmed the dialog, a page that does not come
// out is a failure the caller must show: a lost letter must never pass for a
// printed one.
struct PrintResult {
    // Cancelled: at the name prompt (then before anything was composed) or
    // in the printer dialog; nothing was sent either way.
    enum class Status { Printed, Abandoned, Cancelled, Failed };

    Status status = Status::Printed;
    LetterResult letter;                 // why, when Abandoned or cancelled at the prompt
    std::optional<SendFailure> failure;  // why, when Failed
};

PrintResult printLetter(const LetterInputs& inputs, const PractitionerSettings& settings,
                        const AskPatientName& askName, LetterPrinter& printer) noexcept;

}  // namespace orvane
