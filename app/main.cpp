// orvane: the calculator window. The program reads no argument of its own;
// its only configuration is options.txt, which a system install keeps in the
// user's configuration folder ($XDG_CONFIG_HOME/orvane).

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <filesystem>
#include <memory>

#include "app/program_windows.h"
#include "app/startup.h"
#include "files/utf8_path.h"
#include "orvane/build_info.h"
#include "settings/program_place.h"
#include "settings/settings_session.h"
#include "texts/startup_texts.h"
#include "ui/calculator_window.h"
#include "ui/qt_locale.h"
#include "ui/widget_style.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setApplicationVersion(orvane::ui::toQString(orvane::build::kVersion));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/orvane.svg")));
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("orvane"));

    // Qt's own dialogs and standard buttons speak French like the program.
    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtFrench);
    }

    const orvane::Locale locale = orvane::ui::localeFrom(QLocale::system());
    const orvane::TodayFunction today = orvane::ui::systemToday();
    // Qt gives names as UTF-8 text; utf8_path.h makes them paths the system
    // takes (wide names with accents on Windows).
    const std::filesystem::path programFolder =
        orvane::pathFromUtf8(QCoreApplication::applicationDirPath().toStdString());
    // Shared with the settings window, which may stay open after the
    // calculator has closed.
    const auto settings = std::make_shared<orvane::SettingsSession>(
        orvane::OptionsLocation::forProgramFolder(programFolder));
    // The help: beside the program, else in the install's data folder.
    const std::filesystem::path dataFolders[] = {programFolder / orvane::build::kDataDirFromBinDir,
                                                 orvane::build::kInstallDataDir};
    const std::filesystem::path helpFile =
        orvane::helpFileLocation(orvane::programPlace(programFolder, orvane::build::kInstallBinDir),
                                 programFolder, dataFolders, orvane::texts::kHelpFileName);

    // Declared before the start-up so that it outlives every window.
    orvane::app::ProgramWindows windows(orvane::app::buildVersion(),
                                        QString::fromStdString(orvane::utf8FromPath(helpFile)));
    orvane::app::Startup startup(
        [&windows, locale, today, settings]() -> QWidget* {
            auto* window = new orvane::ui::CalculatorWindow(locale, today, settings);
            windows.connectMenus(*window);
            return window;
        },
        today);
    startup.start();
    return QApplication::exec();
}
