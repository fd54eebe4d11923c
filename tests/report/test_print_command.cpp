// The "&Imprimer" command through its real modal dialogs: the name prompt,
// the platform's printer dialog (set to print to a PDF file) and the message
// box. A timer answers each dialog as the practitioner would and records
// which ones opened, so that a dialog that should not open fails the test
// instead of hanging it.

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

#include "dialog_script.h"
#include "model/calculator_form.h"
#include "pdf_reading.h"
#include "printed_case.h"
#include "settings/options_file.h"
#include "settings/settings_session.h"
#include "ui/print_command.h"

namespace orvane::testing {

class PrintCommandTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    int files_ = 0;
    std::unique_ptr<QWidget> window_;
    IgnoredMessages messages_;
    std::unique_ptr<CalculatorForm> form_;
    std::unique_ptr<SettingsSession> settings_;

    QString nextPdf() { return folder_.filePath(QString("lettre-%1.pdf").arg(++files_)); }

    void calculate() {
        form_->setText(TextBoxId::MaternalAge, "38");
        form_->setText(TextBoxId::CrownRumpLength, "60");
        form_->setText(TextBoxId::NuchalTranslucency, "1,5");
        form_->setText(TextBoxId::SerumRisk, "250");
        form_->calculate();
        form_->checkMarker(2, true);
    }

    void saveOptions(PractitionerSettings record) {
        QVERIFY(writeOptions(folder_.path().toStdString(), record).ok());
    }

    void run(DialogScript& script) {
        ui::runPrintCommand(window_.get(), *form_, *settings_);
        QVERIFY(!script.opened.contains("unexpected"));
    }

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void init() {
        QFile::remove(folder_.filePath("options.txt"));
        window_ = std::make_unique<QWidget>();
        window_->show();
        form_ = std::make_unique<CalculatorForm>(Locale::french(), messages_, testToday);
        settings_ = std::make_unique<SettingsSession>(
            OptionsLocation(folder_.path().toStdString(), true, {}));
    }

    void printsTheLetterWhereTheDialogSays() {
        PractitionerSettings head;
        head.Civilite = "Docteur";
        head.Nom = "MARTIN";
        head.Etablissement = "Cabinet du Parc";
        saveOptions(head);
        calculate();
        DialogScript script;
        script.pdf = nextPdf();
        run(script);

        QCOMPARE(script.opened, QStringList({"prompt", "printer"}));
        QCOMPARE(script.promptTitle, QString("Orvane"));
        QCOMPARE(script.promptLabel, QString("Saisissez le Nom et prénom de la Patiente."));
        QCOMPARE(script.promptDefault, QString());
        const QStringList lines = layoutLines(script.pdf);
        QCOMPARE(pdfPageCount(script.pdf), 1);
        QCOMPARE(lines.value(0), QString("Cabinet du Parc"));
        QCOMPARE(lines.value(1), QString("Docteur MARTIN"));
        QVERIFY(lines.contains("Madame DUPONT Marie, 38 ans"));
        QVERIFY(lines.contains("A Terme : 1/1049"));
        QVERIFY(lines.contains("examens qui vous ont été pratiqués est estimé à 1/1049."));
    }

    // The letter reads the settings as the open settings window holds them.
    void unsavedSettingsEditsAreUsed() {
        calculate();
        settings_->show();
        settings_->setField(SettingsField::Etablissement, "Maternité des Lilas");
        settings_->setField(SettingsField::RisqueLim, "2000");
        DialogScript script;
        script.pdf = nextPdf();
        run(script);

        const QStringList lines = layoutLines(script.pdf);
        QCOMPARE(lines.value(0), QString("Maternité des Lilas"));
        QVERIFY(
            lines.contains("Ce risque est considéré comme relativement élevé mais cela ne "
                           "signifie en aucun"));
    }

    // Cancel at the name prompt cancels the letter: no printer dialog, no
    // page, no message.
    void cancelledNameCancelsTheLetter() {
        calculate();
        DialogScript script;
        script.nameAccepted = false;
        script.pdf = nextPdf();
        run(script);

        QCOMPARE(script.opened, QStringList({"prompt"}));
        QVERIFY(!QFileInfo::exists(script.pdf));
    }

    // OK with nothing typed is a letter without a name.
    void emptyNameStillPrints() {
        calculate();
        DialogScript script;
        script.name.clear();
        script.pdf = nextPdf();
        run(script);

        QCOMPARE(script.opened, QStringList({"prompt", "printer"}));
        QVERIFY(layoutLines(script.pdf).contains("Madame , 38 ans"));
    }

    void cancelInTheDialogSendsNothing() {
        calculate();
        DialogScript script;
        script.printAccepted = false;
        script.pdf = nextPdf();
        run(script);

        QCOMPARE(script.opened, QStringList({"prompt", "printer"}));
        QVERIFY(!QFileInfo::exists(script.pdf));
    }

    // Refused before anything is asked: no prompt, no printer dialog, and a
    // message saying why, in the words orvane-calc gives.
    void abandonedLetterSaysWhy_data() {
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing calculated")
            << false << "200"
            << "La lettre n'a pas été imprimée : aucun risque n'est calculé (il faut au moins "
               "l'âge maternel).";
        QTest::newRow("empty threshold")
            << true << ""
            << "La lettre n'a pas été imprimée : le seuil pour l'amniocentèse «  » n'est pas un "
               "nombre de 1 à 32767 (le N d'un risque 1/N) ; corrigez-le dans « Options ».";
        QTest::newRow("threshold out of range")
            << true << "40000"
            << "La lettre n'a pas été imprimée : le seuil pour l'amniocentèse « 40000 » n'est pas "
               "un nombre de 1 à 32767 (le N d'un risque 1/N) ; corrigez-le dans « Options ».";
    }

    void abandonedLetterSaysWhy() {
        QFETCH(bool, calculated);
        QFETCH(QString, threshold);
        QFETCH(QString, message);
        PractitionerSettings head;
        head.RisqueLim = threshold.toStdString();
        saveOptions(head);
        if (calculated) calculate();
        DialogScript script;
        script.pdf = nextPdf();
        run(script);

        QCOMPARE(script.opened, QStringList({"message"}));
        QCOMPARE(script.messageTitle, QString("Orvane"));
        QCOMPARE(script.messageText, message);
        QVERIFY(!QFileInfo::exists(script.pdf));
    }

    // Confirmed in the dialog, then lost: the practitioner is told.
    void unwritablePdfShowsWhy() {
        calculate();
        DialogScript script;
        script.pdf = folder_.filePath("absent/lettre.pdf");
        run(script);

        QCOMPARE(script.opened, QStringList({"prompt", "printer", "message"}));
        QCOMPARE(script.messageTitle, QString("Orvane"));
        QCOMPARE(script.messageText, "La lettre n'a pas été imprimée : le fichier « " + script.pdf +
                                         " » n'a pas pu être écrit (le dossier n'existe pas).");
    }
};

}  // namespace orvane::testing

QTEST_MAIN(orvane::testing::PrintCommandTest)
#include "test_print_command.moc"
