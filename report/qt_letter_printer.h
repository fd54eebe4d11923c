#pragma once

// The letter printer on a QPrinter.
//
// The letter is composed before the printer dialog, but it must come out on
// the printer chosen in it, on the paper chosen there: so composing only
// records the texts, line by line with their size and weight, and
// EndDocument lays them out and paints them on the printer as the dialog
// left it. A letter abandoned before EndDocument is never painted; the next
// SetupPage starts a fresh page. Either way the page is painted as a PDF in
// memory: written to the file chosen in the dialog, or sent to the chosen
// queue of the print service (print_job.h), which says whether it took it;
// the QPrinter only carries the dialog's choices.
//
// Geometry (letter_page.h): the margins are measured from the sheet's edges,
// whatever margin the printer or Qt keeps inside them: the origin lies 3 cm
// right of and 3 cm below the sheet's top-left corner (further in only when
// the printer cannot print there), and no text ends closer than 1 cm to the
// sheet's right edge. Line height is the line spacing of the current font,
// as Qt measures it on the printer.

#include <QByteArray>
#include <QFont>
#include <QPrinter>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "report/letter_page.h"
#include "report/letter_printer.h"

class QPageLayout;
class QPainter;
class QPaintDevice;

namespace orvane {

// Decides where the page goes and returns false when the user cancelled. The
// window shows the platform's printer dialog on the printer; the command
// line sets a PDF file.
using PrinterChooser = std::function<bool(QPrinter&)>;

// The letter's font: Liberation Sans (any sans serif if it is missing),
// without shaping, so that text read back from a PDF has no ligatures.
QFont letterFont(double points, bool bold);

class QtLetterPrinter final : public LetterPrinter {
public:
    // The printer starts as the system's default one (a PDF file when there
    // is no printer), at its high resolution.
    explicit QtLetterPrinter(PrinterChooser chooser);

    QPrinter& printer() { return printer_; }

    void SetupPage() override;
    void SetFontSize(int points) override;
    void SetBold(bool bold) override;
    void SetLineTop(double centimetres) override;
    void PrintText(std::string_view text, TextEnd end) override;
    bool ShowPrinterDialog() override;
    SendResult EndDocument() override;

private:
    void paintPage(QPainter& painter, QPaintDevice& device, const QPageLayout& layout,
                   int resolution) const;
    std::optional<QByteArray> renderPdf() const;
    SendResult endOnPrinter();
    SendResult endPdfFile();

    PrinterChooser chooser_;
    QPrinter printer_;
    LetterPage page_;
};

}  // namespace orvane
