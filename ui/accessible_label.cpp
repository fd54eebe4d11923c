#include "ui/accessible_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace orvane::ui {

namespace {

class AccessibleLabelInterface : public QAccessibleWidget {
public:
    explicit AccessibleLabelInterface(AccessibleLabel* label)
        : QAccessibleWidget(label, label->accessibleRole()) {}

    QString text(QAccessible::Text kind) const override {
        const auto* label = static_cast<const AccessibleLabel*>(widget());
        switch (kind) {
            case QAccessible::Name:
                return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
            case QAccessible::Value:
                return label->accessibleValue();
            default:
                return QAccessibleWidget::text(kind);
        }
    }
};

QAccessibleInterface* accessibleLabelFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(AccessibleLabel::staticMetaObject.className())) return nullptr;
    return new AccessibleLabelInterface(static_cast<AccessibleLabel*>(object));
}

}  // namespace

AccessibleLabel::AccessibleLabel(QWidget* parent, QAccessible::Role role)
    : QLabel(parent), role_(role) {
    // Qt asks each factory by class name; one factory serves every label.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void AccessibleLabel::setAccessibleValue(const QString& value) {
    if (value == value_) return;
    value_ = value;
    setAccessibleDescription(value);
    QAccessibleValueChangeEvent event(this, value);
    QAccessible::updateAccessibility(&event);
}

}  // namespace orvane::ui
