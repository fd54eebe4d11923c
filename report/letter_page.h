#pragma once

// The patient letter as composed, and where each of its rows lands on a
// sheet, whatever draws it.
//
// Composing only records the texts, line by line with their size and
// weight, and the moves of the pen; laying out then places them on the
// sheet chosen at the end, with the font's measures of whoever draws the
// page (Qt on a printer, a browser on its page), so that both place every
// row by the same rules:
//
// - the origin lies `left` right of and `top` below the sheet's top-left
//   corner; the pen starts there;
// - each line of a text ends its row; a run leaves the pen just after it,
//   on the same row, and the next text goes on there;
// - a line end moves the pen down by the line height of the current font;
// - a row that would end past `right` is wrapped at a word (line_wrap.h),
//   its rest continuing at the left margin one line lower;
// - SetLineTop never moves the pen above a row already drawn, so that a
//   head so wrapped pushes the salutation down instead of running under it;
// - once the pen is below the sheet, nothing more is laid out.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/letter_printer.h"

namespace orvane {

// The letter's face, then faces with the same metrics: named rather than
// left to the printer's default sans serif, so that the same letter looks
// the same on every machine and in every PDF, and so that its lines fit A4
// and Letter as written (Arial's metrics; a wider face such as DejaVu Sans
// runs 2 cm past the edge of A4).
inline constexpr std::array<std::string_view, 3> kLetterFontFamilies = {"Liberation Sans", "Arimo",
                                                                        "Arial"};

// The left and top margins, from the sheet's edges.
inline constexpr double kLetterMarginCm = 3.0;
// The least room left between a row's end and the sheet's right edge, where
// many printers print nothing.
inline constexpr double kLetterRightMarginCm = 1.0;

// An A4 sheet, in centimetres: the paper of the command line's PDF and of
// the browser's page.
inline constexpr double kA4WidthCm = 21.0;
inline constexpr double kA4HeightCm = 29.7;

// Where the rows may go, in centimetres from the sheet's top-left corner.
struct LetterSheet {
    double left = kLetterMarginCm;  // the origin
    double top = kLetterMarginCm;
    double right = kA4WidthCm - kLetterRightMarginCm;  // no row ends past it
    double height = kA4HeightCm;                       // nothing starts below it

    // A sheet of `width` by `height`, with the margins above; the printable
    // area, when given, pushes the origin further in and the right limit
    // further out of the edge where the printer cannot print.
    static LetterSheet ofSize(double width, double height, double printableLeft = 0.0,
                              double printableTop = 0.0, double printableRight = -1.0);
};

// The measures of the letter's font as whoever draws it, in centimetres.
class LetterFontMeasures {
public:
    virtual ~LetterFontMeasures() = default;
    // How far a line end moves the pen down: the font's line spacing.
    virtual double lineHeight(int points, bool bold) const = 0;
    // How far `text` (UTF-8, one row) moves the pen right.
    virtual double width(std::string_view text, int points, bool bold) const = 0;
};

// One row of the letter on the sheet: the top-left corner of its line (the
// line's top, not its baseline), in centimetres from the sheet's top-left
// corner, and its font.
struct PlacedRow {
    std::string text;  // UTF-8, never empty
    double left;
    double top;
    int points;
    bool bold;
};

class LetterPage {
public:
    // Starts a fresh page: the pen at the origin, 12 points, regular.
    void clear();
    void setFontSize(int points) { points_ = points; }
    void setBold(bool bold) { bold_ = bold; }
    void setLineTop(double centimetres);
    // A CR LF pair, a lone CR or a lone LF ends a line (line_breaks.h).
    void addText(std::string_view text, TextEnd end);

    bool empty() const { return steps_.empty(); }

    // Every row with some text, in the order composed.
    std::vector<PlacedRow> layOut(const LetterSheet& sheet,
                                  const LetterFontMeasures& measures) const;

private:
    // One line of a text as composed, or a move of the pen to a given top.
    struct Step {
        std::string text;  // UTF-8, no line break inside
        int points;
        bool bold;
        bool endsLine;
        std::optional<double> top;  // SetLineTop: cm below the origin; no text
    };

    std::vector<Step> steps_;
    int points_ = 12;
    bool bold_ = false;
};

// The LetterPrinter that only records the page; its dialog is always
// confirmed and its end sends nothing: the caller lays the page out.
class LetterPageRecorder final : public LetterPrinter {
public:
    const LetterPage& page() const { return page_; }

    void SetupPage() override { page_.clear(); }
    void SetFontSize(int points) override { page_.setFontSize(points); }
    void SetBold(bool bold) override { page_.setBold(bold); }
    void SetLineTop(double centimetres) override { page_.setLineTop(centimetres); }
    void PrintText(std::string_view text, TextEnd end) override { page_.addText(text, end); }
    bool ShowPrinterDialog() override { return true; }
    SendResult EndDocument() override { return {}; }

private:
    LetterPage page_;
};

}  // namespace orvane
