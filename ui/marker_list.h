#pragma once

#include <QListWidget>

namespace orvane::ui {

// List1, the check list of markers. A click on an item shows its
// explanation; so does moving the current item with the keyboard, as in a
// classic list. The focus alone must change nothing, yet Qt makes the first
// item current when the list takes the focus, so the window listens to
// movedByKey and itemClicked, never to currentRowChanged.
class MarkerList : public QListWidget {
    Q_OBJECT

public:
    explicit MarkerList(QWidget* parent = nullptr) : QListWidget(parent) {}

signals:
    // The user moved the current item to `row` with a key.
    void movedByKey(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace orvane::ui
