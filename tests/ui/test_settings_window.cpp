// The settings window through its real widgets, offscreen, on an options
// file in a temporary folder. The file format and the load rules are tested
// on the session; here the window's side: its captions, the buttons, and
// that the boxes and the session's record never disagree.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>
#include <utility>

#include "modal_guard.h"
#include "ui/settings_window.h"

namespace orvane::testing {

namespace {

const QByteArray kMartinLine =
    "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"Lyon\",\"\",\"\",\"250\"\r\n";
const QByteArray kDurandLine =
    "\"Pr\",\"DURAND\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"100\"\r\n";

}  // namespace

class SettingsWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::shared_ptr<SettingsSession> session_;
    QPointer<ui::SettingsWindow> window_;
    std::unique_ptr<ModalGuard> guard_;
    int expectedBoxes_ = 0;

    QString optionsPath() const { return folder_->filePath(QStringLiteral("options.txt")); }
    QByteArray fileBytes() const {
        QFile file(optionsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    void writeFile(const QByteArray& bytes) const {
        QFile file(optionsPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void useFolder(const QString& path) {
        session_ = std::make_shared<SettingsSession>(
            OptionsLocation(std::filesystem::path(path.toStdString()), true, {}));
    }

    ui::SettingsWindow& window() const {
        ui::SettingsWindow* open = window_.data();
        if (open == nullptr) qFatal("the settings window is not open");
        return *open;
    }
    void openWindow() {
        ui::openSettingsWindow(session_, window_);
        QVERIFY(window_ != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(window_));
    }
    template <typename Widget>
    Widget* find(const char* name) const {
        auto* widget = window().findChild<Widget*>(QString::fromLatin1(name));
        if (widget == nullptr) qFatal("no control named %s", name);
        return widget;
    }
    QString text(const char* box) const {
        if (auto* combo = window().findChild<QComboBox*>(QString::fromLatin1(box))) {
            return combo->currentText();
        }
        return find<QLineEdit>(box)->text();
    }
    void typeInto(const char* name, const QString& typed) {
        QWidget* control = find<QWidget>(name);
        control->setFocus();
        QLineEdit* box = qobject_cast<QLineEdit*>(control);
        if (box == nullptr) box = qobject_cast<QComboBox*>(control)->lineEdit();
        box->selectAll();
        // keyClicks takes only ASCII; other letters arrive as the text of a key.
        for (const QChar c : typed) {
            if (c.unicode() < 128) {
                QTest::keyClick(box, static_cast<char>(c.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }
    QString current(std::string PractitionerSettings::*member) const {
        return QString::fromStdString(session_->current().*member);
    }
    void click(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    // Closing deletes the window later, from the event loop.
    void expectUnloaded() {
        QTRY_VERIFY(window_.isNull());
        QCOMPARE(session_->state(), SettingsSession::State::NotLoaded);
    }

private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        writeFile(kMartinLine);
        useFolder(folder_->path());
        guard_ = std::make_unique<ModalGuard>();
        expectedBoxes_ = 0;
    }

    void cleanup() {
        if (!window_.isNull()) delete window_.data();
        QCOMPARE(guard_->texts().size(), expectedBoxes_);
        guard_.reset();
    }

    // Where the controls stand and that their captions fit is the layout
    // test's; here the words a practitioner reads.
    void captionsAsWritten() {
        openWindow();
        const std::array<std::pair<const char*, const char*>, 15> captions{{
            {"Label1", "Civilité"},
            {"Label3", "NOM"},
            {"Label2", "Prénom"},
            {"Label4", "Spécialité"},
            {"Label5", "Etablissement"},
            {"Label6", "Adresse 1"},
            {"Label7", "Adresse 2"},
            {"Label8", "Ville"},
            {"Label9", "Département"},
            {"Label10", "Télephone"},
            {"Label11", "1/"},
            {"Frame1", "Seuil pour l'amniocentèse"},
            {"Quitte", "Quitter"},
            {"Annuler", "Effacer"},
            {"Enregistre", "Enregistrer Quitter"},
        }};
        for (const auto& [name, caption] : captions) {
            const QWidget* control = find<QWidget>(name);
            QString shown;
            if (const auto* label = qobject_cast<const QLabel*>(control)) shown = label->text();
            if (const auto* button = qobject_cast<const QPushButton*>(control))
                shown = button->text();
            if (const auto* frame = qobject_cast<const QGroupBox*>(control)) shown = frame->title();
            QCOMPARE(shown, QString::fromUtf8(caption));
        }
    }

    void windowAsDesigned() {
        openWindow();
        QCOMPARE(window().objectName(), QStringLiteral("Form5"));
        QCOMPARE(window().windowTitle(), QStringLiteral("En tête et seuil pour l'amniocentèse"));
        QCOMPARE(window().size(), QSize(451, 409));
        QVERIFY(window().isWindow());
        QCOMPARE(window().windowModality(), Qt::NonModal);
        QVERIFY(window().maximumSize() != window().minimumSize());  // sizeable
        QCOMPARE(window().palette().color(QPalette::Window), QColor(192, 192, 192));
        const QRect screen = window().screen()->availableGeometry();
        QVERIFY((window().frameGeometry().center() - screen.center()).manhattanLength() <= 2);
        for (const char* name : {"Combo1", "Combo2"}) {
            const auto* combo = find<QComboBox>(name);
            QVERIFY(combo->isEditable());
            QCOMPARE(combo->count(), 0);
        }
        QVERIFY(!find<QLineEdit>("TxtRisqueLim")->hasFrame());
        // Loading read the file into the boxes.
        QCOMPARE(text("Combo1"), QStringLiteral("Dr"));
        QCOMPARE(text("Text1"), QStringLiteral("MARTIN"));
        QCOMPARE(text("Text6"), QStringLiteral("Lyon"));
        QCOMPARE(text("TxtRisqueLim"), QStringLiteral("250"));
    }

    void focusOrder() {
        openWindow();
        const QStringList expected{"Text1",      "Combo1", "Text2",   "Combo2",       "Text3",
                                   "Text4",      "Text5",  "Text6",   "Text7",        "Text8",
                                   "Enregistre", "Quitte", "Annuler", "TxtRisqueLim", "Text1"};
        QStringList seen;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus != nullptr);
            // The editor inside a combo reports the combo's name.
            while (focus->objectName().isEmpty() || focus->objectName().startsWith("qt_")) {
                focus = focus->parentWidget();
            }
            seen << focus->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(seen, expected);
    }

    void comboEnterAddsNoItem() {
        openWindow();
        typeInto("Combo2", QStringLiteral("Radiologue"));
        QTest::keyClick(find<QComboBox>("Combo2")->lineEdit(), Qt::Key_Return);
        QCOMPARE(find<QComboBox>("Combo2")->count(), 0);
        QCOMPARE(current(&PractitionerSettings::Specialite), QStringLiteral("Radiologue"));
    }

    void effacerEmptiesTheHeadAndKeepsTheThreshold() {
        openWindow();
        typeInto("Text8", QStringLiteral("04 78"));
        click("Annuler");
        for (const char* box : {"Combo1", "Text1", "Text2", "Combo2", "Text3", "Text4", "Text5",
                                "Text6", "Text7", "Text8"}) {
            QVERIFY2(text(box).isEmpty(), box);
        }
        QCOMPARE(text("TxtRisqueLim"), QStringLiteral("250"));
        QVERIFY(window().isVisible());
        QCOMPARE(fileBytes(), kMartinLine);
        QCOMPARE(current(&PractitionerSettings::Nom), QStringLiteral(""));
    }

    void quitterAndCloseBoxLoseTheEdits() {
        openWindow();
        typeInto("Text1", QStringLiteral("DUPONT"));
        click("Quitte");
        expectUnloaded();
        QCOMPARE(fileBytes(), kMartinLine);

        openWindow();
        QCOMPARE(text("Text1"), QStringLiteral("MARTIN"));
        typeInto("Text1", QStringLiteral("DUPONT"));
        window().close();
        expectUnloaded();
        QCOMPARE(fileBytes(), kMartinLine);
    }

    void openingAgainDoesNotReread() {
        openWindow();
        ui::SettingsWindow* first = window_;
        typeInto("Text1", QStringLiteral("DUPONT"));
        writeFile(kDurandLine);
        openWindow();
        QCOMPARE(window_.data(), first);
        QCOMPARE(text("Text1"), QStringLiteral("DUPONT"));
    }

    // The letter's record loaded hidden has no window, then shows unread.
    void hiddenRecordHasNoWindowAndShowsWithoutReread() {
        QCOMPARE(current(&PractitionerSettings::Nom), QStringLiteral("MARTIN"));
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            QVERIFY(widget->objectName() != QStringLiteral("Form5"));
        }
        writeFile(kDurandLine);
        openWindow();
        QCOMPARE(text("Text1"), QStringLiteral("MARTIN"));
        QCOMPARE(text("TxtRisqueLim"), QStringLiteral("250"));
    }

    void letterSeesUnsavedEdits() {
        openWindow();
        typeInto("TxtRisqueLim", QStringLiteral("300"));
        typeInto("Text6", QStringLiteral("Nîmes"));
        typeInto("Combo1", QStringLiteral("Pr"));
        QCOMPARE(current(&PractitionerSettings::RisqueLim), QStringLiteral("300"));
        QCOMPARE(current(&PractitionerSettings::Ville), QStringLiteral("Nîmes"));
        QCOMPARE(current(&PractitionerSettings::Civilite), QStringLiteral("Pr"));
        QCOMPARE(session_->state(), SettingsSession::State::LoadedShown);
    }

    void enregistrerSavesThenUnloads() {
        openWindow();
        typeInto("Text1", QStringLiteral("DUPONT"));
        typeInto("Combo2", QStringLiteral("Échographiste"));
        click("Enregistre");
        expectUnloaded();
        QCOMPARE(fileBytes(), QByteArray("\"Dr\",\"DUPONT\",\"Jean\",\"\xC9"
                                         "chographiste\",\"\",\"\",\"\",\"Lyon\",\"\",\"\","
                                         "\"250\"\r\n"));
        openWindow();
        QCOMPARE(text("Combo2"), QStringLiteral("Échographiste"));
    }

    // A box cuts its text at 32767 characters unless told otherwise; a long
    // field from the file must come back whole at the next save.
    void longFieldSurvivesASave() {
        const QByteArray longName(40000, 'n');
        writeFile("\"Dr\",\"" + longName +
                  "\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"200\"\r\n");
        openWindow();
        QCOMPARE(text("Text1").size(), 40000);
        click("Enregistre");
        expectUnloaded();
        QVERIFY(fileBytes().contains(longName));
    }

    void refusedQuoteKeepsTheWindowAndItsEdits() {
        openWindow();
        typeInto("Text1", QStringLiteral("Le \"Doc\""));
        click("Enregistre");
        expectedBoxes_ = 1;
        QCOMPARE(guard_->texts().size(), 1);
        QVERIFY2(guard_->texts().first().contains(QStringLiteral("« NOM »")),
                 qPrintable(guard_->texts().first()));
        QCOMPARE(guard_->titles().first(), QStringLiteral("Orvane"));
        QCOMPARE(guard_->icons().first(), QMessageBox::NoIcon);
        QCOMPARE(guard_->buttonCounts().first(), 1);
        QVERIFY(!window_.isNull());
        QVERIFY(window().isVisible());
        QCOMPARE(text("Text1"), QStringLiteral("Le \"Doc\""));
        QCOMPARE(session_->state(), SettingsSession::State::LoadedShown);
        QCOMPARE(fileBytes(), kMartinLine);
    }

    // A file read only in part: one box over the window as it opens, naming
    // the file, none when the window is brought back; the save keeps the
    // original's bytes beside it, and the saved file opens without a box.
    void partlyReadFileIsToldOnceAndKeptBySaving() {
        const QByteArray broken = "\"Dr\",\"MARTIN\",\"Jean\"\r\n";
        writeFile(broken);
        openWindow();
        expectedBoxes_ = 1;
        QCOMPARE(guard_->texts().size(), 1);
        const QString message = guard_->texts().first();
        QVERIFY2(message.startsWith(QStringLiteral("Le fichier d'options « ") + optionsPath() +
                                    QStringLiteral(" » n'a pu être lu qu'en partie : une ligne a "
                                                   "moins de onze champs.")),
                 qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral(" sera d'abord copié tel quel dans « ") +
                                  optionsPath() + QStringLiteral(".orig ».")),
                 qPrintable(message));
        QCOMPARE(guard_->titles().first(), QStringLiteral("Orvane"));
        QCOMPARE(text("Text2"), QStringLiteral("Jean"));
        QCOMPARE(text("TxtRisqueLim"), QStringLiteral("200"));

        openWindow();
        QCOMPARE(guard_->texts().size(), 1);

        click("Enregistre");
        expectUnloaded();
        QFile copy(optionsPath() + QStringLiteral(".orig"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), broken);
        QCOMPARE(fileBytes(),
                 QByteArray(
                     "\"Dr\",\"MARTIN\",\"Jean\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"200\"\r\n"));
        openWindow();
        QCOMPARE(guard_->texts().size(), 1);
    }

    // Root ignores folder permissions, so the failure is a folder that has
    // gone: the message names the file and the reason, the edits stay.
    void writeFailureKeepsTheWindowAndItsEdits() {
        const QString gone = folder_->filePath(QStringLiteral("gone"));
        useFolder(gone);
        openWindow();
        typeInto("Text1", QStringLiteral("DUPONT"));
        click("Enregistre");
        expectedBoxes_ = 1;
        QCOMPARE(guard_->texts().size(), 1);
        const QString message = guard_->texts().first();
        QVERIFY2(message.contains(QDir(gone).filePath(QStringLiteral("options.txt"))),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("le dossier n'existe pas")), qPrintable(message));
        QVERIFY(!window_.isNull());
        QVERIFY(window().isVisible());
        QCOMPARE(text("Text1"), QStringLiteral("DUPONT"));
        QCOMPARE(current(&PractitionerSettings::Nom), QStringLiteral("DUPONT"));
    }
};

}  // namespace orvane::testing

QTEST_MAIN(orvane::testing::SettingsWindowTest)
#include "test_settings_window.moc"
