// The windows as a user sees them, at the scale the test runs at (CTest runs
// this program at 100 % and at 200 %): no control hides another, none sticks
// out of its frame, and every caption fits its control, in the states that
// change what the controls show.

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "layout_checks.h"
#include "modal_guard.h"
#include "shown_calculator.h"
#include "ui/about_window.h"
#include "ui/greeting_window.h"
#include "ui/settings_window.h"
#include "ui/splash_window.h"

namespace orvane::testing {

namespace {

const std::vector<IntendedOverlap> kCalculatorOverlaps{
    {"Label4", "TxtRiskSero", "the serum box lies over the framed \"1/\": the entry reads 1/N"},
};

// The white outline is drawn around everything else, see-through inside.
const std::vector<IntendedOverlap> kSplashOverlaps{
    {"Shape1", "Image1", "the outline goes round the picture"},
    {"Shape1", "Label1", "the outline goes round the title"},
    {"Shape1", "Label2", "the outline goes round the brand"},
    {"Shape1", "Label3", "the outline goes round the author"},
};

// Cut short with "…" in the marker list; the whole name shows on hover.
const std::vector<KnownCut> kCalculatorCuts{
    {"List1", "Echo morpho du 2ème Ter normale", "the whole name is its tooltip"},
    {"List1", "Foyer hyperéchogène intra-cardiaque", "the whole name is its tooltip"},
    {"List1", "Absence des OPN au 1er trimestre", "the whole name is its tooltip"},
};

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownCalculator> calc_;

    static void expectTidy(const QWidget& window, const std::vector<IntendedOverlap>& intended = {},
                           const std::vector<KnownCut>& knownCuts = {}) {
        const QStringList overlaps = overlappingControls(window, intended);
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QLatin1Char('\n'))));
        const QStringList captions = captionsThatDoNotFit(window, knownCuts);
        QVERIFY2(captions.isEmpty(), qPrintable(captions.join(QLatin1Char('\n'))));
    }
    void expectCalculatorTidy() const {
        expectTidy(calc_->window(), kCalculatorOverlaps, kCalculatorCuts);
    }
    QListWidget* markers() const { return calc_->find<QListWidget>("List1"); }
    void checkMarkers(std::initializer_list<int> positions, Qt::CheckState state) const {
        for (int position : positions) markers()->item(position)->setCheckState(state);
    }
    void showExplanation(int position) const {
        QTest::mouseClick(markers()->viewport(), Qt::LeftButton, {},
                          markers()->visualItemRect(markers()->item(position)).center());
    }
    // Types a case and presses Enter, as a practitioner does.
    void calculate(const char* age, const char* lcc, const char* nt, const char* serum) const {
        calc_->typeInto("TxtAgeMat", QString::fromLatin1(age));
        calc_->typeInto("TxtLCC", QString::fromLatin1(lcc));
        calc_->typeInto("TxtNC", QString::fromLatin1(nt));
        calc_->typeInto("TxtRiskSero", QString::fromLatin1(serum));
        QTest::keyClick(calc_->find("TxtRiskSero"), Qt::Key_Return);
    }

private slots:
    void init() {
        calc_ = std::make_unique<ShownCalculator>();
        QVERIFY(calc_->ready());
    }
    void cleanup() { calc_.reset(); }

    // The checks see the faults they look for, on a panel made to have them.
    void checksSeeCutCaptionsAndCoveredControls() {
        QWidget panel;
        panel.resize(400, 260);
        const auto place = [&panel](QWidget* control, const char* name, const QRect& geometry) {
            control->setParent(&panel);
            control->setObjectName(QString::fromLatin1(name));
            control->setGeometry(geometry);
            return control;
        };
        QWidget* label =
            place(new QLabel(QStringLiteral("Risque à 12,2 SA")), "Label", {10, 10, 30, 17});
        QWidget* button = place(new QPushButton(QStringLiteral("Enregistrer Quitter")), "Button",
                                {10, 40, 40, 30});
        auto* tool = new QToolButton;
        tool->setText(QStringLiteral("&Nouvelle\nPatiente"));
        tool->setIcon(QIcon(QStringLiteral(":/icons/nouvelle_patiente.svg")));
        tool->setIconSize(QSize(24, 24));
        tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        place(tool, "Tool", {300, 100, 65, 40});
        auto* frame = new QGroupBox(QStringLiteral("Risque lié à la CLARTE NUCALE"));
        place(frame, "Frame", {200, 180, 60, 60});
        auto* wrapped = new QLabel(QStringLiteral("Fémur court, risque multiplié par 1,5"));
        wrapped->setWordWrap(true);
        place(wrapped, "Wrapped", {10, 100, 90, 17});
        place(new QLineEdit, "Lower", {140, 10, 80, 20});
        QWidget* upper = place(new QLineEdit, "Upper", {190, 15, 80, 20});
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        QStringList cut;
        for (const QString& fault : captionsThatDoNotFit(panel))
            cut << fault.section(QLatin1Char(':'), 0, 0);
        QCOMPARE(cut, (QStringList{"Label", "Button", "Tool", "Wrapped", "Frame"}));
        QCOMPARE(
            overlappingControls(panel),
            QStringList{QStringLiteral("Lower and Upper cover each other over (190,15 30x15)")});
        QCOMPARE(overlappingControls(panel, {{"Lower", "Upper", "on purpose"}}), QStringList{});

        label->setGeometry(10, 10, 120, 17);
        button->setGeometry(10, 40, 160, 30);
        tool->setGeometry(300, 100, 65, 57);
        frame->setGeometry(130, 180, 260, 60);
        wrapped->setGeometry(10, 100, 90, 60);
        upper->move(230, 15);
        expectTidy(panel);
    }

    void calculatorAsLoaded() { expectCalculatorTidy(); }

    void calculatorWithEveryResult() {
        ModalGuard guard;
        calc_->calculateWorkedExample();
        checkMarkers({2}, Qt::Checked);
        showExplanation(2);
        QVERIFY(guard.texts().isEmpty());
        QVERIFY(calc_->find("LblSignes")->isVisible());
        QVERIFY(calc_->find("Frame15")->isVisible());
        expectCalculatorTidy();
    }

    // Each block's results take the place of its picture, whichever
    // results a case has.
    void calculatorWithSomeResults_data() {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("lcc");
        QTest::addColumn<QString>("nt");
        QTest::addColumn<QString>("serum");
        QTest::newRow("age") << "38"
                             << ""
                             << ""
                             << "";
        QTest::newRow("serum") << "38"
                               << ""
                               << ""
                               << "250";
        QTest::newRow("translucency") << "38"
                                      << "60"
                                      << "1,5"
                                      << "";
    }
    void calculatorWithSomeResults() {
        QFETCH(QString, age);
        QFETCH(QString, lcc);
        QFETCH(QString, nt);
        QFETCH(QString, serum);
        ModalGuard guard;
        calculate(qPrintable(age), qPrintable(lcc), qPrintable(nt), qPrintable(serum));
        QVERIFY(guard.texts().isEmpty());
        expectCalculatorTidy();
    }

    // An explanation runs over two or three lines of its label.
    void calculatorEveryExplanation() {
        for (int position = 0; position < markers()->count(); ++position) {
            showExplanation(position);
            QVERIFY(calc_->find("LblSignes")->isVisible());
            expectCalculatorTidy();
        }
    }

    // The longest figures from the scroll bars' ranges: the smallest risks
    // at the scroll bars' ends, then the largest coefficient.
    void calculatorWidestFigures() {
        ModalGuard guard;
        calculate("16", "84", "0,5", "10000");
        checkMarkers({0, 1}, Qt::Checked);
        QVERIFY(guard.texts().isEmpty());
        expectCalculatorTidy();

        checkMarkers({0, 1}, Qt::Unchecked);
        checkMarkers({2, 3, 4, 5, 6, 7}, Qt::Checked);
        expectCalculatorTidy();
    }

    // A serum risk typed beyond the scroll bar's 1/10000 gives nine-digit
    // integrated risks, which run over their label's frame.
    void calculatorSerumBeyondTheScrollBar() {
        ModalGuard guard;
        calculate("16", "84", "0,5", "99999999");
        QVERIFY(guard.texts().isEmpty());
        QCOMPARE(calc_->caption("LblRiskIntT"), QStringLiteral("1/779141089"));
        QVERIFY(overlappingControls(calc_->window(), kCalculatorOverlaps).isEmpty());
        QEXPECT_FAIL("", "the first digit of 1/613496920 and 1/779141089 is cut by the frame",
                     Continue);
        QVERIFY(captionsThatDoNotFit(calc_->window(), kCalculatorCuts).isEmpty());
    }

    void settingsWindow() {
        QTemporaryDir folder;
        auto session = std::make_shared<SettingsSession>(
            OptionsLocation(std::filesystem::path(folder.path().toStdString()), true, {}));
        QPointer<ui::SettingsWindow> window;
        ui::openSettingsWindow(session, window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        expectTidy(*window);
        delete window.data();
    }

    void splashWindow() {
        ui::SplashWindow splash(std::chrono::hours(1));
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        expectTidy(splash, kSplashOverlaps);
    }

    void greetingWindow() {
        ui::GreetingWindow greeting;
        greeting.show();
        QVERIFY(QTest::qWaitForWindowExposed(&greeting));
        expectTidy(greeting);
    }

    void aboutWindow() {
        ui::AboutWindow about({5, 0, 0});
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        expectTidy(about);
    }
};

}  // namespace orvane::testing

QTEST_MAIN(orvane::testing::WindowLayoutTest)
#include "test_window_layout.moc"
