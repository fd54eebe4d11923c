// orvane: the calculator window. The program reads no argument and no
// environment setting of its own; its only configuration is options.txt.

#include <QApplication>
#include <memory>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/calculator_window.h"
#include "settings/settings_session.h"
#include "ui/qt_locale.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));

    // Qt's own dialogs and standard buttons speak French like the program.
    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtFrench);
    }

    auto settings = std::make_shared<orvane::SettingsSession>(
        orvane::OptionsLocation::forProgramFolder(
            QCoreApplication::applicationDirPath().toStdString()));
    auto* window = new orvane::ui::CalculatorWindow(orvane::ui::localeFrom(QLocale::system()),
                                                    orvane::ui::systemToday(), settings);
    window->show();
    return QApplication::exec();
}
