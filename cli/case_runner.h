#pragma once

#include <string>
#include <string_view>

#include "cli/case_input.h"
#include "model/calculator_form.h"

namespace orvane::cli {

// Types one case into a fresh window and runs it, as a practitioner would:
// the exam date, the birth date (which fills the age), the typed age, the
// history box, LCC, NT and serum, then "Calcule", then each marker checked
// in the order given. Empty inputs are not typed, so their boxes keep what
// the fresh window put there. A serum risk that gives no risk is told to
// `messages` after those of the calculation: a practitioner sees the window
// leave it out, no one watches a file of cases being computed.
void computeCase(CalculatorForm& form, const CaseInput& input, MessageSink& messages);

// The text typed for a number: a decimal point becomes the locale's decimal
// separator, so that 1.5 reads as 1,5 under French settings.
std::string typedNumber(std::string_view text, char decimalSeparator);

}  // namespace orvane::cli
