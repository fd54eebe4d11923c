#include "report/print_letter.h"

namespace orvane {

PrintResult printLetter(const LetterInputs& inputs, const PractitionerSettings& settings,
                        const AskPatientName& askName, LetterPrinter& printer) noexcept {
    PrintResult result;
    result.letter = composeLetter(inputs, settings, askName, printer);
    if (!result.letter.composed()) {
        result.status = result.letter.abandoned == AbandonReason::NameCancelled
                            ? PrintResult::Status::Cancelled
                            : PrintResult::Status::Abandoned;
        return result;
    }
    try {
        // The page was composed on the printer current before the dialog;
        // the printer chooses where it goes only now, and the page follows.
        if (!printer.ShowPrinterDialog()) {
            result.status = PrintResult::Status::Cancelled;
            return result;
        }
        SendResult sent = printer.EndDocument();
        if (!sent.sent()) {
            result.status = PrintResult::Status::Failed;
            result.failure = std::move(sent.failure);
        }
    } catch (...) {
        // The dialog or the sending threw: nothing is known to be printed.
        result.status = PrintResult::Status::Failed;
        result.failure = SendFailure{};  // unexpected
    }
    return result;
}

}  // namespace orvane
