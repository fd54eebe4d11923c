#include "report/letter_page.h"

#include <algorithm>

#include "report/line_breaks.h"
#include "report/line_wrap.h"

namespace orvane {

namespace {

constexpr int kDefaultPoints = 12;

}  // namespace

LetterSheet LetterSheet::ofSize(double width, double height, double printableLeft,
                                double printableTop, double printableRight) {
    LetterSheet sheet;
    sheet.left = std::max(kLetterMarginCm, printableLeft);
    sheet.top = std::max(kLetterMarginCm, printableTop);
    sheet.right = width - kLetterRightMarginCm;
    if (printableRight >= 0.0) sheet.right = std::min(sheet.right, printableRight);
    sheet.height = height;
    return sheet;
}

void LetterPage::clear() {
    steps_.clear();
    points_ = kDefaultPoints;
    bold_ = false;
}

void LetterPage::setLineTop(double centimetres) {
    steps_.push_back({{}, points_, bold_, false, centimetres});
}

void LetterPage::addText(std::string_view text, TextEnd end) {
    const std::vector<std::string_view> lines = splitLetterLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool endsLine = i + 1 < lines.size() || end == TextEnd::Line;
        steps_.push_back({std::string(lines[i]), points_, bold_, endsLine, std::nullopt});
    }
}

std::vector<PlacedRow> LetterPage::layOut(const LetterSheet& sheet,
                                          const LetterFontMeasures& measures) const {
    std::vector<PlacedRow> placed;
    double x = 0.0;  // the pen, from the origin
    double y = 0.0;
    for (const Step& step : steps_) {
        // The pen never moves up: once below the sheet, nothing more shows,
        // and a head of hundreds of long lines need not be laid out.
        if (sheet.top + y > sheet.height) break;
        if (step.top) {
            // A head wrapped past the salutation's place pushes it down
            // rather than have the two drawn over each other.
            y = std::max(y, *step.top);
            continue;
        }
        const double lineHeight = measures.lineHeight(step.points, step.bold);
        const auto width = [&](std::string_view piece) {
            return measures.width(piece, step.points, step.bold);
        };
        const std::vector<std::string_view> rows =
            wrapLine(step.text, x, sheet.right - sheet.left, width);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i > 0) {
                x = 0.0;
                y += lineHeight;
            }
            if (rows[i].empty()) continue;
            placed.push_back(
                {std::string(rows[i]), sheet.left + x, sheet.top + y, step.points, step.bold});
        }
        if (step.endsLine) {
            x = 0.0;
            y += lineHeight;
        } else {
            x += width(rows.back());
        }
    }
    return placed;
}

}  // namespace orvane
