#include "ui/widget_style.h"

#include <QPalette>
#include <QWidget>

namespace orvane::ui {

QFont toQFont(const layout::Font& font) {
    QFont qtFont(toQString(font.family));
    qtFont.setStyleHint(QFont::SansSerif);
    qtFont.setPointSizeF(font.points);
    qtFont.setBold(font.bold);
    qtFont.setItalic(font.italic);
    return qtFont;
}

Qt::Alignment toQt(layout::Align align) {
    switch (align) {
        case layout::Align::TopCentre:
            return Qt::AlignHCenter | Qt::AlignTop;
        case layout::Align::Centre:
            return Qt::AlignCenter;
        case layout::Align::MiddleLeft:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case layout::Align::TopLeft:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QFont windowFont(double pointSize, bool bold, bool italic) {
    return toQFont({layout::kWindowFontFamily, pointSize, bold, italic});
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
