#pragma once

#include <QAccessible>
#include <QLabel>

namespace orvane::ui {

// A label that tells a screen reader more than its caption: a name saying
// what it shows ("Risque lié à l'âge, à Terme") and a value saying the
// figure and whether it is high ("1/165, risque élevé"). A sighted user
// reads the frame around the label and sees the colour; neither reaches
// assistive technology from a plain label, which reads only "1/165".
//
// The value is exposed as the accessible value and, because the Linux
// bridge (AT-SPI) carries no text value for a label, as its description
// too. A change is announced as a value change.
//
// A label that tells of a change the practitioner must act on takes the
// role of a notification, which a screen reader announces when it appears.
class AccessibleLabel : public QLabel {
    Q_OBJECT

public:
    explicit AccessibleLabel(QWidget* parent = nullptr,
                             QAccessible::Role role = QAccessible::StaticText);

    QAccessible::Role accessibleRole() const { return role_; }

    QString accessibleValue() const { return value_; }
    void setAccessibleValue(const QString& value);

private:
    QAccessible::Role role_;
    QString value_;
};

}  // namespace orvane::ui
