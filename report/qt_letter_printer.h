#pragma once

// The letter printer on a QPrinter.
//
// The letter is composed before the printer dialog, but it must come out on
// the printer chosen in it: so composing only records the page, as texts
// placed in centimetres with their size and weight, and EndDocument paints
// that page on the printer as the dialog left it. A letter abandoned before
// EndDocument is never painted; the next SetupPage starts a fresh page.
//
// Geometry: the origin lies 3 cm right of and 3 cm below the top-left corner
// of the printable area. Line height is the line spacing of the current
// font; a text never wraps and runs on to the right when too long. The font
// is named rather than left to the printer's default sans serif, so that the
// same letter looks the same on every machine and in every PDF, and so that
// its longest lines stay on the paper.

#include <QFont>
#include <QPrinter>
#include <QString>
#include <functional>
#include <vector>

#include "report/letter_printer.h"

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

// 3 cm, the margin added inside the printable area.
inline constexpr double kLetterMarginCm = 3.0;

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
    // One piece of text, at its top-left corner, in cm from the origin.
    struct PlacedText {
        double x;
        double y;
        int points;
        bool bold;
        QString text;
    };

    double toCentimetres(double devicePixels) const;
    void paintPage(QPainter& painter, QPaintDevice& device, int resolution) const;
    SendResult endOnPrinter();
    SendResult endPdfFile();

    PrinterChooser chooser_;
    QPrinter printer_;
    std::vector<PlacedText> page_;
    double x_ = 0.0;
    double y_ = 0.0;
    int points_ = 12;
    bool bold_ = false;
};

}  // namespace orvane
