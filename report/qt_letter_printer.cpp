#include "report/qt_letter_printer.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <system_error>
#include <utility>

#include "files/replace_file.h"
#include "report/line_breaks.h"
#include "report/line_wrap.h"
#include "report/print_job.h"
#include "report/printer_job_options.h"
#include "report/printer_queue.h"
#include "texts/captions.h"

namespace orvane {

namespace {

constexpr double kCentimetresPerInch = 2.54;
constexpr int kDefaultPoints = 12;

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QFont letterFont(double points, bool bold) {
    QFont font;
    // Arial's metrics: with them the longest line of the letter, at 12
    // points, stays on an A4 page; a wider face such as DejaVu Sans runs 2 cm
    // past its edge. Liberation Sans is installed with the program; Arimo
    // has the same metrics.
    font.setFamilies(
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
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

void QtLetterPrinter::SetupPage() {
    page_.clear();
    points_ = kDefaultPoints;
    bold_ = false;
}

void QtLetterPrinter::SetFontSize(int points) { points_ = points; }

void QtLetterPrinter::SetBold(bool bold) { bold_ = bold; }

void QtLetterPrinter::SetLineTop(double centimetres) {
    page_.push_back({{}, points_, bold_, false, centimetres});
}

void QtLetterPrinter::PrintText(std::string_view text, TextEnd end) {
    const std::vector<std::string_view> lines = splitLetterLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool endsLine = i + 1 < lines.size() || end == TextEnd::Line;
        page_.push_back({std::string(lines[i]), points_, bold_, endsLine, std::nullopt});
    }
}

bool QtLetterPrinter::ShowPrinterDialog() { return chooser_ ? chooser_(printer_) : true; }

void QtLetterPrinter::paintPage(QPainter& painter, QPaintDevice& device, const QPageLayout& layout,
                                int resolution) const {
    // Laid out on the device and the paper chosen in the dialog, not the
    // ones current when the letter was composed. In centimetres from the
    // sheet's top-left corner: the printable area and the margins.
    constexpr double kCentimetresPerMillimetre = 0.1;
    const QRectF sheet = layout.fullRect(QPageLayout::Millimeter);
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    const double left = std::max(kLetterMarginCm, printable.left() * kCentimetresPerMillimetre);
    const double top = std::max(kLetterMarginCm, printable.top() * kCentimetresPerMillimetre);
    const double right = std::min(sheet.width() * kCentimetresPerMillimetre - kLetterRightMarginCm,
                                  printable.right() * kCentimetresPerMillimetre);
    // Outside full-page mode the painter's origin is the top-left corner of
    // the printable area, not of the sheet.
    const QPointF painterOrigin = layout.paintRectPixels(resolution).topLeft();
    const double dotsPerCentimetre = resolution / kCentimetresPerInch;
    const auto centimetres = [dotsPerCentimetre](double dots) { return dots / dotsPerCentimetre; };

    double x = 0.0;  // the pen, from the origin (left, top)
    double y = 0.0;
    for (const Step& step : page_) {
        // The pen never moves up: once below the sheet, nothing more shows,
        // and a head of hundreds of long lines need not be laid out.
        if (top + y > sheet.height() * kCentimetresPerMillimetre) break;
        if (step.top) {
            // A head wrapped past the salutation's place pushes it down
            // rather than have the two drawn over each other.
            y = std::max(y, *step.top);
            continue;
        }
        const QFont font = letterFont(step.points, step.bold);
        painter.setFont(font);
        const QFontMetricsF metrics(font, &device);
        const double lineHeight = centimetres(metrics.lineSpacing());
        const auto width = [&](std::string_view piece) {
            return centimetres(metrics.horizontalAdvance(fromUtf8(piece)));
        };
        const std::vector<std::string_view> rows = wrapLine(step.text, x, right - left, width);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i > 0) {
                x = 0.0;
                y += lineHeight;
            }
            if (rows[i].empty()) continue;
            const QPointF baseline(
                (left + x) * dotsPerCentimetre - painterOrigin.x(),
                (top + y) * dotsPerCentimetre - painterOrigin.y() + metrics.ascent());
            painter.drawText(baseline, fromUtf8(rows[i]));
        }
        if (step.endsLine) {
            x = 0.0;
            y += lineHeight;
        } else {
            x += width(rows.back());
        }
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
