#include "report/qt_letter_printer.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <system_error>
#include <utility>

#include "files/replace_file.h"
#include "report/line_breaks.h"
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
    x_ = 0.0;
    y_ = 0.0;
    points_ = kDefaultPoints;
    bold_ = false;
}

void QtLetterPrinter::SetFontSize(int points) { points_ = points; }

void QtLetterPrinter::SetBold(bool bold) { bold_ = bold; }

void QtLetterPrinter::SetLineTop(double centimetres) { y_ = centimetres; }

double QtLetterPrinter::toCentimetres(double devicePixels) const {
    return devicePixels / printer_.resolution() * kCentimetresPerInch;
}

void QtLetterPrinter::PrintText(std::string_view text, TextEnd end) {
    // Measured on the printer current now, as the page is laid out now.
    const QFontMetricsF metrics(letterFont(points_, bold_), &printer_);
    const double lineHeight = toCentimetres(metrics.lineSpacing());
    const std::vector<std::string_view> lines = splitLetterLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            x_ = 0.0;
            y_ += lineHeight;
        }
        const QString piece = fromUtf8(lines[i]);
        if (!piece.isEmpty()) page_.push_back({x_, y_, points_, bold_, piece});
        if (i + 1 < lines.size()) continue;
        if (end == TextEnd::Line) {
            x_ = 0.0;
            y_ += lineHeight;
        } else {
            x_ += toCentimetres(metrics.horizontalAdvance(piece));
        }
    }
}

bool QtLetterPrinter::ShowPrinterDialog() { return chooser_ ? chooser_(printer_) : true; }

void QtLetterPrinter::paintPage(QPainter& painter, QPaintDevice& device, int resolution) const {
    // Placed with the resolution of the device chosen in the dialog, not the
    // one the letter was measured on. Outside full-page mode the painter's
    // origin is already the top-left corner of the printable area.
    const double dotsPerCentimetre = resolution / kCentimetresPerInch;
    for (const PlacedText& placed : page_) {
        const QFont font = letterFont(placed.points, placed.bold);
        painter.setFont(font);
        const QFontMetricsF metrics(font, &device);
        const QPointF baseline((kLetterMarginCm + placed.x) * dotsPerCentimetre,
                               (kLetterMarginCm + placed.y) * dotsPerCentimetre + metrics.ascent());
        painter.drawText(baseline, placed.text);
    }
}

SendResult QtLetterPrinter::EndDocument() {
    SendResult result =
        printer_.outputFormat() == QPrinter::PdfFormat ? endPdfFile() : endOnPrinter();
    page_.clear();
    return result;
}

SendResult QtLetterPrinter::endOnPrinter() {
    const auto refused = [this] {
        return SendResult{SendFailure{
            SendFailure::Kind::PrinterRefused, printer_.printerName().toStdString(), {}, {}}};
    };
    // The print service would take a refused or stopped queue's job without
    // a word and never print it: ask the queue first.
    if (!printer_.printerName().isEmpty()) {
        if (std::optional<SendFailure> refusal = queueRefusal(printer_.printerName().toStdString()))
            return SendResult{std::move(*refusal)};
    }
    QPainter painter;
    if (!painter.begin(&printer_)) return refused();
    paintPage(painter, printer_, printer_.resolution());
    if (!painter.end() || printer_.printerState() == QPrinter::Error) return refused();
    return {};
}

// Qt's PDF output reports no write error: a full disk leaves a truncated
// file behind a successful end, and it truncates the file it replaces before
// the first byte. So the page is made in memory, with the printer's page
// layout and resolution, and the file is replaced the way the settings are:
// a letter that cannot be written leaves the earlier file whole. The page is
// already in memory, so QSaveFile would only add a second way of doing it.
SendResult QtLetterPrinter::endPdfFile() {
    const QString fileName = printer_.outputFileName();
    const auto notWritten = [&fileName](std::error_code error) {
        return SendResult{
            SendFailure{SendFailure::Kind::PdfNotWritten, fileName.toStdString(), error, {}}};
    };
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(printer_.pageLayout());
        writer.setResolution(printer_.resolution());
        writer.setCreator(printer_.creator());
        writer.setTitle(printer_.docName());
        QPainter painter;
        if (!painter.begin(&writer)) return notWritten({});
        paintPage(painter, writer, writer.resolution());
        if (!painter.end()) return notWritten({});
    }
    const std::error_code error =
        replaceFile(QFile::encodeName(fileName).toStdString(),
                    std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    if (error) return notWritten(error);
    return {};
}

}  // namespace orvane
