#include "ui/marker_list.h"

namespace orvane::ui {

void MarkerList::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0) emit movedByKey(currentRow());
}

}  // namespace orvane::ui
