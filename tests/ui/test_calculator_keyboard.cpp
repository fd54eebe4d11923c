// The calculator window from the keyboard alone, through real key events:
// Enter and Escape from every control, the Tab chain, the menus' access
// keys, and the marker list, which must not act on mere focus.

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSvgWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "modal_guard.h"
#include "shown_calculator.h"

namespace orvane::testing {

namespace {

// The Tab chain as the practitioner walks it, from the box the window opens in.
const QStringList kFocusChain{"TxtDateNaiss", "TxtDatEcho", "TxtAgeMat", "Command1",
                              "ScrAgeMat",    "Check1",     "List1",     "ScrRSero",
                              "TxtRiskSero",  "ScrCN",      "ScrLCC",    "TxtNC",
                              "TxtLCC",       "CmdEfface",  "CmdCalcule"};

}  // namespace

class CalculatorKeyboardTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownCalculator> calc_;
    std::unique_ptr<ModalGuard> guard_;

    QWidget* focused() const { return QApplication::focusWidget(); }

private slots:
    void init() {
        guard_ = std::make_unique<ModalGuard>();
        calc_ = std::make_unique<ShownCalculator>();
        QVERIFY(calc_->ready());
    }
    void cleanup() {
        calc_.reset();
        guard_.reset();
        for (QWidget* window : QApplication::topLevelWidgets()) window->close();
    }

    void tabWalksTheDesignedChainBothWays() {
        QWindow* window = calc_->window().windowHandle();
        QStringList forward;
        for (qsizetype i = 0; i < kFocusChain.size(); ++i) {
            forward << focused()->objectName();
            QTest::keyClick(window, Qt::Key_Tab);
        }
        QCOMPARE(forward, kFocusChain);
        QCOMPARE(focused()->objectName(), kFocusChain.first());  // a ring, no trap

        QStringList backward;
        for (qsizetype i = 0; i < kFocusChain.size(); ++i) {
            QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
            backward.prepend(focused()->objectName());
        }
        QCOMPARE(backward, kFocusChain);
    }

    void enterCalculatesFromEveryInput_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        for (const QString& name : kFocusChain) {
            if (name.startsWith("Cmd") || name == "Command1") continue;  // buttons click themselves
            QTest::newRow(qPrintable(name)) << name << int(Qt::Key_Return);
        }
        QTest::newRow("TxtNC, keypad Enter") << QStringLiteral("TxtNC") << int(Qt::Key_Enter);
        QTest::newRow("Check1, keypad Enter") << QStringLiteral("Check1") << int(Qt::Key_Enter);
    }
    void enterCalculatesFromEveryInput() {
        QFETCH(QString, control);
        QFETCH(int, key);
        calc_->typeInto("TxtAgeMat", QStringLiteral("35"));
        auto* history = calc_->find<QCheckBox>("Check1");
        history->setFocus();
        QTest::keyClick(history, Qt::Key_Space);  // the practitioner ticks the history
        QVERIFY(history->isChecked());

        QWidget* widget = calc_->find(qPrintable(control));
        widget->setFocus();
        QCOMPARE(focused(), widget);
        QTest::keyClick(widget, static_cast<Qt::Key>(key));

        // The history counts: 1/347 at 35 years without it.
        QCOMPARE(calc_->caption("LblAgeT"), QStringLiteral("1/159"));
        QVERIFY(history->isChecked());
        QCOMPARE(focused(), widget);
        QVERIFY(guard_->texts().isEmpty());
    }

    void enterOnAFocusedButtonClicksThatButton() {
        calc_->typeInto("TxtAgeMat", QStringLiteral("35"));
        calc_->find("CmdCalcule")->setFocus();
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(calc_->caption("LblAgeT"), QStringLiteral("1/347"));

        calc_->find("CmdEfface")->setFocus();
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(calc_->caption("LblAgeT"), QString());
        QCOMPARE(calc_->find<QLineEdit>("TxtAgeMat")->text(), QString());

        calc_->find("Command1")->setFocus();
        QTest::keyClick(focused(), Qt::Key_Enter);
        QVERIFY(!calc_->window().isVisible());
        QVERIFY(guard_->texts().isEmpty());
    }

    void escapeClearsFromEveryControl_data() {
        QTest::addColumn<QString>("control");
        for (const QString& name : kFocusChain) {
            if (name != "Command1") QTest::newRow(qPrintable(name)) << name;
        }
    }
    void escapeClearsFromEveryControl() {
        QFETCH(QString, control);
        calc_->typeInto("TxtAgeMat", QStringLiteral("35"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(calc_->caption("LblAgeT"), QStringLiteral("1/347"));
        QWidget* widget = calc_->find(qPrintable(control));
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Escape);
        QCOMPARE(calc_->caption("LblAgeT"), QString());
        QVERIFY(calc_->window().isVisible());
    }

    void menusAnswerTheirAccessKeys_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("key");
        QTest::newRow("&Imprimer") << QStringLiteral("Imprimer") << int(Qt::Key_I);
        QTest::newRow("&Options") << QStringLiteral("Entete") << int(Qt::Key_O);
        QTest::newRow("&Aide") << QStringLiteral("Aide") << int(Qt::Key_A);
        QTest::newRow("A &propos") << QStringLiteral("Apropos") << int(Qt::Key_P);
    }
    void menusAnswerTheirAccessKeys() {
        QFETCH(QString, menu);
        QFETCH(int, key);
        QSignalSpy triggered(calc_->find<QAction>(qPrintable(menu)), &QAction::triggered);
        QTest::keyClick(calc_->window().windowHandle(), static_cast<Qt::Key>(key), Qt::AltModifier);
        QTRY_COMPARE(triggered.size(), 1);
    }

    void markerListAnswersClicksAndKeysButNotTheFocus() {
        auto* list = calc_->find<QListWidget>("List1");
        calc_->find("Check1")->setFocus();
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), list);
        QVERIFY(!calc_->find("LblSignes")->isVisible());
        QVERIFY(calc_->find<QSvgWidget>("ImgEchoMorph")->isVisible());

        // Space ticks the item the focus rests on; the arrows act as a click.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        QVERIFY(calc_->find("LblSignes")->isVisible());
        QVERIFY(!calc_->find<QSvgWidget>("ImgEchoMorph")->isVisible());
        QCOMPARE(calc_->caption("LblSignes"),
                 QStringLiteral("Echo Morpho Normale. Diminue le risque par 2,78\n "));
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->item(1)->checkState(), Qt::Checked);
        QCOMPARE(calc_->caption("LblCoef"), QStringLiteral("Coefficient de risque = 0,36"));

        // Leaving and coming back shows the same explanation, untouched.
        QTest::keyClick(list, Qt::Key_Tab);
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), list);
        QCOMPARE(calc_->caption("LblSignes"),
                 QStringLiteral("Echo Morpho Normale. Diminue le risque par 2,78\n "));

        // A click on an item still shows its explanation.
        const QRect femur = list->visualItemRect(list->item(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, femur.center());
        QCOMPARE(calc_->caption("LblSignes"),
                 QStringLiteral(
                     "Fémur court, risque multiplié par 1,5\n Razuzi JUM, 20:1053-1063' 2001"));
    }

    void everyMarkerShowsItsWholeNameOnHover() {
        auto* list = calc_->find<QListWidget>("List1");
        const QStringList expected{"OPN présents au 1er trimestre",
                                   "Echo morpho du 2ème Ter normale",
                                   "Fémur court",
                                   "Anses hyperéchogènes",
                                   "Foyer hyperéchogène intra-cardiaque",
                                   "Humérus court",
                                   "Absence des OPN au 1er trimestre",
                                   "Pyelectasie"};
        QStringList tips;
        for (int row = 0; row < list->count(); ++row) tips << list->item(row)->toolTip();
        QCOMPARE(tips, expected);
    }
};

}  // namespace orvane::testing

QTEST_MAIN(orvane::testing::CalculatorKeyboardTest)
#include "test_calculator_keyboard.moc"
