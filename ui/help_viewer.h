#pragma once

// The help viewer behind "&Aide": the program's help document, an HTML file
// beside the executable, shown in a window of its own at a numbered topic.
// The calculator hands it a file and a topic and never hears back; a
// missing or unreadable file is the viewer's business, told in the viewer.

#include <QPointer>
#include <QString>
#include <QTextBrowser>

namespace orvane::ui {

// The anchor of the topic with a given context number ("contexte-70").
QString helpAnchor(int context);

class HelpViewer : public QTextBrowser {
    Q_OBJECT

public:
    HelpViewer();

    // Shows `file` scrolled to the topic `context`, or, when the file cannot
    // be read, a message naming it in place of the document.
    void showTopic(const QString& file, int context);
};

// "&Aide": opens the viewer, or reuses the open one, at the topic and brings
// it to the front. `slot` tracks the single viewer; it empties itself when
// the viewer closes.
HelpViewer* openHelp(QPointer<HelpViewer>& slot, const QString& file, int context);

}  // namespace orvane::ui
