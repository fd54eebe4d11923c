#pragma once

#include <string>
#include <string_view>

#include "report/print_letter.h"

namespace orvane {

// Composes the letter for `patientName` and sends it to the print-service
// queue `queue`, with no dialog: the same composition and the same printer
// as the window's print command, the queue named in place of the dialog's
// choice. The page is the queue's own default paper, as the window's dialog
// offers it, so a printer loaded with Letter prints on Letter; the letter's
// margins are measured from the sheet's edges whatever the paper. A queue
// that is missing, refuses jobs or is stopped gets nothing, and the result
// says why. Needs a QGuiApplication (fonts).
PrintResult printLetterOnQueue(const LetterInputs& inputs, const PractitionerSettings& settings,
                               const std::string& patientName, std::string_view queue);

}  // namespace orvane
