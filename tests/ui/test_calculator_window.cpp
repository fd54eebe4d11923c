// The calculator window through its real widgets. The calculation itself is
// tested on the model; here only the window's side: what it shows at load,
// what the keyboard and mouse reach, and what the widgets show.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSvgWidget>
#include <QTest>
#include <QToolButton>
#include <array>
#include <memory>
#include <tuple>

#include "modal_guard.h"
#include "shown_calculator.h"

namespace orvane::testing {

class CalculatorWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownCalculator> calc_;
    ui::CalculatorWindow* window_ = nullptr;

    template <typename Widget>
    Widget* find(const char* name) const {
        return calc_->find<Widget>(name);
    }
    QString caption(const char* label) const { return calc_->caption(label); }
    QColor back(const char* label) const {
        return find<QLabel>(label)->palette().color(QPalette::Window);
    }
    void typeInto(const char* box, const QString& text) { calc_->typeInto(box, text); }

private slots:
    void init() {
        calc_ = std::make_unique<ShownCalculator>();
        QVERIFY(calc_->ready());
        window_ = &calc_->window();
    }
    void cleanup() { calc_.reset(); }

    // Where the controls stand and that their captions fit is the layout
    // test's; here what the window shows before anything is typed.
    void opensBlankOnTodaysDate() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Risque de trisomie 21"));
        QCOMPARE(find<QLineEdit>("TxtDatEcho")->text(), QStringLiteral("13/12/2026"));
        QCOMPARE(QApplication::focusWidget(), find<QLineEdit>("TxtDateNaiss"));
        for (const char* hidden : {"Frame5", "Frame6", "Frame7", "Frame8", "Frame9", "Frame10",
                                   "Frame11", "Frame12", "Frame13", "Frame15"}) {
            QVERIFY2(!find<QGroupBox>(hidden)->isVisible(), hidden);
        }
        for (const char* hidden : {"LblCoef", "LblSignes", "LblRGlobal"}) {
            QVERIFY2(!find<QLabel>(hidden)->isVisible(), hidden);
        }
        for (const char* picture : {"ImgAge", "ImgSero", "ImgCN", "ImgInt", "ImgEchoMorph"}) {
            QVERIFY2(find<QSvgWidget>(picture)->isVisible(), picture);
        }
        const QListWidget* list = find<QListWidget>("List1");
        QCOMPARE(list->count(), 8);
        for (int row = 0; row < list->count(); ++row)
            QCOMPARE(list->item(row)->checkState(), Qt::Unchecked);
        const std::array<std::tuple<const char*, int, int, int>, 4> bars{
            {{"ScrAgeMat", 16, 60, 30},
             {"ScrLCC", 44, 85, 53},
             {"ScrCN", 0, 60, 15},
             {"ScrRSero", 100, 10000, 1000}}};
        for (const auto& [name, minimum, maximum, value] : bars) {
            QScrollBar* bar = find<QScrollBar>(name);
            QCOMPARE(bar->minimum(), minimum);
            QCOMPARE(bar->maximum(), maximum);
            QCOMPARE(bar->value(), value);
        }
    }

    void enterCalculatesTheTypedCaseAndEscapeClearsIt() {
        ModalGuard guard;
        typeInto("TxtAgeMat", QStringLiteral("38"));
        typeInto("TxtLCC", QStringLiteral("60"));
        typeInto("TxtNC", QStringLiteral("1,5"));
        typeInto("TxtRiskSero", QStringLiteral("250"));
        QCOMPARE(caption("LblAgeGesta"), QStringLiteral("12,2 S.A."));
        QTest::keyClick(find<QLineEdit>("TxtRiskSero"), Qt::Key_Return);

        QVERIFY(guard.texts().isEmpty());
        QCOMPARE(caption("LblAgeT"), QStringLiteral("1/165"));
        QCOMPARE(caption("LblAge"), QStringLiteral("1/117"));
        QCOMPARE(caption("LblRCN"), QStringLiteral("1/580"));
        QCOMPARE(caption("LblRiskIntT"), QStringLiteral("1/1573"));
        QCOMPARE(caption("LblMultMed"), QStringLiteral("0,961"));
        QCOMPARE(find<QGroupBox>("Frame12")->title(), QStringLiteral("Risque à 12,2 SA"));
        QVERIFY(find<QGroupBox>("Frame9")->isVisible());
        QVERIFY(!find<QSvgWidget>("ImgInt")->isVisible());
        QCOMPARE(back("LblAge"), QColor(255, 0, 0));
        QCOMPARE(find<QLabel>("LblAge")->palette().color(QPalette::WindowText),
                 QColor(255, 255, 255));
        QCOMPARE(back("LblRCN"), QColor(224, 224, 224));

        QListWidget* list = find<QListWidget>("List1");
        list->item(2)->setCheckState(Qt::Checked);  // as a click on the box does
        QVERIFY(find<QLabel>("LblCoef")->isVisible());
        QCOMPARE(caption("LblRiskEcho"), QStringLiteral("1/1049"));

        QTest::keyClick(find<QLineEdit>("TxtNC"), Qt::Key_Escape);
        QCOMPARE(caption("LblAgeT"), QString());
        QCOMPARE(find<QLineEdit>("TxtAgeMat")->text(), QString());
        QCOMPARE(back("LblAge"), QColor(224, 224, 224));
        QCOMPARE(list->item(2)->checkState(), Qt::Unchecked);
        QVERIFY(!find<QGroupBox>("Frame11")->isVisible());
        QVERIFY(find<QSvgWidget>("ImgAge")->isVisible());
    }

    void scrollArrowAfterResetWritesTheNeighbourOfTheOldPosition() {
        QScrollBar* lcc = find<QScrollBar>("ScrLCC");
        lcc->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(find<QLineEdit>("TxtLCC")->text(), QStringLiteral("54"));
        QTest::mouseClick(find<QToolButton>("CmdEfface"), Qt::LeftButton);
        QCOMPARE(find<QLineEdit>("TxtLCC")->text(), QString());
        QCOMPARE(lcc->value(), 54);
        lcc->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(find<QLineEdit>("TxtLCC")->text(), QStringLiteral("55"));
        find<QScrollBar>("ScrCN")->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(find<QLineEdit>("TxtNC")->text(), QStringLiteral("1,4"));
    }

    // The keypad's decimal key types a full stop, even on a French keyboard:
    // each box that takes a number shows the decimal comma instead, and the
    // dates keep what is typed.
    void typedFullStopBecomesACommaInNumberBoxes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("modifier");
        QTest::addColumn<QString>("shown");
        for (const char* box : {"TxtAgeMat", "TxtLCC", "TxtNC", "TxtRiskSero"}) {
            QTest::newRow(box) << box << int(Qt::NoModifier) << "60,5";
            QTest::newRow(qPrintable(QString(box) + ", keypad"))
                << box << int(Qt::KeypadModifier) << "60,5";
        }
        QTest::newRow("TxtDateNaiss") << "TxtDateNaiss" << int(Qt::KeypadModifier) << "60.5";
        QTest::newRow("TxtDatEcho") << "TxtDatEcho" << int(Qt::NoModifier) << "60.5";
    }
    void typedFullStopBecomesACommaInNumberBoxes() {
        QFETCH(QString, box);
        QFETCH(int, modifier);
        QFETCH(QString, shown);
        auto* edit = find<QLineEdit>(qPrintable(box));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("60"));
        QTest::keyClick(edit, Qt::Key_Period, Qt::KeyboardModifiers(modifier));
        QTest::keyClick(edit, Qt::Key_5);
        QCOMPARE(edit->text(), shown);
    }

    // "60.5" typed in the LCC is a length, not an LCC out of limits.
    void lccTypedWithTheKeypadIsRead() {
        ModalGuard guard;
        typeInto("TxtAgeMat", QStringLiteral("38"));
        typeInto("TxtNC", QStringLiteral("1.5"));
        typeInto("TxtLCC", QStringLiteral("60.5"));
        QTest::keyClick(find<QLineEdit>("TxtLCC"), Qt::Key_Return);
        QVERIFY2(guard.texts().isEmpty(), qPrintable(guard.texts().join('|')));
        QCOMPARE(find<QLineEdit>("TxtLCC")->text(), QStringLiteral("60,5"));
        QCOMPARE(caption("LblMultMed"), QStringLiteral("0,955"));  // 1,5 / 1,5710
    }

    void missingAgeRaisesThePlainMessageBox() {
        ModalGuard guard;
        QTest::mouseClick(find<QToolButton>("CmdCalcule"), Qt::LeftButton);
        QCOMPARE(guard.texts(),
                 QStringList{QStringLiteral("Il faut renseigner sur l'âge maternel.")});
        QCOMPARE(guard.titles(), QStringList{QStringLiteral("Orvane")});
        QCOMPARE(guard.icons().value(0), QMessageBox::NoIcon);
        QCOMPARE(guard.buttonCounts().value(0), 1);
    }

    void accessKeysReachTheButtons() {
        ModalGuard guard;
        typeInto("TxtAgeMat", QStringLiteral("35"));
        // An access key animates the button's click, which lands a moment later.
        QTest::keyClick(window_->windowHandle(), Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(caption("LblAgeT"), QStringLiteral("1/347"));
        QTest::keyClick(window_->windowHandle(), Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(caption("LblAgeT"), QString());
        QVERIFY(guard.texts().isEmpty());
        QTest::keyClick(window_->windowHandle(), Qt::Key_Q, Qt::AltModifier);
        QTRY_VERIFY(!window_->isVisible());
    }

    void quitClosesTheWindow() {
        QTest::mouseClick(find<QToolButton>("Command1"), Qt::LeftButton);
        QVERIFY(!window_->isVisible());
    }
};

}  // namespace orvane::testing

QTEST_MAIN(orvane::testing::CalculatorWindowTest)
#include "test_calculator_window.moc"
