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
// Geometry: the margins are measured from the sheet's edges, whatever margin
// the printer or Qt keeps inside them: the origin lies 3 cm right of and 3 cm
// below the sheet's top-left corner (further in only when the printer cannot
// print there), and no text ends closer than 1 cm to the sheet's right edge,
// where many printers print nothing. A line that would is wrapped at a word
// (line_wrap.h), its rest continuing at the left margin one line lower; and
// SetLineTop never moves the pen above a row already drawn, so that a head
// so wrapped pushes the salutation down instead of running under it. Line
// height is the line spacing of the current font. The font is named rather
// than left to the printer's default sans serif, so that the same letter
// looks the same on every machine and in every PDF, and so that its lines
// fit A4 and Letter as written.

#include <QByteArray>
#include <QFont>
#include <QPrinter>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// The left and top margins, from the sheet's edges.
inline constexpr double kLetterMarginCm = 3.0;
// The least room left between a line's end and the sheet's right edge.
inline constexpr double kLetterRightMarginCm = 1.0;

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
    // One line of a text as composed, or a move of the pen to a given top.
    struct Step {
        std::string text;  // UTF-8, no line break inside
        int points;
        bool bold;
        bool endsLine;
        std::optional<double> top;  // SetLineTop: cm below the origin; no text
    };

    void paintPage(QPainter& painter, QPaintDevice& device, const QPageLayout& layout,
                   int resolution) const;
    std::optional<QByteArray> renderPdf() const;
    SendResult endOnPrinter();
    SendResult endPdfFile();

    PrinterChooser chooser_;
    QPrinter printer_;
    std::vector<Step> page_;
    int points_ = 12;
    bool bold_ = false;
};

}  // namespace orvane
