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
#include <array>
#include <memory>
#include <utility>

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

    // Each bar from the keyboard, through real key events: what it writes in
    // its box, exactly as a mouse arrow would. The bars start where they
    // load: age 30, LCC 53, translucency 15 tenths, serum 1000.
    void scrollBarsMoveAsTheirKeysSay_data() {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("written");
        struct Bar {
            const char* bar;
            const char* box;
            // After Right, Up, Left, Down, Page Up, Page Down, Home, End.
            std::array<const char*, 8> written;
        };
        const Bar bars[]{
            {"ScrAgeMat", "TxtAgeMat", {"31", "31", "29", "29", "35", "25", "16", "60"}},
            {"ScrLCC", "TxtLCC", {"54", "54", "52", "52", "58", "48", "44", "85"}},
            {"ScrCN", "TxtNC", {"1,6", "1,6", "1,4", "1,4", "2", "1", "0", "6"}},
            {"ScrRSero",
             "TxtRiskSero",
             {"1001", "1001", "999", "999", "1100", "900", "100", "10000"}},
        };
        const std::array<std::pair<const char*, Qt::Key>, 8> keys{{{"Right", Qt::Key_Right},
                                                                   {"Up", Qt::Key_Up},
                                                                   {"Left", Qt::Key_Left},
                                                                   {"Down", Qt::Key_Down},
                                                                   {"PageUp", Qt::Key_PageUp},
                                                                   {"PageDown", Qt::Key_PageDown},
                                                                   {"Home", Qt::Key_Home},
                                                                   {"End", Qt::Key_End}}};
        for (const Bar& bar : bars) {
            for (std::size_t i = 0; i < keys.size(); ++i) {
                QTest::newRow(qPrintable(QString("%1, %2").arg(bar.bar, keys[i].first)))
                    << bar.bar << bar.box << int(keys[i].second) << bar.written[i];
            }
        }
    }
    void scrollBarsMoveAsTheirKeysSay() {
        QFETCH(QString, bar);
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QString, written);
        QWidget* scrollBar = calc_->find(qPrintable(bar));
        scrollBar->setFocus();
        QTest::keyClick(scrollBar, static_cast<Qt::Key>(key));
        QCOMPARE(calc_->find<QLineEdit>(qPrintable(box))->text(), written);
        QCOMPARE(focused(), scrollBar);
    }

    // At a bound, the key that would pass it writes nothing, as a mouse
    // arrow there does.
    void scrollBarAtItsBoundWritesNothing() {
        QWidget* age = calc_->find("ScrAgeMat");
        age->setFocus();
        QTest::keyClick(age, Qt::Key_Home);
        calc_->typeInto("TxtAgeMat", QStringLiteral("38"));
        age->setFocus();
        QTest::keyClick(age, Qt::Key_Left);
        QTest::keyClick(age, Qt::Key_PageDown);
        QCOMPARE(calc_->find<QLineEdit>("TxtAgeMat")->text(), QStringLiteral("38"));
    }

    // A new patient starts with the birth date, and no marker highlighted.
    void newPatientStartsAtTheBirthDate_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("Escape in the marker list") << QStringLiteral("List1");
        QTest::newRow("Escape in the serum box") << QStringLiteral("TxtRiskSero");
        QTest::newRow("Enter on Nouvelle Patiente") << QStringLiteral("CmdEfface");
    }
    void newPatientStartsAtTheBirthDate() {
        QFETCH(QString, from);
        auto* list = calc_->find<QListWidget>("List1");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->currentRow(), 2);
        QWidget* widget = calc_->find(qPrintable(from));
        widget->setFocus();
        QTest::keyClick(widget, from == "CmdEfface" ? Qt::Key_Return : Qt::Key_Escape);
        QCOMPARE(focused(), calc_->find("TxtDateNaiss"));
        QCOMPARE(list->currentRow(), -1);
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(list->item(2)->checkState(), Qt::Unchecked);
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
