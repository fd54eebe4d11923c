#include "ui/message_box.h"

#include <QMessageBox>

#include "texts/captions.h"

namespace orvane::ui {

void showMessageBox(QWidget* parent, const QString& text) {
    const auto title = QString::fromUtf8(texts::kApplicationTitle.data(),
                                         static_cast<qsizetype>(texts::kApplicationTitle.size()));
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace orvane::ui
