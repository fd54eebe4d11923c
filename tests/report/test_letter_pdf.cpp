// The letter printer on a real QPrinter writing PDF files, read back with
// poppler's tools: the texts and their order, blanks and weights, and the
// page geometry in centimetres.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "../file_size_limit.h"
#include "../umask.h"
#include "letter_fixture.h"
#include "pdf_reading.h"
#include "recording_printer.h"
#include "report/pdf_letter.h"
#include "report/qt_letter_printer.h"

namespace orvane::testing {

namespace {

constexpr double kMillimetre = kPointsPerCentimetre / 10.0;

PrintResult printTo(QtLetterPrinter& printer, const std::string& name,
                    const LetterInputs& inputs = allSections(),
                    const PractitionerSettings& head = fullHead()) {
    return printLetter(
        inputs, head, [name] { return name; }, printer);
}

// A head as long as a practitioner's can be: the establishment in 20 points
// and three more fields longer than a row of A4, so that the head runs past
// the salutation's place.
PractitionerSettings longestHead() {
    PractitionerSettings head = fullHead();
    head.Etablissement = "Centre Hospitalier Universitaire de Saint-Étienne-du-Rouvray, Maternité";
    head.Civilite = "Professeur";
    head.Prenom = "Marie-Christine";
    head.Nom = "DE LA ROCHEFOUCAULD-MONTBRUN, ancienne interne des Hôpitaux de Paris";
    head.Specialite =
        "Gynécologie-Obstétrique, Échographie fœtale et Médecine fœtale, Diagnostic prénatal";
    head.Adresse1 =
        "Service de Gynécologie-Obstétrique et de Médecine fœtale, Pavillon Mère-Enfant, 3e étage, "
        "porte 312";
    head.Adresse2 = "Hôpital Nord, 1 avenue du Professeur Jean-Bernard Poirier-Lefèvre-Dumoulin";
    head.Ville = "Saint-Étienne-du-Rouvray";
    head.Departement = "Seine-Maritime (76)";
    head.Telephone = "02 35 00 00 00 (secrétariat), 02 35 00 00 01 (consultations)";
    return head;
}

// The words the letter draws, in order, as a reader splits them.
QStringList composedWords(const LetterInputs& inputs, const PractitionerSettings& head) {
    RecordingPrinter recorder;
    composeLetter(
        inputs, head, [] { return std::string("DUPONT Marie"); }, recorder);
    QStringList words;
    for (const std::string& call : recorder.calls) {
        for (const char* kind : {"Line: ", "Run: "}) {
            if (call.starts_with(kind)) {
                words += QString::fromStdString(call.substr(std::string_view(kind).size()))
                             .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            }
        }
    }
    return words;
}

// Stands in for the printer dialog: a PDF file, and a resolution other than
// the one the letter was composed with. Keeps the printable area it leaves,
// in points from the page's top-left corner.
struct PdfChoice {
    explicit PdfChoice(QString pdf, QPageSize::PageSizeId size = QPageSize::A4)
        : file(std::move(pdf)), paper(size) {}

    QString file;
    QPageSize::PageSizeId paper;
    bool accept = true;
    double marginMillimetres = -1;  // negative: the printer's default margins
    QRectF printable;
    QRectF sheet;

    PrinterChooser chooser() {
        return [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPageSize(QPageSize(paper));
            printer.setResolution(300);
            if (marginMillimetres >= 0) {
                const double m = marginMillimetres;
                printer.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
            }
            printable = printer.pageLayout().paintRectPoints();
            sheet = printer.pageLayout().fullRectPoints();
            return accept;
        };
    }
};

}  // namespace

class LetterPdfTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;

    QString path(const QString& name) const { return folder_.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void fullLetterReadsBackInOrder() {
        PdfChoice choice(path("lettre.pdf"));
        QtLetterPrinter printer(choice.chooser());
        QCOMPARE(printTo(printer, "DUPONT Marie").status, PrintResult::Status::Printed);
        QCOMPARE(pdfPageCount(choice.file), 1);

        const QStringList expected{
            "Cabinet du Parc",
            "Docteur Élise MARTIN",
            "Gynécologue",
            "12, rue des Lilas",
            "Bâtiment B",
            "Lyon 69",
            "Tel : 04 78 00 00 00",
            "Madame DUPONT Marie, 38 ans",
            "EVALUATION DU RISQUE DE TRISOMIE 21",
            "- RISQUE LIE A L'AGE:",
            "A Terme : 1/165",
            "A 12,2 SA : 1/117",
            "- RISQUE LIE A LA CLARTE NUCALE COMBINE à L'AGE",
            "La mesure de la clarté nucale est de 1,5 mm pour une longueur cranio caudale",
            "de 60 mm. Le risque lié à la clarté nucale est alors :",
            "A Terme : 1/818",
            "A 12,2 SA : 1/580",
            "- RISQUE SEROLOGIQUE",
            "Les résultats isolés de la prise de sang (triple test) donnent un risque de :",
            "A Terme : 1/318",
            "A 15 - 18 SA : 1/250",
            "- RISQUE INTEGRE",
            "C'est le risque résultant de l'âge maternel, de la mesure de la clarté nucale et",
            "du résultat de la prise de sang. Il est de :",
            "A Terme : 1/1573",
            "A 15 - 18 SA : 1/1239",
            "- APRES EXAMEN ECHOGRAPHIQUE MORPHOLOGIQUE",
            "Le risque intégré global est de :",
            "A Terme : 1/1049",
            "Le risque global de donner naissance à un enfant trisomique après les",
            "examens qui vous ont été pratiqués est estimé à 1/1049.",
            "Ce risque est considéré comme faible car inferieur à 1/200. Bien que faible ce",
            "risque existe et seul un examen prénatal spécialisé comme l'amniocentèse pourrait",
            "renseigner avec certitude si l'enfant à venir est trisomique ou pas. Cependant",
            "l'amniocentèse comporte ses propres risques et en particulier celui de fausse",
            "couche spontanée qui est aux environs de 1/200.",
            "Il appartient à vous seule de prendre les risques ou non d'une amniocentèse en "
            "toute",
            "connaissance de cause, laquelle dans ce cas considéré comme faible ne serait pas "
            "prise",
            "en",  // too close to the right edge of A4
            "charge par la sécurité sociale.",
        };
        QCOMPARE(layoutLines(choice.file), expected);

        // As drawn, blanks counted; only the name row's second part and the
        // title are bold.
        const QStringList drawn = xmlTexts(choice.file);
        QVERIFY(drawn.contains("Lyon      69"));
        QVERIFY(drawn.contains("Tel :  04 78 00 00 00"));
        QVERIFY(drawn.contains("  - RISQUE LIE  A L'AGE: "));
        QVERIFY(drawn.contains(QString(25, ' ') + "A Terme : 1/165"));
        QVERIFY(drawn.contains("Madame <b>DUPONT Marie, 38 ans</b>"));
        QVERIFY(drawn.contains("<b>EVALUATION DU RISQUE DE TRISOMIE 21</b>"));
        QCOMPARE(drawn.filter("<b>").size(), 2);

        // No text runs past the printable area with the page's default margins.
        for (const PdfWord& word : pdfWords(choice.file)) {
            QVERIFY2(word.right <= choice.printable.right(), qPrintable(word.text));
        }
    }

    // The origin lies 3 cm right of and 3 cm below the sheet's corner,
    // whatever margins the printer chosen after composing keeps; the
    // salutation 6 cm below it.
    void marginsAreMeasuredFromTheSheet_data() {
        QTest::addColumn<double>("margin");
        QTest::newRow("default margins") << -1.0;
        QTest::newRow("12 mm margins") << 12.0;
    }

    void marginsAreMeasuredFromTheSheet() {
        QFETCH(double, margin);
        PdfChoice choice(path("geometrie.pdf"));
        choice.marginMillimetres = margin;
        QtLetterPrinter printer(choice.chooser());
        QCOMPARE(printTo(printer, "DUPONT Marie").status, PrintResult::Status::Printed);

        const QList<PdfWord> words = pdfWords(choice.file);
        const auto madame = firstWord(words, "Madame");
        const auto name = firstWord(words, "DUPONT");
        const auto establishment = firstWord(words, "Cabinet");
        QVERIFY(madame && name && establishment);

        const double originLeft = 3 * kPointsPerCentimetre;
        const double originTop = 3 * kPointsPerCentimetre;
        QVERIFY2(std::abs(madame->top - 9 * kPointsPerCentimetre) <= kMillimetre,
                 qPrintable(QString::number(madame->top / kPointsPerCentimetre)));
        QVERIFY2(std::abs(madame->left - originLeft) <= kMillimetre,
                 qPrintable(QString::number(madame->left / kPointsPerCentimetre)));
        QVERIFY(std::abs(establishment->left - originLeft) <= kMillimetre);
        for (const PdfWord& word : words) QVERIFY(word.left >= originLeft - 0.1);
        // Below one empty line of 20 points.
        QVERIFY(establishment->top >= originTop + 20.0);
        QVERIFY(establishment->top <= originTop + 30.0);
        // The run and the bold name share one row.
        QVERIFY(std::abs(name->top - madame->top) < 0.5);
        QVERIFY(name->left > madame->right);
    }

    // On A4 and on Letter, every row of both advice paragraphs and of the
    // longest head ends at least 1 cm inside the sheet's right edge, with
    // every word whole and in its place: a line is broken at a word, and
    // only when it would not fit.
    void rowsEndOneCentimetreInsideTheEdge_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<bool>("longHead");
        QTest::addColumn<QString>("wholeRow");  // a row printed as one
        const QString lowRisk =
            "connaissance de cause, laquelle dans ce cas considéré comme faible ne serait pas "
            "prise";
        const QString highRisk =
            "comme l'amniocentèse peut renseigner avec certitude si votre enfant est trisomique";
        for (const auto& [paper, name] :
             {std::pair{QPageSize::A4, "A4"}, std::pair{QPageSize::Letter, "Letter"}}) {
            const bool a4 = paper == QPageSize::A4;
            QTest::addRow("%s low risk", name)
                << int(paper) << "200" << false << (a4 ? lowRisk : lowRisk + " en");
            QTest::addRow("%s high risk", name) << int(paper) << "2000" << false << highRisk;
            QTest::addRow("%s longest head", name)
                << int(paper) << "200" << true
                << QString("Saint-Étienne-du-Rouvray Seine-Maritime (76)");
        }
    }

    void rowsEndOneCentimetreInsideTheEdge() {
        QFETCH(int, paper);
        QFETCH(QString, threshold);
        QFETCH(bool, longHead);
        QFETCH(QString, wholeRow);
        PractitionerSettings head = longHead ? longestHead() : fullHead();
        head.RisqueLim = threshold.toStdString();
        PdfChoice choice(path("marges.pdf"), QPageSize::PageSizeId(paper));
        QtLetterPrinter printer(choice.chooser());
        QCOMPARE(printTo(printer, "DUPONT Marie", allSections(), head).status,
                 PrintResult::Status::Printed);
        QCOMPARE(pdfPageCount(choice.file), 1);

        const QList<PdfWord> words = pdfWords(choice.file);
        const double limit = choice.sheet.width() - 10 * kMillimetre;
        QStringList drawn;
        for (const PdfWord& word : words) {
            QVERIFY2(word.right <= limit,
                     qPrintable(word.text + " ends " +
                                QString::number((choice.sheet.width() - word.right) / kMillimetre) +
                                " mm from the edge"));
            drawn << word.text;
        }
        QCOMPARE(drawn, composedWords(allSections(), head));
        QVERIFY(layoutLines(choice.file).contains(wholeRow));

        // The salutation stays below the head's last row, however long the
        // head: a row of 12 points at least below it, never across it.
        qsizetype madame = 0;
        while (madame < words.size() && words[madame].text != "Madame") ++madame;
        QVERIFY(madame > 0 && madame < words.size());
        QVERIFY(words[madame].top - words[madame - 1].top >= 12.0);
    }

    // A word wider than a whole row is the one thing cut, and only where the
    // row is full: its pieces, read in order, give it back.
    void wordWiderThanARowIsCut() {
        PractitionerSettings head = fullHead();
        const QString word = QString("Gynécologue-obstétricienne").repeated(5);
        head.Specialite = word.toStdString();
        PdfChoice choice(path("mot.pdf"));
        QtLetterPrinter printer(choice.chooser());
        QCOMPARE(printTo(printer, "DUPONT Marie", allSections(), head).status,
                 PrintResult::Status::Printed);

        // The pieces lie between the name's row and the first address row.
        const QList<PdfWord> words = pdfWords(choice.file);
        const double limit = choice.sheet.width() - 10 * kMillimetre;
        qsizetype i = 0;
        while (i < words.size() && words[i].text != "MARTIN") ++i;
        QString pieces;
        int rows = 0;
        for (++i; i < words.size() && words[i].text != "12,"; ++i) {
            QVERIFY(words[i].right <= limit);
            pieces += words[i].text;
            ++rows;
            // A row is cut only when full: the room left is less than a letter.
            if (pieces.size() < word.size()) {
                QVERIFY(limit - words[i].right < 0.5 * kPointsPerCentimetre);
            }
        }
        QCOMPARE(pieces, word);
        QVERIFY(rows >= 2);
    }

    void lineBreaksAndSizes() {
        PdfChoice choice(path("lignes.pdf"));
        QtLetterPrinter printer(choice.chooser());
        printer.SetupPage();
        printer.SetFontSize(12);
        printer.PrintText("Aa\r\nBb\rCc\nDd", TextEnd::Line);
        printer.SetFontSize(20);
        printer.PrintText("", TextEnd::Line);
        printer.SetFontSize(12);
        printer.PrintText("Ee ", TextEnd::Run);
        printer.SetBold(true);
        printer.PrintText("Ff", TextEnd::Line);
        printer.SetBold(false);
        printer.PrintText("Gg", TextEnd::Line);
        QVERIFY(printer.ShowPrinterDialog());
        QVERIFY(printer.EndDocument().sent());

        const QList<PdfWord> words = pdfWords(choice.file);
        QCOMPARE(words.size(), 7);
        const auto top = [&words](const char* text) { return firstWord(words, text)->top; };
        const double line12 = top("Bb") - top("Aa");
        QVERIFY(line12 > 12.0);
        // A CR LF pair, a lone CR and a lone LF: one line end each.
        QVERIFY(std::abs(top("Cc") - top("Bb") - line12) < 0.1);
        QVERIFY(std::abs(top("Dd") - top("Cc") - line12) < 0.1);
        // The empty line of 20 points is taller than one of 12, in proportion.
        QVERIFY(std::abs(top("Ee") - top("Dd") - line12 * (1 + 20.0 / 12.0)) < 0.2);
        QVERIFY(std::abs(top("Ff") - top("Ee")) < 0.1);
        QVERIFY(firstWord(words, "Ff")->left > firstWord(words, "Ee")->right);
        QVERIFY(std::abs(top("Gg") - top("Ff") - line12) < 0.1);
        QVERIFY(std::abs(firstWord(words, "Gg")->left - firstWord(words, "Aa")->left) < 0.1);
    }

    void cancelSendsNothing() {
        PdfChoice choice(path("annulee.pdf"));
        choice.accept = false;
        QtLetterPrinter printer(choice.chooser());
        QCOMPARE(printTo(printer, "DUPONT Marie").status, PrintResult::Status::Cancelled);
        QVERIFY(!QFileInfo::exists(choice.file));
    }

    // A letter cancelled in the dialog leaves nothing for the next one.
    void nextLetterStartsOnAFreshPage() {
        PdfChoice choice(path("suivante.pdf"));
        choice.accept = false;
        QtLetterPrinter printer(choice.chooser());
        QCOMPARE(printTo(printer, "PREMIERE Anne").status, PrintResult::Status::Cancelled);
        choice.accept = true;
        QCOMPARE(printTo(printer, "SECONDE Lucie").status, PrintResult::Status::Printed);

        const QStringList lines = layoutLines(choice.file);
        QCOMPARE(pdfPageCount(choice.file), 1);
        QCOMPARE(lines.filter("Madame").size(), 1);
        QVERIFY(lines.contains("Madame SECONDE Lucie, 38 ans"));
        QCOMPARE(lines.filter("PREMIERE").size(), 0);
    }

    void unwritableFileIsReported_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << path("absent/lettre.pdf")
                                        << "le fichier « " + path("absent/lettre.pdf") +
                                               " » n'a pas pu être écrit (le dossier n'existe pas)";
        QTest::newRow("a folder") << folder_.path()
                                  << "le fichier « " + folder_.path() +
                                         " » n'a pas pu être écrit (un dossier porte ce nom)";
        // A device gets nothing: no letter over a disk or into a terminal.
        if (QFileInfo::exists("/dev/full")) {
            QTest::newRow("device") << "/dev/full"
                                    << QString(
                                           "le fichier « /dev/full » n'a pas pu être écrit (ce "
                                           "nom désigne un périphérique ou un tube, et non un "
                                           "fichier ordinaire)");
        }
    }

    void unwritableFileIsReported() {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        PdfChoice choice(file);
        QtLetterPrinter printer(choice.chooser());
        const PrintResult result = printTo(printer, "DUPONT Marie");
        QCOMPARE(result.status, PrintResult::Status::Failed);
        QCOMPARE(QString::fromStdString(sendFailureReason(result.failure.value())), reason);
        QVERIFY(!QFileInfo::exists(folder_.filePath("absent")));
    }

    // A letter that cannot be written whole leaves the file it was to replace
    // as it was, and under a new name no file at all. A file-size limit
    // stops the write part way, as a full disk does, and binds root too.
    void failedWriteKeepsTheEarlierFile() {
        const QString earlier = path("precedente.pdf");
        const QByteArray earlierBytes = "%PDF-1.4 la lettre d'hier";
        {
            QFile file(earlier);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(earlierBytes);
        }
        const QString fresh = path("nouvelle.pdf");
        for (const QString& file : {earlier, fresh}) {
            PdfChoice choice(file);
            QtLetterPrinter printer(choice.chooser());
            PrintResult result;
            {
                const FileSizeLimit limit(2048);
                QVERIFY(limit.active());
                result = printTo(printer, "DUPONT Marie");
            }

            QCOMPARE(result.status, PrintResult::Status::Failed);
            QCOMPARE(QString::fromStdString(sendFailureReason(result.failure.value())),
                     "le fichier « " + file +
                         " » n'a pas pu être écrit (le fichier dépasse la taille permise)");
        }
        QFile kept(earlier);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), earlierBytes);
        QVERIFY(!QFileInfo::exists(fresh));
        QCOMPARE(QDir(folder_.path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).size(), 0);
    }

    // A letter names a patient and her risks: a new one is for the
    // practitioner's account alone, whatever the umask; a file she had
    // already given other permissions keeps them.
    void newLetterIsPrivateAndAnOldOneKeepsItsMode() {
        const Umask mask(022);
        const QString fresh = path("privee.pdf");
        const QString shared = path("partagee.pdf");
        {
            QFile file(shared);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 0640) == 0);
        for (const QString& file : {fresh, shared}) {
            PdfChoice choice(file);
            QtLetterPrinter printer(choice.chooser());
            QCOMPARE(printTo(printer, "DURAND Sophie").status, PrintResult::Status::Printed);
        }
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(fresh).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 07777, mode_t{0600});
        QVERIFY(::stat(QFile::encodeName(shared).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 07777, mode_t{0640});
    }

    // A link another user planted in a folder all may write (as /tmp) is not
    // followed: the letter would land in their file, readable by them.
    void linkOfAnotherUserIsNotFollowed() {
        const QString shared = path("partage");
        QVERIFY(QDir().mkdir(shared));
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
        const QString theirs = path("la_leur.pdf");
        const QString link = shared + "/lettre.pdf";
        QVERIFY(QFile::link(theirs, link));
        if (::lchown(QFile::encodeName(link).constData(), 12345, 12345) != 0) {
            QSKIP("only root may give a link to another user");
        }
        PdfChoice choice(link);
        QtLetterPrinter printer(choice.chooser());
        const PrintResult result = printTo(printer, "DURAND Sophie");
        QCOMPARE(result.status, PrintResult::Status::Failed);
        QCOMPARE(QString::fromStdString(sendFailureReason(result.failure.value())),
                 "le fichier « " + link +
                     " » n'a pas pu être écrit (le chemin passe par un lien symbolique d'un autre "
                     "utilisateur, qui n'est pas suivi)");
        QVERIFY(!QFileInfo::exists(theirs));
    }

    // Direction controls in a name cannot turn the age of 38 into "83"; a
    // right-to-left name keeps ", 38 ans" after it.
    void nameCannotReorderTheSalutation_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("override") << QString::fromUtf8("\u202Eevil") << "Madame evil, 38 ans"
                                  << "Madame evil, 38 ans";
        QTest::newRow("hebrew") << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD") << "Madame "
                                << ", 38 ans";
    }

    void nameCannotReorderTheSalutation() {
        QFETCH(QString, name);
        QFETCH(QString, start);
        QFETCH(QString, end);
        PdfChoice choice(path("bidi.pdf"));
        QtLetterPrinter printer(choice.chooser());
        QCOMPARE(printTo(printer, name.toStdString()).status, PrintResult::Status::Printed);
        const QStringList salutation = layoutLines(choice.file).filter("Madame");
        QCOMPARE(salutation.size(), 1);
        QVERIFY2(salutation[0].startsWith(start) && salutation[0].endsWith(end),
                 qPrintable(salutation[0]));
    }

    // The command line's writer: one A4 page, or no file at all.
    void pdfWriterWritesOneA4PageOrNothing() {
        const QString written = path("ecrite.pdf");
        const PrintResult result =
            writeLetterPdf(allSections(), fullHead(), "DUPONT Marie", written.toStdString());
        QCOMPARE(result.status, PrintResult::Status::Printed);
        QCOMPARE(pdfPageCount(written), 1);
        QVERIFY(toolOutput("pdfinfo", {written}).contains("(A4)"));
        QVERIFY(layoutLines(written).contains("Madame DUPONT Marie, 38 ans"));

        LetterInputs nothingCalculated = allSections();
        nothingCalculated.globalRisk.clear();
        const QString abandoned = path("abandonnee.pdf");
        const PrintResult none =
            writeLetterPdf(nothingCalculated, fullHead(), "DUPONT Marie", abandoned.toStdString());
        QCOMPARE(none.status, PrintResult::Status::Abandoned);
        QVERIFY(!QFileInfo::exists(abandoned));
    }
};

}  // namespace orvane::testing

QTEST_MAIN(orvane::testing::LetterPdfTest)
#include "test_letter_pdf.moc"
