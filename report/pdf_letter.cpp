#include "report/pdf_letter.h"

#include <QFile>
#include <QPageSize>

#include "report/qt_letter_printer.h"

namespace orvane {

PrintResult writeLetterPdf(const LetterInputs& inputs, const PractitionerSettings& settings,
                           const std::string& patientName, const std::filesystem::path& file) {
    const QString fileName = QFile::decodeName(file.c_str());
    QtLetterPrinter printer([&fileName](QPrinter& chosen) {
        // Set explicitly: where printers exist, the default is native printing.
        chosen.setOutputFormat(QPrinter::PdfFormat);
        chosen.setOutputFileName(fileName);
        chosen.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    return printLetter(
        inputs, settings, [&patientName] { return patientName; }, printer);
}

}  // namespace orvane
