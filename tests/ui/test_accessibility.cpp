// What a screen reader finds in the program's windows, read in-process
// through Qt's accessibility interfaces (the same names, roles, values and
// states the AT-SPI bridge sends): every control named as its label reads,
// each result named by its risk and age and valued with its figure and,
// when high, « risque élevé ». The offscreen platform has no accessibility
// bridge, so Qt raises no accessibility event here: the announcement of a
// changed result is seen on the real AT-SPI bus only.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QInputDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "modal_guard.h"
#include "shown_calculator.h"
#include "ui/about_window.h"
#include "ui/help_viewer.h"
#include "ui/settings_window.h"

namespace orvane::testing {

namespace {

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr) qFatal("no accessible interface");
    return iface;
}

QString nameOf(QObject* object) { return accessible(object)->text(QAccessible::Name); }
QString valueOf(QObject* object) { return accessible(object)->text(QAccessible::Value); }

// Every control of `window` a user can Tab to, with the name a screen reader
// gives it. The editor inside an editable list box is the list box itself.
QStringList focusableNames(const QWidget& window) {
    QStringList names;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(&window)) continue;
        if (qobject_cast<QComboBox*>(control->parentWidget()) != nullptr) continue;
        names << nameOf(control);
    }
    return names;
}

void expectNamedOnceEach(const QStringList& names) {
    QVERIFY(!names.isEmpty());
    for (const QString& name : names) {
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(names.join(" | ")));
        QVERIFY2(names.count(name) == 1, qPrintable(name));
    }
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownCalculator> calc_;
    std::unique_ptr<ModalGuard> guard_;

    // Runs `trigger` with the test's guard lifted, reads the first modal
    // window once it holds the focus, then closes it and every one after it.
    struct ModalReading {
        int role = -1;
        QString name;
        QStringList childNames;
        QString focusName;
    };
    ModalReading readModal(const std::function<void()>& trigger) {
        guard_.reset();  // it would close the window before it could be read
        std::optional<ModalReading> reading;
        QTimer probe;
        probe.setInterval(10);
        connect(&probe, &QTimer::timeout, [&reading] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) return;
            QWidget* focus = QApplication::focusWidget();
            if (!reading) {
                if (focus == nullptr || focus->window() != modal) return;  // not shown yet
                QAccessibleInterface* iface = accessible(modal);
                QStringList children;
                for (int i = 0; i < iface->childCount(); ++i)
                    children << iface->child(i)->text(QAccessible::Name);
                reading = ModalReading{int(iface->role()), iface->text(QAccessible::Name), children,
                                       nameOf(focus)};
            }
            modal->close();
        });
        probe.start();
        trigger();
        [&] { QTRY_VERIFY(QApplication::activeModalWidget() == nullptr && reading); }();
        guard_ = std::make_unique<ModalGuard>();
        return reading.value_or(ModalReading{});
    }

private slots:
    void init() {
        guard_ = std::make_unique<ModalGuard>();
        calc_ = std::make_unique<ShownCalculator>();
        QVERIFY(calc_->ready());
    }
    void cleanup() {
        calc_.reset();
        QVERIFY(guard_->texts().isEmpty());
        guard_.reset();
    }

    void calculatorControlsAreNamedAsTheirLabelsRead_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        const auto row = [](const char* control, const char* name, QAccessible::Role role) {
            QTest::newRow(control)
                << QString::fromLatin1(control) << QString::fromUtf8(name) << int(role);
        };
        row("TxtDateNaiss", "Date de naissance", QAccessible::EditableText);
        row("TxtDatEcho", "Date du jour", QAccessible::EditableText);
        row("TxtAgeMat", "Age Mat (ans)", QAccessible::EditableText);
        row("Command1", "Quitter", QAccessible::Button);
        row("ScrAgeMat", "Age Mat (ans), réglage", QAccessible::ScrollBar);
        row("Check1", "ATCD de T21", QAccessible::CheckBox);
        row("List1", "Signes échographiques", QAccessible::List);
        row("ScrRSero", "Risque sérologique donné (1/N), réglage", QAccessible::ScrollBar);
        row("TxtRiskSero", "Risque sérologique donné (1/N)", QAccessible::EditableText);
        row("ScrCN", "Clarté Nucale (1/10 mm), réglage", QAccessible::ScrollBar);
        row("ScrLCC", "LCC (mm), réglage", QAccessible::ScrollBar);
        row("TxtNC", "Clarté Nucale (mm)", QAccessible::EditableText);
        row("TxtLCC", "LCC (mm)", QAccessible::EditableText);
        row("CmdEfface", "Nouvelle Patiente", QAccessible::Button);
        row("CmdCalcule", "Calcule", QAccessible::Button);
        row("LblAgeGesta", "Âge gestationnel", QAccessible::StaticText);
        // Before a calculation the frames at the gestational age have no caption.
        row("LblAge", "Risque lié à l'âge", QAccessible::StaticText);
        row("LblAgeT", "Risque lié à l'âge, à Terme", QAccessible::StaticText);
        row("LblRiskEcho", "Risque intégré total, après écho morpho", QAccessible::StaticText);
    }
    void calculatorControlsAreNamedAsTheirLabelsRead() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        QAccessibleInterface* iface = accessible(calc_->find(qPrintable(control)));
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->state().focusable, iface->role() != QAccessible::StaticText);
        if (iface->role() == QAccessible::StaticText) QCOMPARE(valueOf(iface->object()), QString());
    }

    void noFocusableControlIsUnnamedOrNamedTwice() {
        expectNamedOnceEach(focusableNames(calc_->window()));

        QTemporaryDir folder;
        auto session = std::make_shared<SettingsSession>(
            OptionsLocation(folder.path().toStdString(), true, {}));
        QPointer<ui::SettingsWindow> settings;
        ui::openSettingsWindow(session, settings);
        const QStringList names = focusableNames(*settings);
        expectNamedOnceEach(names);
        for (const char* field :
             {"Civilité", "NOM", "Prénom", "Spécialité", "Etablissement", "Adresse 1", "Adresse 2",
              "Ville", "Département", "Télephone", "Seuil pour l'amniocentèse"}) {
            QVERIFY2(names.contains(QString::fromUtf8(field)), field);
        }
        // The editor inside an editable list box answers to the same name.
        QCOMPARE(nameOf(settings->findChild<QComboBox*>("Combo1")->lineEdit()),
                 QStringLiteral("Civilité"));
        delete settings.data();
    }

    void workedExampleReadsEveryRiskAndWhetherItIsHigh() {
        calc_->calculateWorkedExample();

        const std::array<std::array<const char*, 3>, 9> expected{{
            {"LblAge", "Risque lié à l'âge, à 12,2 SA", "1/117, risque élevé"},
            {"LblAgeT", "Risque lié à l'âge, à Terme", "1/165, risque élevé"},
            {"LblRCN", "Risque lié à la clarté nucale, à 12,2 SA", "1/580"},
            {"LblRCNT", "Risque lié à la clarté nucale, à Terme", "1/818"},
            {"LblRiskSero", "Risque sérologique, à 15 - 18 SA", "1/250"},
            {"LblRiskSeroT", "Risque sérologique, à Terme", "1/318"},
            {"LblRiskInt", "Risque intégré, à 15 - 18 SA", "1/1239"},
            {"LblRiskIntT", "Risque intégré, à Terme", "1/1573"},
            {"LblAgeGesta", "Âge gestationnel", "12,2 S.A."},
        }};
        for (const auto& [label, name, value] : expected) {
            QWidget* widget = calc_->find(label);
            QCOMPARE(nameOf(widget), QString::fromUtf8(name));
            QCOMPARE(valueOf(widget), QString::fromUtf8(value));
            // AT-SPI carries no value for a label: the description does.
            QCOMPARE(accessible(widget)->text(QAccessible::Description), QString::fromUtf8(value));
        }
        QCOMPARE(nameOf(calc_->find("Frame12")), QStringLiteral("Risque à 12,2 SA"));
        QCOMPARE(nameOf(calc_->find("Frame9")), QStringLiteral("Risque à Terme"));

        // A new patient empties the values, and the names lose the age.
        QTest::keyClick(calc_->find("TxtNC"), Qt::Key_Escape);
        QCOMPARE(valueOf(calc_->find("LblAgeT")), QString());
        QCOMPARE(nameOf(calc_->find("LblAge")), QStringLiteral("Risque lié à l'âge"));
    }

    // Results outdated by a later input are told in words, by a note a
    // screen reader announces as a notification when it appears; the colours
    // of the results do not change.
    void outdatedResultsAreToldNotColoured() {
        calc_->calculateWorkedExample();
        QWidget* note = calc_->find("LblDonneesModifiees");
        QAccessibleInterface* iface = accessible(note);
        QCOMPARE(int(iface->role()), int(QAccessible::Notification));
        QCOMPARE(iface->text(QAccessible::Name),
                 QStringLiteral("Données modifiées : cliquez sur Calcule"));
        QVERIFY(iface->state().invisible);
        const QColor red = calc_->find("LblAgeT")->palette().color(QPalette::Window);

        calc_->typeInto("TxtAgeMat", QStringLiteral("25"));
        QVERIFY(!iface->state().invisible);
        QVERIFY(note->isVisible());
        QCOMPARE(calc_->find("LblAgeT")->palette().color(QPalette::Window), red);
        QCOMPARE(valueOf(calc_->find("LblAgeT")), QStringLiteral("1/165, risque élevé"));

        QTest::keyClick(calc_->find("TxtAgeMat"), Qt::Key_Return);
        QVERIFY(iface->state().invisible);
        calc_->typeInto("TxtNC", QStringLiteral("2"));
        QVERIFY(note->isVisible());
        QTest::keyClick(calc_->find("TxtNC"), Qt::Key_Escape);
        QVERIFY(!note->isVisible());
    }

    // A date the window cannot read says so to a screen reader and on hover;
    // a date it reads, or an empty box, says nothing.
    void unreadableDateIsDescribed_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("described");
        const QString hint = QStringLiteral("date non reconnue (jj/mm/aaaa)");
        QTest::newRow("birth date, two-digit year") << "TxtDateNaiss"
                                                    << "12/05/85" << hint;
        QTest::newRow("birth date, read") << "TxtDateNaiss"
                                          << "12/05/1985" << QString();
        QTest::newRow("exam date, no day") << "TxtDatEcho"
                                           << "31/02/2026" << hint;
        QTest::newRow("exam date, emptied") << "TxtDatEcho"
                                            << "" << QString();
    }
    void unreadableDateIsDescribed() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, described);
        QWidget* widget = calc_->find(qPrintable(box));
        calc_->typeInto(qPrintable(box), typed);
        if (typed.isEmpty()) QTest::keyClick(widget, Qt::Key_Delete);
        QCOMPARE(accessible(widget)->text(QAccessible::Description), described);
        QCOMPARE(widget->toolTip(), described);
    }

    void printReachesANamedPromptFromTheKeyboard() {
        calc_->calculateWorkedExample();
        const ModalReading prompt = readModal([this] {
            QTest::keyClick(calc_->window().windowHandle(), Qt::Key_I, Qt::AltModifier);
        });
        // The printer dialog that follows the prompt is closed unread.
        QCOMPARE(prompt.focusName, QStringLiteral("Saisissez le Nom et prénom de la Patiente."));
    }

    void messagesStayAlertsWithTheirText() {
        const ModalReading box =
            readModal([this] { QTest::keyClick(calc_->window().windowHandle(), Qt::Key_Return); });
        QCOMPARE(box.role, int(QAccessible::AlertMessage));
        QCOMPARE(box.name, QStringLiteral("Orvane"));
        QVERIFY2(box.childNames.contains(QStringLiteral("Il faut renseigner sur l'âge maternel.")),
                 qPrintable(box.childNames.join(" | ")));
    }

    void markerItemsCarryTheirWholeTextAndCheck() {
        auto* list = calc_->find<QListWidget>("List1");
        list->item(4)->setCheckState(Qt::Checked);
        QAccessibleInterface* iface = accessible(list);
        QCOMPARE(iface->childCount(), 8);
        QAccessibleInterface* item = iface->child(4);
        QCOMPARE(item->text(QAccessible::Name),
                 QStringLiteral("Foyer hyperéchogène intra-cardiaque"));
        QVERIFY(item->state().checkable);
        QVERIFY(item->state().checked);
        QVERIFY(!iface->child(1)->state().checked);
    }

    void aboutAndHelpReadAsNamedDocuments() {
        QPointer<ui::AboutWindow> about;
        ui::openAboutWindow(about, ui::ProgramVersion{5, 0, 0});
        auto* text = about->findChild<QPlainTextEdit*>("Text1");
        QAccessibleInterface* document = accessible(text);
        QCOMPARE(document->text(QAccessible::Name), QStringLiteral("A propos du calcul de risque"));
        QVERIFY(document->state().multiLine);
        QVERIFY(document->textInterface() != nullptr);
        QVERIFY(document->textInterface()->text(0, 22).startsWith("Selon Zandrel"));
        expectNamedOnceEach(focusableNames(*about));
        delete about.data();

        QPointer<ui::HelpViewer> help;
        ui::openHelp(help, QStringLiteral("/nonexistent/QUILLON.html"), 70);
        QAccessibleInterface* viewer = accessible(help.data());
        QCOMPARE(viewer->text(QAccessible::Name), QStringLiteral("Aide d'Orvane"));
        QVERIFY(viewer->state().readOnly);
        QVERIFY(viewer->textInterface() != nullptr);
        delete help.data();
    }
};

}  // namespace orvane::testing

QTEST_MAIN(orvane::testing::AccessibilityTest)
#include "test_accessibility.moc"
