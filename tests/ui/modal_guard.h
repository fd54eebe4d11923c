#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace orvane::testing {

// Closes every modal box that opens while a test runs and keeps its text,
// so that a test expecting none fails instead of hanging on exec().
class ModalGuard {
public:
    ModalGuard() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                texts_.append(box->text());
                titles_.append(box->windowTitle());
                icons_.append(box->icon());
                buttonCounts_.append(static_cast<int>(box->buttons().size()));
            }
            modal->close();
        });
        timer_.start();
    }

    const QStringList& texts() const { return texts_; }
    const QStringList& titles() const { return titles_; }
    const QList<QMessageBox::Icon>& icons() const { return icons_; }
    const QList<int>& buttonCounts() const { return buttonCounts_; }

private:
    QTimer timer_;
    QStringList texts_;
    QStringList titles_;
    QList<QMessageBox::Icon> icons_;
    QList<int> buttonCounts_;
};

}  // namespace orvane::testing
