#include "ui/help_viewer.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QUrl>

#include "texts/startup_texts.h"
#include "ui/widget_style.h"

namespace orvane::ui {

QString helpAnchor(int context) { return toQString(texts::helpAnchor(context)); }

HelpViewer::HelpViewer() {
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::Window);
    setWindowTitle(toQString(texts::kHelpTitle));
    setAccessibleName(windowTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icons/orvane.svg")));
    setOpenExternalLinks(true);
    resize(720, 600);
}

void HelpViewer::showTopic(const QString& file, int context) {
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable()) {
        setPlainText(toQString(texts::helpMissingMessage(
            QDir::toNativeSeparators(info.absoluteFilePath()).toStdString())));
        return;
    }
    QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    url.setFragment(helpAnchor(context));
    // The browser only scrolls when asked for the file it already holds; a
    // message may stand in its place, or the file may have changed, so it
    // reads the file again.
    if (source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment)) reload();
    setSource(url);
}

HelpViewer* openHelp(QPointer<HelpViewer>& slot, const QString& file, int context) {
    if (slot.isNull()) slot = new HelpViewer;
    slot->showTopic(file, context);
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

}  // namespace orvane::ui
