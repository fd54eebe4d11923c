#include "report/qt_letter_printer.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>
#include <system_error>
#include <utility>

#include "files/replace_file.h"
#include "report/print_job.h"
#include "report/printer_job_options.h"
#include "report/printer_queue.h"
#include "texts/captions.h"

namespace orvane {

namespace {

constexpr double kCentimetresPerInch = 2.54;

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QFont letterFont(double points, bool bold) {
    QFont font;
    // Liberation Sans is installed with the program; Arimo has the same
    // metrics.
    QStringList families;
    for (const std::string_view family : kLetterFontFamilies) families.append(fromUtf8(family));
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QtLetterPrinter::QtLetterPrinter(PrinterChooser chooser)
    : chooser_(std::move(chooser)), printer_(QPrinter::HighResolution) {
    const QString title = fromUtf8(texts::kApplicationTitle);
    printer_.setDocName(title);
    printer_.setCreator(title);
}

void QtLetterPrinter::SetupPage() { page_.clear(); }

void QtLetterPrinter::SetFontSize(int points) { page_.setFontSize(points); }

void QtLetterPrinter::SetBold(bool bold) { page_.setBold(bold); }

void QtLetterPrinter::SetLineTop(double centimetres) { page_.setLineTop(centimetres); }

void QtLetterPrinter::PrintText(std::string_view text, TextEnd end) { page_.addText(text, end); }

bool QtLetterPrinter::ShowPrinterDialog() { return chooser_ ? chooser_(printer_) : true; }

namespace {

// The letter font's measures on the device the page is painted on.
class DeviceMeasures final : public LetterFontMeasures {
public:
    DeviceMeasures(QPaintDevice& device, double dotsPerCentimetre)
        : device_(device), dotsPerCentimetre_(dotsPerCentimetre) {}

    double lineHeight(int points, bool bold) const override {
        return metrics(points, bold).lineSpacing() / dotsPerCentimetre_;
    }
    double width(std::string_view text, int points, bool bold) const override {
        return metrics(points, bold).horizontalAdvance(fromUtf8(text)) / dotsPerCentimetre_;
    }
    QFontMetricsF metrics(int points, bool bold) const {
        return QFontMetricsF(letterFont(points, bold), &device_);
    }

private:
    QPaintDevice& device_;
    double dotsPerCentimetre_;
};

}  // namespace

void QtLetterPrinter::paintPage(QPainter& painter, QPaintDevice& device, const QPageLayout& layout,
                                int resolution) const {
    // Laid out on the device and the paper chosen in the dialog, not the
    // ones current when the letter was composed. In centimetres from the
    // sheet's top-left corner: the printable area and the margins.
    constexpr double kCentimetresPerMillimetre = 0.1;
    const QRectF sheet = layout.fullRect(QPageLayout::Millimeter);
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    const LetterSheet placement = LetterSheet::ofSize(
        sheet.width() * kCentimetresPerMillimetre, sheet.height() * kCentimetresPerMillimetre,
        printable.left() * kCentimetresPerMillimetre, printable.top() * kCentimetresPerMillimetre,
        printable.right() * kCentimetresPerMillimetre);
    // Outside full-page mode the painter's origin is the top-left corner of
    // the printable area, not of the sheet.
    const QPointF painterOrigin = layout.paintRectPixels(resolution).topLeft();
    const double dotsPerCentimetre = resolution / kCentimetresPerInch;
    const DeviceMeasures measures(device, dotsPerCentimetre);
    for (const PlacedRow& row : page_.layOut(placement, measures)) {
        const QFont font = letterFont(row.points, row.bold);
        painter.setFont(font);
        const QPointF baseline(row.left * dotsPerCentimetre - painterOrigin.x(),
                               row.top * dotsPerCentimetre - painterOrigin.y() +
                                   measures.metrics(row.points, row.bold).ascent());
        painter.drawText(baseline, fromUtf8(row.text));
    }
}

SendResult QtLetterPrinter::EndDocument() {
    SendResult result =
        printer_.outputFormat() == QPrinter::PdfFormat ? endPdfFile() : endOnPrinter();
    page_.clear();
    return result;
}

// The page goes to the print service by libcups rather than through Qt's
// print engine, which hands it over without asking whether the service took
// it: a connection cut or held at that moment passed for a printed letter.
SendResult QtLetterPrinter::endOnPrinter() {
    const std::string queue = printer_.printerName().toStdString();
    const auto refused = [&queue] {
        return SendResult{SendFailure{SendFailure::Kind::PrinterRefused, queue, {}, {}}};
    };
    if (queue.empty()) return refused();  // no printer at all
    // The print service would take a refused or stopped queue's job without
    // a word and never print it: ask the queue first.
    QueueState state = printerQueueState(queue);
    if (std::optional<SendFailure> refusal = refusalOf(state, queue))
        return SendResult{std::move(*refusal)};
    const std::optional<QByteArray> pdf = renderPdf();
    if (!pdf) return refused();
    return submitPdfJob(queue, printer_.docName().toStdString(),
                        std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())),
                        printerJobOptions(printer_, state.savedOptions));
}

// The page as a PDF in memory, on the printer's paper, margins and
// resolution as the dialog left them.
std::optional<QByteArray> QtLetterPrinter::renderPdf() const {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(printer_.pageLayout());
        writer.setResolution(printer_.resolution());
        writer.setCreator(printer_.creator());
        writer.setTitle(printer_.docName());
        QPainter painter;
        if (!painter.begin(&writer)) return std::nullopt;
        paintPage(painter, writer, writer.pageLayout(), writer.resolution());
        if (!painter.end()) return std::nullopt;
    }
    return pdf;
}

// Qt's PDF output reports no write error: a full disk leaves a truncated
// file behind a successful end, and it truncates the file it replaces before
// the first byte. So the page is made in memory, and the file is replaced
// the way the settings are: a letter that cannot be written leaves the
// earlier file whole. The page is already in memory, so QSaveFile would
// only add a second way of doing it.
SendResult QtLetterPrinter::endPdfFile() {
    const QString fileName = printer_.outputFileName();
    const auto notWritten = [&fileName](std::error_code error) {
        return SendResult{
            SendFailure{SendFailure::Kind::PdfNotWritten, fileName.toStdString(), error, {}}};
    };
    const std::optional<QByteArray> pdf = renderPdf();
    if (!pdf) return notWritten({});
    // A letter names a patient and her risks: a new file is for the
    // practitioner's account alone, as her settings are.
    const std::error_code error =
        replaceFile(QFile::encodeName(fileName).toStdString(),
                    std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())),
                    NewFileAccess::OwnerOnly);
    if (error) return notWritten(error);
    return {};
}

}  // namespace orvane
