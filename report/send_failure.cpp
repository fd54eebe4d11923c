#include "report/send_failure.h"

#include "settings/file_failure_reason.h"
#include "texts/letter_texts.h"

namespace orvane {

std::string sendFailureReason(const SendFailure& failure) {
    using Kind = SendFailure::Kind;
    switch (failure.kind) {
        case Kind::PrinterRefused:
            return texts::printerRefusedReason(failure.name);
        case Kind::PdfNotWritten:
            return texts::pdfNotWrittenReason(
                failure.name, failure.error ? fileFailureReason(failure.error) : std::string());
        case Kind::QueueMissing:
            return texts::printerMissingReason(failure.name);
        case Kind::QueueRejecting:
            return texts::printerRejectingReason(failure.name, failure.said);
        case Kind::QueueStopped:
            return texts::printerStoppedReason(failure.name, failure.said);
        case Kind::ServiceUnreachable:
            return std::string(texts::kPrintServiceUnreachable);
        case Kind::JobNotAccepted:
            return texts::printJobNotAcceptedReason(failure.name);
        case Kind::Unexpected:
            break;
    }
    return std::string(texts::kUnexpectedPrintingError);
}

}  // namespace orvane
