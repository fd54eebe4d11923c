#pragma once

// Answers the modal dialogs of the print command as the practitioner would:
// the name prompt, the platform's printer dialog and the message box. A
// timer answers each one and records which opened, so that a dialog that
// should not open fails the test instead of hanging it.

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace orvane::testing {

class DialogScript {
public:
    QString name = "DUPONT Marie";  // typed into the prompt
    bool nameAccepted = true;
    QString pdf;    // chosen in the printer dialog, as a PDF file
    QString queue;  // or, when set, the print-service queue chosen there
    bool printAccepted = true;
    bool questionAnsweredYes = true;  // « Oui », else « Annuler »

    QStringList opened;  // "question", "prompt", "printer", "message", in order
    QString promptTitle, promptLabel, promptDefault;
    QString messageTitle, messageText;
    QString questionText;
    QStringList questionButtons;

    DialogScript() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == answered_) return;
        answered_ = modal;
        if (auto* prompt = qobject_cast<QInputDialog*>(modal)) {
            opened << "prompt";
            promptTitle = prompt->windowTitle();
            promptLabel = prompt->labelText();
            promptDefault = prompt->textValue();
            prompt->setTextValue(name);
            nameAccepted ? prompt->accept() : prompt->reject();
        } else if (auto* printer = qobject_cast<QPrintDialog*>(modal)) {
            opened << "printer";
            // Where printers exist, "Print to File (PDF)" is the last choice.
            if (auto* printers = printer->findChild<QComboBox*>("printers")) {
                printers->setCurrentIndex(queue.isEmpty() ? printers->count() - 1
                                                          : printers->findText(queue));
            }
            if (queue.isEmpty()) {
                if (auto* file = printer->findChild<QLineEdit*>("filename")) file->setText(pdf);
            }
            printAccepted ? printer->accept() : printer->reject();
        } else if (auto* question = qobject_cast<QMessageBox*>(modal);
                   question != nullptr && question->buttons().size() > 1) {
            opened << "question";
            questionText = question->text();
            for (QAbstractButton* button : question->buttons()) questionButtons << button->text();
            question->button(questionAnsweredYes ? QMessageBox::Yes : QMessageBox::Cancel)->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            opened << "message";
            messageTitle = box->windowTitle();
            messageText = box->text();
            box->accept();
        } else {
            opened << "unexpected";
            modal->close();
        }
    }

    QTimer timer_;
    QWidget* answered_ = nullptr;
};

}  // namespace orvane::testing
