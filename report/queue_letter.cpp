#include "report/queue_letter.h"

#include <QPrinterInfo>

#include "report/printer_queue.h"
#include "report/qt_letter_printer.h"

namespace orvane {

PrintResult printLetterOnQueue(const LetterInputs& inputs, const PractitionerSettings& settings,
                               const std::string& patientName, std::string_view queue) {
    // Qt sends a page meant for a queue it does not know to another printer
    // without a word: a missing queue is refused before anything is composed.
    if (std::optional<SendFailure> refusal = queueRefusal(queue)) {
        PrintResult refused;
        refused.status = PrintResult::Status::Failed;
        refused.failure = std::move(*refusal);
        return refused;
    }
    const QString name = QString::fromUtf8(queue.data(), static_cast<qsizetype>(queue.size()));
    QtLetterPrinter printer([&name](QPrinter& chosen) {
        chosen.setOutputFormat(QPrinter::NativeFormat);
        chosen.setPrinterName(name);
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (!info.isNull()) chosen.setPageSize(info.defaultPageSize());
        return true;
    });
    return printLetter(
        inputs, settings, [&patientName] { return patientName; }, printer);
}

}  // namespace orvane
