// The start of the program: the splash, its one hand-over to the calculator,
// the greeting of 16 April, and the end of the program with its last window.
// A test clock and a short splash delay stand in for the system's.

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/startup.h"
#include "program_fixture.h"
#include "ui/greeting_window.h"
#include "ui/splash_window.h"

namespace orvane::testing {

using namespace std::chrono_literals;

namespace {

const Date kOrdinaryDay = dateOf(2026, 12, 13);
const Date kGreetingDay = dateOf(2027, 4, 16);

// Counts the times a window is shown by the program.
class ShowCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) ++count;
        return false;
    }
};

struct LabelLook {
    const char* name;
    QString text;
    double pointSize;
    bool bold;
    bool italic;
};

void checkLabels(const QWidget& window, std::initializer_list<LabelLook> looks) {
    for (const LabelLook& look : looks) {
        const auto* label = window.findChild<QLabel*>(QString::fromLatin1(look.name));
        QVERIFY2(label != nullptr, look.name);
        QCOMPARE(label->text(), look.text);
        QCOMPARE(label->font().pointSizeF(), look.pointSize);
        QCOMPARE(label->font().bold(), look.bold);
        QCOMPARE(label->font().italic(), look.italic);
        QVERIFY2(label->alignment() & Qt::AlignHCenter, look.name);
    }
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private:
    ShowCounter shows_;
    int loads_ = 0;
    std::unique_ptr<app::Startup> startup_;

    void startOn(Date today, std::chrono::milliseconds delay = 20ms) {
        startup_ = std::make_unique<app::Startup>(
            [this, today]() -> QWidget* {
                ++loads_;
                QWidget* window = makeCalculator(today);
                window->installEventFilter(&shows_);
                return window;
            },
            [today] { return today; }, delay);
        startup_->start();
    }

    static int calculatorWindows() {
        int count = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            count += qobject_cast<const ui::CalculatorWindow*>(widget) != nullptr ? 1 : 0;
        return count;
    }

private slots:
    void init() {
        loads_ = 0;
        shows_.count = 0;
    }
    void cleanup() { startup_.reset(); }

    void splashLooksAsDesigned() {
        startOn(kOrdinaryDay, 60s);
        ui::SplashWindow* splash = startup_->splash();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QCOMPARE(splash->objectName(), QStringLiteral("Form10"));
        QCOMPARE(splash->windowType(), Qt::SplashScreen);
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash->size(), QSize(513, 380));
        checkLabels(*splash, {{"Label1", QStringLiteral("Orvane"), 24, true, false},
                              {"Label2", QStringLiteral("Bravik"), 18, true, true},
                              {"Label3", QStringLiteral("Zandrel"), 12, true, true}});
        for (const char* name : {"Label1", "Label2", "Label3"}) {
            QCOMPARE(splash->findChild<QLabel*>(QString::fromLatin1(name))
                         ->palette()
                         .color(QPalette::WindowText),
                     QColor(255, 255, 255));
        }
        QCOMPARE(splash->findChild<QSvgWidget*>(QStringLiteral("Image1"))->geometry(),
                 QRect(110, 104, 297, 185));

        // Shape1 is a white line 5 pixels wide just inside the edge, on blue.
        const QImage image = splash->grab().toImage();
        const QColor blue(0, 0, 192);
        const QColor white(255, 255, 255);
        for (const int x : {7, 13, 499, 505}) QCOMPARE(image.pixelColor(x, 190), blue);
        for (const int x : {8, 12, 500, 504}) QCOMPARE(image.pixelColor(x, 190), white);
        for (const int y : {7, 13, 363, 369}) QCOMPARE(image.pixelColor(250, y), blue);
        for (const int y : {8, 12, 364, 368}) QCOMPARE(image.pixelColor(250, y), white);
        QVERIFY(image.pixelColor(258, 196) != blue);  // the picture fills its box
    }

    void handsOverOnce_data() {
        QTest::addColumn<bool>("greeting");
        QTest::newRow("13 December") << false;
        QTest::newRow("16 April") << true;
    }
    void handsOverOnce() {
        QFETCH(bool, greeting);
        startOn(greeting ? kGreetingDay : kOrdinaryDay);
        QPointer<ui::SplashWindow> splash = startup_->splash();
        QVERIFY(splash->isVisible());
        QCOMPARE(loads_, 0);

        QTRY_VERIFY(splash.isNull());
        QCOMPARE(loads_, 1);
        QWidget* calculator = startup_->mainWindow();
        QVERIFY(calculator != nullptr);
        QCOMPARE(calculator->isVisible(), !greeting);
        QCOMPARE(shows_.count, greeting ? 0 : 1);
        QCOMPARE(startup_->greeting() != nullptr, greeting);
        if (greeting) QVERIFY(startup_->greeting()->isVisible());

        // Many periods of the timer later, nothing has run again.
        QTest::qWait(150);
        QCOMPARE(loads_, 1);
        QCOMPARE(shows_.count, greeting ? 0 : 1);
        QCOMPARE(calculatorWindows(), 1);
    }

    void closingTheSplashHandsOverAtOnce() {
        startOn(kOrdinaryDay, 60s);
        QVERIFY(QTest::qWaitForWindowExposed(startup_->splash()));
        startup_->splash()->close();
        QTRY_VERIFY(startup_->mainWindow() != nullptr);  // long before the 60 s
        QVERIFY(startup_->mainWindow()->isVisible());
        QTest::qWait(50);
        QCOMPARE(loads_, 1);
    }

    void greetingLooksAsDesigned() {
        startOn(kGreetingDay);
        QTRY_VERIFY(startup_->greeting() != nullptr);
        ui::GreetingWindow* greeting = startup_->greeting();
        QVERIFY(QTest::qWaitForWindowExposed(greeting));
        QCOMPARE(greeting->objectName(), QStringLiteral("Form15"));
        QVERIFY(greeting->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(greeting->windowType(), Qt::Tool);  // no taskbar button
        QCOMPARE(greeting->size(), QSize(493, 344));
        QCOMPARE(greeting->palette().color(QPalette::Window), QColor(224, 224, 224));
        checkLabels(*greeting,
                    {{"Label2", QStringLiteral("16 Avril"), 18, true, false},
                     {"Label1", QStringLiteral("Aujourd'hui c'est l'anniversaire du bon "), 13.5,
                      false, false},
                     {"Label5", QStringLiteral("docteur Zandrel"), 13.5, false, false},
                     {"Label3", QStringLiteral("Vous pouvez le lui souhaiter à l'adresse :"), 12,
                      false, false},
                     {"Label4", QStringLiteral("zandrel@example.org"), 12, true, false}});
        const auto* ok = greeting->findChild<QPushButton*>(QStringLiteral("Command1"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        // Where the texts and pictures stand and that the texts fit is the
        // layout test's; here that the four pictures are drawn.
        for (const char* name : {"Image1", "Image2", "Image3", "Image4"}) {
            const auto* picture = greeting->findChild<QSvgWidget*>(QString::fromLatin1(name));
            QVERIFY2(picture != nullptr && picture->renderer()->isValid(), name);
            QVERIFY2(picture->isVisible(), name);
        }
    }

    void greetingEndsIntoBlankCalculator_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : {"OK clicked", "Enter", "Escape", "closed by the window manager"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    void greetingEndsIntoBlankCalculator() {
        QFETCH(QString, how);
        startOn(kGreetingDay);
        QTRY_VERIFY(startup_->greeting() != nullptr);
        QPointer<ui::GreetingWindow> greeting = startup_->greeting();
        greeting->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(greeting));
        auto* ok = greeting->findChild<QPushButton*>(QStringLiteral("Command1"));
        QCOMPARE(QApplication::focusWidget(), ok);

        if (how == QLatin1String("OK clicked")) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else if (how == QLatin1String("Enter")) {
            QTest::keyClick(ok, Qt::Key_Return);
        } else if (how == QLatin1String("Escape")) {
            QTest::keyClick(ok, Qt::Key_Escape);
        } else {
            greeting->close();
        }

        QTRY_VERIFY(greeting.isNull());
        QWidget* calculator = startup_->mainWindow();
        QVERIFY(calculator->isVisible());
        QCOMPARE(shows_.count, 1);
        QCOMPARE(loads_, 1);
        const std::unique_ptr<QWidget> fresh(makeCalculator(kGreetingDay));
        QCOMPARE(windowState(*calculator), windowState(*fresh));
    }

    void programEndsWhenItsLastVisibleWindowCloses() {
        startOn(kOrdinaryDay);
        QTRY_VERIFY(startup_->mainWindow() != nullptr);
        // A window loaded but never shown, as a hidden window left behind
        // would be, must not keep the program alive.
        const auto hidden = std::make_unique<QWidget>();
        QTimer::singleShot(0, startup_->mainWindow(), &QWidget::close);
        QVERIFY(programEndsWithin(5s));
    }
};

}  // namespace orvane::testing

QTEST_MAIN(orvane::testing::StartupTest)
#include "test_startup.moc"
