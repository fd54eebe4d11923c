// The patient letter on real queues of the system's print service, from the
// window's print command and from orvane-calc --imprimante. The queues are
// virtual PDF printers: each printed page lands as a PDF file, redrawn by
// the print service so that it has no text layer, and is read back as a
// person reads paper: rendered, then read by OCR, then measured.
//
// scripts/test-printing starts the print service, makes the queues and runs
// this program with their names in ORVANE_PRINT_* variables; without them
// every test is skipped. Between the program and the service, a proxy
// (print_service_proxy.h) cuts or holds the submission of the job.

#include <cups/cups.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "dialog_script.h"
#include "model/calculator_form.h"
#include "pdf_reading.h"
#include "print_service_proxy.h"
#include "printed_case.h"
#include "report/letter_inputs.h"
#include "report/print_letter.h"
#include "report/qt_letter_printer.h"
#include "settings/settings_session.h"
#include "ui/print_command.h"

Q_DECLARE_METATYPE(orvane::testing::PrintServiceProxy::Action)
Q_DECLARE_METATYPE(std::vector<std::uint16_t>)

namespace orvane::testing {

namespace {

constexpr double kPointsPerCm = 72 / 2.54;
constexpr int kDotsPerInch = 300;

QString environment(const char* name) { return qEnvironmentVariable(name); }

// The ways a line may come back from OCR without being misread: a French
// capital with or without its accent (the letter writes "APRES", OCR reads
// "APRÈS"), a blank before a colon, runs of blanks.
QString normalised(QString line) {
    for (const auto& [accented, plain] :
         {std::pair{u'À', 'A'}, std::pair{u'Â', 'A'}, std::pair{u'È', 'E'}, std::pair{u'É', 'E'},
          std::pair{u'Ê', 'E'}})
        line.replace(QChar(accented), QLatin1Char(plain));
    line.replace(QRegularExpression(QStringLiteral("\\s+:")), QStringLiteral(":"));
    return line.simplified();
}

// Letters OCR changed, added or dropped to turn one line into the other.
int editDistance(const QString& a, const QString& b) {
    QList<int> previous(b.size() + 1), current(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j) previous[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int change = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({change, previous[j] + 1, current[j - 1] + 1});
        }
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// A line of the letter is on the page when OCR read it back exactly, or,
// for a line of words without a figure, with at most two letters misread
// ("ou" read "où"). A figure, a name or an age must come back exactly.
bool printed(const QString& expected, const QStringList& read) {
    if (read.contains(expected)) return true;
    if (expected.contains(QRegularExpression(QStringLiteral("[0-9]"))) ||
        expected.startsWith(QLatin1String("Madame")))
        return false;
    return std::any_of(read.begin(), read.end(),
                       [&](const QString& line) { return editDistance(expected, line) <= 2; });
}

struct Word {
    QString text;
    double leftCm, topCm, rightCm, bottomCm;
};

// Every word tesseract reads on the page, with its box in cm from the top-left
// corner of the paper.
QList<Word> readWords(const QString& png) {
    QList<Word> words;
    const QString tsv = toolOutput("tesseract", {png, "-", "-l", "fra", "tsv"});
    const double cmPerDot = 2.54 / kDotsPerInch;
    for (const QString& row : tsv.split(QLatin1Char('\n'))) {
        const QStringList cells = row.split(QLatin1Char('\t'));
        if (cells.size() < 12 || cells[0] != QLatin1String("5") || cells[11].trimmed().isEmpty())
            continue;
        const double left = cells[6].toDouble(), top = cells[7].toDouble();
        const double width = cells[8].toDouble(), height = cells[9].toDouble();
        words.append({cells[11].trimmed(), left * cmPerDot, top * cmPerDot,
                      (left + width) * cmPerDot, (top + height) * cmPerDot});
    }
    return words;
}

// The lines of the page as OCR reads them, normalised.
QStringList readLines(const QString& png) {
    QStringList lines;
    for (const QString& line : toolOutput("tesseract", {png, "-", "-l", "fra"}).split('\n')) {
        const QString clean = normalised(line);
        if (!clean.isEmpty()) lines.append(clean);
    }
    return lines;
}

}  // namespace

class RealPrintingTest : public QObject {
    Q_OBJECT

private:
    QString queueA4_, queueLetter_, queueRejecting_, queueStopped_, instanceA4_, output_;
    QTemporaryDir folder_;
    IgnoredMessages messages_;

    // What the same letter gives through Qt's own PDF writer, which keeps
    // its text, on A4 and on Letter: the lines every printed page of that
    // paper must show. A line too long for A4 is wrapped there, not on Letter.
    QStringList expectedA4_, expectedLetter_;

    static QStringList caseArguments() {
        return {"--age",   "38",  "--lcc",   "60", "--cn",       "1,5",
                "--serum", "250", "--signe", "2",  "--patiente", "DUPONT Marie"};
    }

    QStringList printedFiles() const {
        return QDir(output_).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    }

    // Waits until the service reports every job of `queue` completed, then
    // gives the PDF the job left, the one file not in `before`.
    QString waitForPage(const QString& queue, const QStringList& before) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (std::chrono::steady_clock::now() < deadline) {
            const QString pending = toolOutput("lpstat", {"-W", "not-completed", "-o", queue});
            QStringList added = printedFiles();
            for (const QString& name : before) added.removeAll(name);
            if (pending.trimmed().isEmpty() && added.size() == 1)
                return QDir(output_).filePath(added[0]);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return {};
    }

    // One page of the paper's size, the letter's lines on it, the salutation
    // 9 cm below the top of the sheet, every line 3 cm from its left edge
    // and ending 1 cm at least from its right edge. The font's leading above
    // the capitals and OCR's boxes account for the few millimetres allowed.
    void checkPage(const QString& pdf, double widthPoints, double heightPoints,
                   const QStringList& expectedLines) {
        const QString info = toolOutput("pdfinfo", {pdf});
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        const QRegularExpressionMatch size =
            QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts").match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        QCOMPARE(qRound(size.captured(1).toDouble()), qRound(widthPoints));
        QCOMPARE(qRound(size.captured(2).toDouble()), qRound(heightPoints));

        const QString stem = folder_.filePath(QFileInfo(pdf).completeBaseName());
        toolOutput("pdftoppm",
                   {"-q", "-r", QString::number(kDotsPerInch), "-png", "-singlefile", pdf, stem});
        const QString png = stem + ".png";
        QVERIFY(QFileInfo::exists(png));

        const QStringList lines = readLines(png);
        for (const QString& expected : expectedLines)
            QVERIFY2(printed(expected, lines), qPrintable("missing: " + expected));

        const QList<Word> words = readWords(png);
        QVERIFY(!words.isEmpty());
        double left = 1e9, right = 0, bottom = 0, salutation = -1;
        for (const Word& word : words) {
            left = std::min(left, word.leftCm);
            right = std::max(right, word.rightCm);
            bottom = std::max(bottom, word.bottomCm);
            if (word.text == QLatin1String("Madame") && salutation < 0) salutation = word.topCm;
        }
        QVERIFY2(left >= 2.9 && left <= 3.3, qPrintable(QString::number(left)));
        QVERIFY2(salutation >= 8.9 && salutation <= 9.4, qPrintable(QString::number(salutation)));
        // Everything on the paper, and clear of the right edge, where many
        // printers print nothing.
        QVERIFY2(right <= widthPoints / kPointsPerCm - 1.0, qPrintable(QString::number(right)));
        QVERIFY2(bottom <= heightPoints / kPointsPerCm - 1.0, qPrintable(QString::number(bottom)));
    }

    struct CliRun {
        int status;
        QString err;
    };

    // orvane-calc, on the print service `server` when one is named.
    static CliRun runCalc(const QStringList& arguments, const QString& server = {}) {
        QProcess process;
        if (!server.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("CUPS_SERVER", server);
            process.setProcessEnvironment(environment);
        }
        process.start(QStringLiteral(ORVANE_CALC_PATH), arguments);
        if (!process.waitForFinished(60000)) return {-1, "did not finish"};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }

    static void calculate(CalculatorForm& form) {
        form.setText(TextBoxId::MaternalAge, "38");
        form.setText(TextBoxId::CrownRumpLength, "60");
        form.setText(TextBoxId::NuchalTranslucency, "1,5");
        form.setText(TextBoxId::SerumRisk, "250");
        form.calculate();
        form.checkMarker(2, true);
    }

    // The print command of the window, on a calculated case, through the real dialogs.
    QStringList printFromWindow(DialogScript& script, CalculatorForm& form) {
        QWidget window;
        window.show();
        SettingsSession settings(OptionsLocation(folder_.path().toStdString(), true, {}));
        calculate(form);
        ui::runPrintCommand(&window, form, settings);
        return script.opened;
    }

    // The window's letter written by Qt's own PDF writer on `paper`, as lines.
    QStringList expectedOn(QPageSize::PageSizeId paper, const QString& pdf) {
        CalculatorForm form(Locale::french(), messages_, testToday);
        calculate(form);
        SettingsSession settings(OptionsLocation(folder_.path().toStdString(), true, {}));
        QtLetterPrinter printer([&](QPrinter& chosen) {
            chosen.setOutputFormat(QPrinter::PdfFormat);
            chosen.setOutputFileName(pdf);
            chosen.setPageSize(QPageSize(paper));
            return true;
        });
        const PrintResult result = printLetter(
            letterInputsFrom(form), settings.current(), [] { return std::string("DUPONT Marie"); },
            printer);
        QStringList lines;
        if (result.status != PrintResult::Status::Printed) return lines;
        for (const QString& line : layoutLines(pdf)) lines.append(normalised(line));
        return lines;
    }

private slots:
    void initTestCase() {
        queueA4_ = environment("ORVANE_PRINT_QUEUE_A4");
        queueLetter_ = environment("ORVANE_PRINT_QUEUE_LETTER");
        queueRejecting_ = environment("ORVANE_PRINT_QUEUE_REJECTING");
        queueStopped_ = environment("ORVANE_PRINT_QUEUE_STOPPED");
        instanceA4_ = environment("ORVANE_PRINT_INSTANCE_A4");
        output_ = environment("ORVANE_PRINT_OUTPUT");
        if (queueA4_.isEmpty()) QSKIP("no print service: scripts/test-printing runs these tests");
        QVERIFY(folder_.isValid());
        expectedA4_ = expectedOn(QPageSize::A4, folder_.filePath("expected-a4.pdf"));
        expectedLetter_ = expectedOn(QPageSize::Letter, folder_.filePath("expected-letter.pdf"));
        QVERIFY(expectedA4_.contains("Madame DUPONT Marie, 38 ans"));
        QVERIFY(expectedLetter_.contains("Madame DUPONT Marie, 38 ans"));
        // orvane-calc writes the window's letter.
        const QString pdf = folder_.filePath("orvane-calc.pdf");
        QCOMPARE(runCalc(caseArguments() << "--lettre" << pdf).status, 0);
        QStringList written;
        for (const QString& line : layoutLines(pdf)) written.append(normalised(line));
        QCOMPARE(written, expectedA4_);
    }

    void papers_data() {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("fromWindow");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("A4 from orvane-calc") << queueA4_ << 595.0 << 842.0 << false << expectedA4_;
        QTest::newRow("Letter from orvane-calc")
            << queueLetter_ << 612.0 << 792.0 << false << expectedLetter_;
        QTest::newRow("A4 from the window") << queueA4_ << 595.0 << 842.0 << true << expectedA4_;
        QTest::newRow("Letter from the window")
            << queueLetter_ << 612.0 << 792.0 << true << expectedLetter_;
        // An instance of the Letter queue, named queue/instance as lp -d
        // takes it, prints on its queue with its own options: on A4.
        QTest::newRow("A4 instance from orvane-calc")
            << instanceA4_ << 595.0 << 842.0 << false << expectedA4_;
        QTest::newRow("A4 instance from the window")
            << instanceA4_ << 595.0 << 842.0 << true << expectedA4_;
    }

    // The letter comes out on the queue's own paper, margins kept.
    void papers() {
        QFETCH(QString, queue);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, fromWindow);
        QFETCH(QStringList, expected);
        const QStringList before = printedFiles();
        if (fromWindow) {
            DialogScript script;
            script.queue = queue;
            CalculatorForm form(Locale::french(), messages_, testToday);
            QCOMPARE(printFromWindow(script, form), QStringList({"prompt", "printer"}));
        } else {
            const CliRun run = runCalc(caseArguments() << "--imprimante" << queue);
            QCOMPARE(run.err, QString());
            QCOMPARE(run.status, 0);
        }
        const QString pdf = waitForPage(queue.section('/', 0, 0), before);
        QVERIFY2(!pdf.isEmpty(), "no page came out");
        checkPage(pdf, width, height, expected);
    }

    void refusals_data() {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("listed");  // offered by the printer dialog
        QTest::newRow("rejecting")
            << queueRejecting_
            << "l'imprimante « " + queueRejecting_ + " » refuse les documents (Plus de papier)"
            << true;
        QTest::newRow("stopped") << queueStopped_
                                 << "l'imprimante « " + queueStopped_ +
                                        " » est arrêtée (Bourrage papier)"
                                 << true;
        QTest::newRow("missing") << "orvane-absente"
                                 << QString("l'imprimante « orvane-absente » n'existe pas")
                                 << false;
        QTest::newRow("missing instance")
            << queueA4_ + "/absente"
            << "l'imprimante « " + queueA4_ + "/absente » n'existe pas" << false;
    }

    // A queue that will not print gets nothing and the practitioner is told
    // why, in words she can act on; the window keeps the case.
    void refusals() {
        QFETCH(QString, queue);
        QFETCH(QString, reason);
        QFETCH(bool, listed);
        const QStringList before = printedFiles();

        const CliRun run = runCalc(caseArguments() << "--imprimante" << queue);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, "orvane-calc : lettre non imprimée : " + reason + "\n");

        if (listed) {
            DialogScript script;
            script.queue = queue;
            CalculatorForm form(Locale::french(), messages_, testToday);
            QCOMPARE(printFromWindow(script, form), QStringList({"prompt", "printer", "message"}));
            QCOMPARE(script.messageText, "La lettre n'a pas été imprimée : " + reason + ".");
            QCOMPARE(form.label(LabelId::IntegratedRiskAtTerm).caption, std::string("1/1573"));
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        QCOMPARE(printedFiles(), before);
    }

    void lostJobs_data() {
        using Action = PrintServiceProxy::Action;
        QTest::addColumn<Action>("action");
        QTest::addColumn<std::vector<std::uint16_t>>("operations");
        QTest::addColumn<QString>("reason");
        const std::vector<std::uint16_t> creation{kCreateJob, kPrintJob};
        const std::vector<std::uint16_t> document{kSendDocument};
        const QString notAccepted =
            "le service d'impression n'a pas accepté le document pour l'imprimante « " + queueA4_ +
            " »";
        const QString silent = "le service d'impression ne répond pas";
        QTest::newRow("cut at the job's creation") << Action::Drop << creation << notAccepted;
        QTest::newRow("cut at the document") << Action::Drop << document << notAccepted;
        QTest::newRow("held at the job's creation") << Action::Stall << creation << silent;
        QTest::newRow("held at the document") << Action::Stall << document << silent;
    }

    // A job the print service never confirmed is a letter not printed, and
    // the practitioner is told so, from orvane-calc and from the window, in a
    // few seconds; nothing comes out, and no job is left on the queue.
    void lostJobs() {
        QFETCH(PrintServiceProxy::Action, action);
        QFETCH(std::vector<std::uint16_t>, operations);
        QFETCH(QString, reason);
        const QStringList before = printedFiles();
        {
            PrintServiceProxy proxy(action, operations);
            QVERIFY(proxy.listening());
            const QString server = QString::fromStdString(proxy.server());

            const CliRun run = runCalc(caseArguments() << "--imprimante" << queueA4_, server);
            QCOMPARE(run.err, "orvane-calc : lettre non imprimée : " + reason + "\n");
            QCOMPARE(run.status, 1);
            const int stoppedByCalc = proxy.stopped();
            QVERIFY(stoppedByCalc > 0);

            DialogScript script;
            script.queue = queueA4_;
            CalculatorForm form(Locale::french(), messages_, testToday);
            cupsSetServer(proxy.server().c_str());
            const QStringList opened = printFromWindow(script, form);
            cupsSetServer(nullptr);  // back to the user's own service
            QCOMPARE(opened, QStringList({"prompt", "printer", "message"}));
            QCOMPARE(script.messageText, "La lettre n'a pas été imprimée : " + reason + ".");
            QVERIFY(proxy.stopped() > stoppedByCalc);
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        QCOMPARE(printedFiles(), before);
        QCOMPARE(toolOutput("lpstat", {"-W", "not-completed", "-o", queueA4_}).trimmed(),
                 QString());
    }
};

}  // namespace orvane::testing

QTEST_MAIN(orvane::testing::RealPrintingTest)
#include "test_real_printing.moc"
