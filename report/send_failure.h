#pragma once

#include <string>
#include <system_error>

namespace orvane {

// Why a finished letter did not come out, as data: sendFailureReason() says
// it in French where it is shown, in a message box or on the command line.
struct SendFailure {
    enum class Kind {
        PrinterRefused,      // the printer took no page, or failed on it
        PdfNotWritten,       // the PDF file could not be written whole
        QueueMissing,        // the print service knows no such queue
        QueueRejecting,      // the queue refuses new jobs
        QueueStopped,        // the queue takes jobs but prints none
        ServiceUnreachable,  // the print service does not answer
        JobNotAccepted,      // the print service did not confirm the job: nothing will print
        Unexpected,          // the dialog or the sending failed in a way no one foresaw
    };

    Kind kind = Kind::Unexpected;
    std::string name;       // the printer, queue or file as named; empty for the default printer
    std::error_code error;  // PdfNotWritten: the system's reason, when it is known
    std::string said;       // QueueRejecting, QueueStopped: the service's own words, often none
};

// The reason in French, in words the practitioner can act on
// ("l'imprimante « Bureau » est arrêtée").
std::string sendFailureReason(const SendFailure& failure);

}  // namespace orvane
