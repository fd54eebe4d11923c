#pragma once

// Reads a PDF back with poppler's tools, the way a reviewer would check it.

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvane::testing {

// The five entities poppler writes in its XML and HTML.
inline QString decodeEntities(QString text) {
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// The standard output of a tool, or a null string when it did not run.
inline QString toolOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdftotext -layout: the page as lines, blanks squeezed to one and trimmed,
// empty lines dropped, since the layout mode only estimates blanks.
inline QStringList layoutLines(const QString& pdf) {
    QStringList lines;
    const QString text = toolOutput("pdftotext", {"-layout", pdf, "-"});
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString squeezed = line.simplified();
        if (!squeezed.isEmpty()) lines.append(squeezed);
    }
    return lines;
}

// One word of pdftotext -bbox, in points from the top-left corner of the page.
struct PdfWord {
    QString text;
    double left;
    double top;
    double right;
};

inline QList<PdfWord> pdfWords(const QString& pdf) {
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    QList<PdfWord> words;
    const QString html = toolOutput("pdftotext", {"-bbox", pdf, "-"});
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        words.append({decodeEntities(m.captured(4)), m.captured(1).toDouble(),
                      m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    return words;
}

inline std::optional<PdfWord> firstWord(const QList<PdfWord>& words, const QString& text) {
    for (const PdfWord& word : words) {
        if (word.text == text) return word;
    }
    return std::nullopt;
}

// The text pieces of pdftohtml -xml, exactly as drawn (every blank kept), with
// <b>...</b> around what is drawn in a bold face.
inline QStringList xmlTexts(const QString& pdf) {
    static const QRegularExpression text(QStringLiteral(R"(<text [^>]*>(.*)</text>)"));
    QStringList texts;
    const QString xml = toolOutput("pdftohtml", {"-xml", "-i", "-stdout", "-zoom", "1", pdf});
    for (auto match = text.globalMatch(xml); match.hasNext();) {
        texts.append(decodeEntities(match.next().captured(1)));
    }
    return texts;
}

inline int pdfPageCount(const QString& pdf) {
    static const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
    const auto match = pages.match(toolOutput("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

constexpr double kPointsPerCentimetre = 72.0 / 2.54;

}  // namespace orvane::testing
