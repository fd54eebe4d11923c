// « Imprimer » from the calculator window itself: a letter is never composed
// from results that an input changed after « Calcule ». The window asks
// whether to calculate first; « Oui » calculates and prints the new results,
// « Annuler » prints nothing and leaves the window as it was.

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "../ui/shown_calculator.h"
#include "dialog_script.h"
#include "pdf_reading.h"

namespace orvane::testing {

class PrintFromWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    std::unique_ptr<ShownCalculator> calc_;

    bool noteShown() const { return calc_->find<QLabel>("LblDonneesModifiees")->isVisible(); }

    void print(DialogScript& script) {
        script.pdf = folder_.filePath("lettre.pdf");
        QFile::remove(script.pdf);
        calc_->window().imprimerAction()->trigger();
        QVERIFY(!script.opened.contains("unexpected"));
    }

private slots:
    void init() {
        calc_ = std::make_unique<ShownCalculator>();
        QVERIFY(calc_->ready());
        calc_->calculateWorkedExample();
    }
    void cleanup() { calc_.reset(); }

    void freshResultsPrintWithoutAQuestion() {
        QVERIFY(!noteShown());
        DialogScript script;
        print(script);
        QCOMPARE(script.opened, QStringList({"prompt", "printer"}));
        QVERIFY(layoutLines(script.pdf).contains("Madame DUPONT Marie, 38 ans"));
    }

    void outdatedResultsAreCalculatedAgainOnYes() {
        calc_->typeInto("TxtAgeMat", QStringLiteral("25"));
        QVERIFY(noteShown());
        DialogScript script;
        print(script);

        QCOMPARE(script.opened, QStringList({"question", "prompt", "printer"}));
        QCOMPARE(script.questionText,
                 QString("Les données ont changé depuis le dernier calcul. Calculer avant "
                         "d'imprimer ?"));
        QCOMPARE(script.questionButtons.size(), 2);
        QVERIFY(script.questionButtons.contains("Oui"));
        QVERIFY(script.questionButtons.contains("Annuler"));
        QCOMPARE(calc_->caption("LblAgeT"), QString("1/1407"));
        QVERIFY(!noteShown());
        const QStringList lines = layoutLines(script.pdf);
        QVERIFY(lines.contains("Madame DUPONT Marie, 25 ans"));
        QVERIFY(lines.contains("A Terme : 1/1407"));
        QVERIFY(!lines.contains("A Terme : 1/165"));
    }

    void outdatedResultsPrintNothingOnCancel() {
        calc_->typeInto("TxtNC", QStringLiteral("3"));
        DialogScript script;
        script.questionAnsweredYes = false;
        print(script);

        QCOMPARE(script.opened, QStringList({"question"}));
        QVERIFY(!QFileInfo::exists(script.pdf));
        QCOMPARE(calc_->caption("LblRCNT"), QString("1/818"));  // nothing recalculated
        QVERIFY(noteShown());
    }
};

}  // namespace orvane::testing

QTEST_MAIN(orvane::testing::PrintFromWindowTest)
#include "test_print_from_window.moc"
