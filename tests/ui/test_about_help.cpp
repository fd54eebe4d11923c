// "A &propos" and "&Aide" from the calculator's menu: the about window, its
// text, version and single instance, its life beside the calculator, and
// the help viewer at its topic, with the document present or missing.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/program_windows.h"
#include "modal_guard.h"
#include "program_fixture.h"
#include "texts/startup_texts.h"

namespace orvane::testing {

using namespace std::chrono_literals;

namespace {

const QStringList kAboutLines{
    QStringLiteral("Selon Zandrel d'après "),
    QStringLiteral("   - VUVOZE pour le calcul de l'âge gestationnel fonction de LCC."),
    QStringLiteral("   - H.S. ZADODU  pour le calcul du risque lié à l'âge maternel."),
    QStringLiteral("   - K.H. DUZUDADEDA pour le calcul du risque lié à la clarté nucale."),
    QStringLiteral("   - R.J.M. DEDUZODU pour le calcul du risque relatif ( lié au terme)."),
    QStringLiteral("   - RAZUZI et DIDAZI pour le calcul du coefficient de risque fonction de "
                   "l'échographie."),
    QStringLiteral("   - DJR DODIDOR pour le calcul du risque intégré. "),
    QString(),
    QStringLiteral(" Ce formulaire de calcul est sans agrément officiel, Il a été programmé "
                   "d'après les différents travaux des auteurs cités plus haut, le détail de la "
                   "méthode de calcul figure dans l'aide qui accompagne le logiciel."),
    QStringLiteral(" Il montre cependant qu'il est intéressant de re-calculer le risque "
                   "sérologique en fonction de celui lié à la mesure de la clarté nucale et à "
                   "d'autres constatations échographiques pour obtenir un risque global ou "
                   "intégré."),
    QString(),
    QStringLiteral(" Les divers éléments ayant servi à la programmation peuvent être retrouvés "
                   "dans les publications suivantes :"),
    QStringLiteral("   1) Age gestationnel en fonction de la LCC : VUVOZE et al. ultrasound "
                   "Obstet Gynecol 1994;4:457-62"),
    QStringLiteral("   2) Risque absolu de T21 à terme : ZADODU HS et al. Br. J. Obstet Gynecol "
                   "1987;94:387-402 et RARAV C et al Prenat Diagn 1994;14:729-38 "),
    QStringLiteral("   3) Risque relatif de T21 en fonction du terme : DEDUZODU RJM et al. "
                   "Ultrasound Obstet Gynecol 1999;13:167-70 "),
    QStringLiteral("   4) Médiane de la clarté nucale en fonction de la LCC : DUZUDADEDA KH et "
                   "al. Prenat Diagn 1998;18:519-520 "),
    QStringLiteral("   5) Calcul du likelihood ratio (rapport des vraisemblances) : ZADODU HS et "
                   "al. Br. J. Obstet Gynecol 1987;94:387-402 "),
    QStringLiteral("   6) Likelihood ratio de la clarté nucale : DUZUDADEDA KH et al. Prenat "
                   "Diagn 1998;18:519-520 "),
    QStringLiteral("   7) Calcul du risque intégré (clarté nucale + sérologie) : ZADODU HS et "
                   "al. Br. J. Obstet Gynecol 1999;106:371-372"),
    QStringLiteral("   8) Fetal health assessment - decision support : DJR Dodidor Consultant "
                   "Obstetrician And Gynaecologist "),
    QStringLiteral("   9) RAZUZI, JUM, 20: 1053-1063, 2001"),
    QStringLiteral("   10) DIDAZI, The Lancet, 17/11/01"),
};

// The version as the project declares it: "project(Orvane VERSION 5.0.0 ...)"
// in the top-level CMakeLists.txt, or "" when the line cannot be found.
QString declaredVersion() {
    QFile file(QStringLiteral(ORVANE_TOP_CMAKELISTS));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    static const QRegularExpression project(
        QStringLiteral(R"(^\s*project\(\s*Orvane\s+VERSION\s+(\d+\.\d+\.\d+)\b)"),
        QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    return project.match(QString::fromUtf8(file.readAll())).captured(1);
}

template <typename Widget>
Widget* child(const QWidget* window, const char* name) {
    auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) qFatal("no control named %s", name);
    return widget;
}

int aboutWindows() {
    int count = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<const ui::AboutWindow*>(widget) != nullptr ? 1 : 0;
    return count;
}

}  // namespace

class AboutHelpTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    std::unique_ptr<app::ProgramWindows> windows_;
    QPointer<ui::CalculatorWindow> calculator_;

    // The program's windows with the help document at `helpFile`, and a
    // calculator wired to them, shown.
    void load(const QString& helpFile) {
        windows_ = std::make_unique<app::ProgramWindows>(app::buildVersion(), helpFile);
        calculator_ = makeCalculator(dateOf(2026, 12, 13));
        windows_->connectMenus(*calculator_);
        calculator_->show();
        QVERIFY(QTest::qWaitForWindowExposed(calculator_));
    }
    ui::AboutWindow* openAbout() {
        calculator_->aproposAction()->trigger();
        return windows_->about();
    }
    static QString helpSource() { return QStringLiteral(ORVANE_HELP_SOURCE); }

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }
    void init() { load(helpSource()); }
    void cleanup() {
        delete calculator_.data();
        windows_.reset();
    }

    void aboutShowsItsTextTitleAndVersion() {
        ui::AboutWindow* about = openAbout();
        QVERIFY(about != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(about->parentWidget(), nullptr);
        QCOMPARE(about->objectName(), QStringLiteral("Form13"));
        QCOMPARE(about->windowTitle(), QStringLiteral("Français - A propos du calcul de risque"));
        QCOMPARE(about->size(), QSize(400, 368));
        QVERIFY(!about->windowIcon().isNull());

        QCOMPARE(QString::fromStdString(texts::aboutText()),
                 kAboutLines.join(QStringLiteral("\r\n")));
        auto* text1 = child<QPlainTextEdit>(about, "Text1");
        QCOMPARE(text1->toPlainText().split(QLatin1Char('\n')), kAboutLines);
        QVERIFY(!text1->isReadOnly());

        QCOMPARE(child<QLabel>(about, "LblTitle")->text(), QStringLiteral("Orvane"));
        const QString version = declaredVersion();
        QVERIFY2(!version.isEmpty(), "no project(Orvane VERSION ...) in " ORVANE_TOP_CMAKELISTS);
        QCOMPARE(child<QLabel>(about, "LblVersion")->text(), QStringLiteral("Version ") + version);
        QCOMPARE(child<QLabel>(about, "LblVersion")->palette().color(QPalette::WindowText),
                 QColor(192, 0, 0));
        QCOMPARE(child<QLabel>(about, "Label2")->text(),
                 QStringLiteral("Dépistage, pas un diagnostic."));

        auto* close = child<QPushButton>(about, "Command1");
        QCOMPARE(close->text(), QStringLiteral("Fermer"));
        QCOMPARE(QApplication::focusWidget(), close);

        // The controls keep their places when the window is resized.
        const QRect closePlace = close->geometry();
        about->resize(640, 520);
        QCOMPARE(close->geometry(), closePlace);
    }

    void versionIsWrittenWithoutZeroFill_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("shown");
        QTest::newRow("5.0.0") << 5 << 0 << 0 << QStringLiteral("Version 5.0.0");
        QTest::newRow("5.12.0") << 5 << 12 << 0 << QStringLiteral("Version 5.12.0");
        QTest::newRow("10.1.07") << 10 << 1 << 7 << QStringLiteral("Version 10.1.7");
    }
    void versionIsWrittenWithoutZeroFill() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, shown);
        const ui::AboutWindow about({major, minor, revision});
        QCOMPARE(child<QLabel>(&about, "LblVersion")->text(), shown);
    }

    void secondOpeningBringsTheSameWindowToFront() {
        ui::AboutWindow* first = openAbout();
        QVERIFY(QTest::qWaitForWindowActive(first));
        calculator_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(calculator_));

        QCOMPARE(openAbout(), first);
        QVERIFY(QTest::qWaitForWindowActive(first));
        QCOMPARE(aboutWindows(), 1);
    }

    void editsAreGoneAfterReopening() {
        QPointer<ui::AboutWindow> about = openAbout();
        QVERIFY(QTest::qWaitForWindowActive(about));
        auto* text1 = child<QPlainTextEdit>(about, "Text1");
        text1->setFocus();
        QTest::keyClicks(text1, QStringLiteral("note du praticien"));
        QVERIFY(text1->toPlainText() != kAboutLines.join(QLatin1Char('\n')));

        QTest::mouseClick(child<QPushButton>(about, "Command1"), Qt::LeftButton);
        QTRY_VERIFY(about.isNull());
        QCOMPARE(windows_->about(), nullptr);

        about = openAbout();
        QVERIFY(about != nullptr);
        QCOMPARE(child<QPlainTextEdit>(about, "Text1")->toPlainText(),
                 kAboutLines.join(QLatin1Char('\n')));
    }

    void enterOrSpaceClosesAtOnce_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterOrSpaceClosesAtOnce() {
        QFETCH(int, key);
        QPointer<ui::AboutWindow> about = openAbout();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTRY_VERIFY(about.isNull());
    }

    // The about and settings windows live beside the calculator: closing it
    // leaves them open and the program running until they close too.
    void sideWindowKeepsTheProgramRunning_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("window");
        QTest::newRow("A propos") << QStringLiteral("Apropos") << QStringLiteral("Form13");
        QTest::newRow("Options") << QStringLiteral("Entete") << QStringLiteral("Form5");
    }
    void sideWindowKeepsTheProgramRunning() {
        QFETCH(QString, menu);
        QFETCH(QString, window);
        ModalGuard guard;
        calculator_->findChild<QAction*>(menu)->trigger();
        QPointer<QWidget> side;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == window && widget->isVisible()) side = widget;
        QVERIFY(side != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(side));

        QTimer::singleShot(0, calculator_, &QWidget::close);
        QVERIFY(!programEndsWithin(300ms));
        QVERIFY(calculator_.isNull());
        QVERIFY(side->isVisible());

        QTimer::singleShot(0, side, &QWidget::close);
        QVERIFY(programEndsWithin(5s));
        QVERIFY(guard.texts().isEmpty());
    }

    void helpOpensAtItsTopic() {
        ModalGuard guard;
        calculator_->aideAction()->trigger();
        QVERIFY(QApplication::activeModalWidget() == nullptr);  // nothing waits for it
        QPointer<ui::HelpViewer> viewer = windows_->help();
        QVERIFY(viewer != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        QCOMPARE(viewer->parentWidget(), nullptr);
        QCOMPARE(viewer->source().toLocalFile(), QFileInfo(helpSource()).absoluteFilePath());
        QCOMPARE(viewer->source().fragment(), QStringLiteral("contexte-70"));
        QTRY_VERIFY(viewer->verticalScrollBar()->value() > 0);
        const int topic = viewer->verticalScrollBar()->value();

        // The document credits the same publications as the about window.
        const QString help = viewer->toPlainText();
        for (const char* author : {"VUVOZE", "ZADODU", "RARAV", "DEDUZODU", "DUZUDADEDA", "DODIDOR",
                                   "RAZUZI", "DIDAZI"}) {
            QVERIFY2(help.contains(QString::fromLatin1(author)), author);
        }

        // "&Aide" again, after reading elsewhere: the same viewer, back at the topic.
        viewer->verticalScrollBar()->setValue(0);
        calculator_->aideAction()->trigger();
        QCOMPARE(windows_->help(), viewer.data());
        QTRY_COMPARE(viewer->verticalScrollBar()->value(), topic);
        QVERIFY(guard.texts().isEmpty());
    }

    void missingHelpLeavesTheCalculatorUntouched() {
        const QString helpFile = folder_.filePath(QStringLiteral("QUILLON.html"));
        cleanup();
        load(helpFile);
        ModalGuard guard;
        auto* age = child<QLineEdit>(calculator_, "TxtAgeMat");
        age->setFocus();
        QTest::keyClicks(age, QStringLiteral("38"));
        QTest::keyClick(age, Qt::Key_Return);
        const QStringList before = windowState(*calculator_);

        // Present, then gone while the viewer is open, then back again.
        QVERIFY(QFile::copy(helpSource(), helpFile));
        calculator_->aideAction()->trigger();
        QPointer<ui::HelpViewer> viewer = windows_->help();
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        QVERIFY(viewer->toPlainText().contains(QStringLiteral("Références")));

        QVERIFY(QFile::remove(helpFile));
        calculator_->aideAction()->trigger();
        QCOMPARE(windows_->help(), viewer.data());
        QVERIFY(viewer->toPlainText().contains(QDir::toNativeSeparators(helpFile)));
        QVERIFY(!viewer->toPlainText().contains(QStringLiteral("Références")));
        QVERIFY(guard.texts().isEmpty());
        QCOMPARE(windowState(*calculator_), before);
        QVERIFY(calculator_->isVisible());

        QVERIFY(QFile::copy(helpSource(), helpFile));
        calculator_->aideAction()->trigger();
        QCOMPARE(viewer->source().fragment(), QStringLiteral("contexte-70"));
        QVERIFY(viewer->toPlainText().contains(QStringLiteral("Références")));
        QTRY_VERIFY(viewer->verticalScrollBar()->value() > 0);
        QFile::remove(helpFile);
    }
};

}  // namespace orvane::testing

QTEST_MAIN(orvane::testing::AboutHelpTest)
#include "test_about_help.moc"
