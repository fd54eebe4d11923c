#include "ui/widget_style.h"

#include <QPalette>
#include <QWidget>

namespace orvane::ui {

QFont windowFont(double pointSize, bool bold, bool italic) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QColor toQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

void setColours(QWidget* widget, Rgb back, Rgb fore) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(back));
    palette.setColor(QPalette::WindowText, toQColor(fore));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace orvane::ui
