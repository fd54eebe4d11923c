#pragma once

#include <ostream>

#include "model/calculator_form.h"

namespace orvane::cli {

// Prints one computed case as the window shows it, block by block under the
// window's captions: the patient row, then the age, nuchal-translucency,
// serum, integrated and morphology-scan blocks. Each block lists the inputs
// typed in it and the results the window shows (frame visible, caption not
// empty), each result under its frame's caption. A result in the high-risk
// style is followed by "(risque élevé)", and drawn in red when `colour` is
// set (a terminal). A block with nothing to show is left out.
void writeCaseReport(std::ostream& out, const CalculatorForm& form, bool colour);

}  // namespace orvane::cli
