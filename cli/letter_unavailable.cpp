#include "cli/input_error.h"
#include "cli/letter_output.h"
#include "cli/orvane_calc.h"
#include "texts/command_line_texts.h"

// The letter for a build without Qt (Windows until a Qt kit is built there).
// The request is refused before the case is computed, as an option this
// build does not have: exit status 2, and no results that a script could
// take for a run whose letter went out.
namespace orvane::cli {

PractitionerSettings letterSettings(const LetterRequest& request, const std::filesystem::path&,
                                    std::string&) {
    throw InputError(
        texts::letterNotInThisBuild(request.pdfFile.empty() ? "--imprimante" : "--lettre"));
}

int writeLetter(const CalculatorForm&, const LetterRequest&, const PractitionerSettings&,
                std::string_view, const std::filesystem::path&, std::ostream&) {
    return kExitWriteFailed;
}

}  // namespace orvane::cli
