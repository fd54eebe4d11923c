#pragma once

// What a user sees of a window's layout, whatever code placed the controls:
// controls that cover one another or stick out of their frame, and captions
// too long for their control. Each check returns one line per fault, empty
// when there is none, so that a failing test lists every fault at once.
// Geometry is compared in logical pixels, the same at any scale; captions
// are drawn at the screen's pixel density, where the letters' widths change.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace orvane::testing {

// Two controls placed one over the other on purpose, by object name.
struct IntendedOverlap {
    const char* lower;
    const char* upper;
    const char* why;
};

// A caption known not to fit its control, by object name and caption.
struct KnownCut {
    const char* control;
    const char* caption;
    const char* why;
};

namespace layout {

inline QString nameOf(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

inline QString describe(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Controls hold their own parts (a list's viewport, a combo's editor):
// only windows, frames and plain panels hold controls a user tells apart.
inline bool holdsControls(const QWidget& widget) {
    return widget.isWindow() || qobject_cast<const QGroupBox*>(&widget) != nullptr ||
           widget.metaObject() == &QWidget::staticMetaObject;
}

// The visible controls directly inside `container`.
inline std::vector<const QWidget*> shownControls(const QWidget& container) {
    std::vector<const QWidget*> controls;
    for (const QObject* child : container.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget == nullptr || widget->isWindow() || !widget->isVisible()) continue;
        if (widget->objectName().startsWith(QLatin1String("qt_"))) continue;
        controls.push_back(widget);
    }
    return controls;
}

// Every visible container of the window, the window first.
inline std::vector<const QWidget*> containers(const QWidget& window) {
    std::vector<const QWidget*> found{&window};
    for (std::size_t i = 0; i < found.size(); ++i) {
        for (const QWidget* control : shownControls(*found[i]))
            if (holdsControls(*control)) found.push_back(control);
    }
    return found;
}

// Flags for QPainter::drawText as a control passes them.
inline int drawFlags(Qt::Alignment align, Qt::TextFlag more = {}) {
    return static_cast<int>(align) | static_cast<int>(more);
}

// Where a label lays out its plain text: inside its frame and margin, and
// past its indent on the side it is aligned to.
inline QRect layoutRect(const QLabel& label) {
    QRect rect = label.contentsRect();
    const int margin = label.margin();
    rect.adjust(margin, margin, -margin, -margin);
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = label.alignment();
        if (align & Qt::AlignLeft) rect.setLeft(rect.left() + indent);
        if (align & Qt::AlignRight) rect.setRight(rect.right() - indent);
        if (align & Qt::AlignTop) rect.setTop(rect.top() + indent);
        if (align & Qt::AlignBottom) rect.setBottom(rect.bottom() - indent);
    }
    return rect;
}

inline int labelFlags(const QLabel& label) {
    return drawFlags(label.alignment(), label.wordWrap() ? Qt::TextWordWrap : Qt::TextFlag{});
}

// Where `text` leaves ink when drawn with `flags` in `room` and nothing
// cuts it, at the control's pixel density; empty for a text with no ink.
// The ink rather than the line box, so that a caption may use the blank
// part of its line (the room kept for descenders) as the eye allows.
inline QRect inkOf(const QWidget& control, const QRect& room, int flags, const QString& text) {
    constexpr int kSpill = 100;  // room around for the ink that runs over
    const qreal ratio = control.devicePixelRatioF();
    const QRect canvas = room.adjusted(-kSpill, -kSpill, kSpill, kSpill);
    QImage image(canvas.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(control.font());
        painter.setPen(Qt::black);
        // Controls clip their captions to the room; here nothing is clipped,
        // so the ink shows where the caption would go.
        painter.drawText(room.translated(-canvas.topLeft()), flags | Qt::TextDontClip, text);
    }
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Only pixels at least half covered: a letter whose faint edge
            // is cut still reads whole.
            if (qAlpha(line[x]) < 128) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    const auto logical = [ratio](int device) { return static_cast<int>(device / ratio); };
    return QRect(QPoint(logical(left), logical(top)), QPoint(logical(right), logical(bottom)))
        .translated(canvas.topLeft());
}

// What covers the parent's pixels: a label with neither frame nor
// background shows only its text, the rest of it is the parent seen through.
inline QRect footprint(const QWidget& widget) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (label == nullptr || label->frameShape() != QFrame::NoFrame || label->autoFillBackground())
        return widget.geometry();
    const QRect ink = inkOf(*label, layoutRect(*label), labelFlags(*label), label->text());
    return ink.translated(widget.pos()) & widget.geometry();
}

inline bool intended(const QWidget& a, const QWidget& b,
                     const std::vector<IntendedOverlap>& overlaps) {
    return std::any_of(overlaps.begin(), overlaps.end(), [&](const IntendedOverlap& overlap) {
        const QString lower = QString::fromLatin1(overlap.lower);
        const QString upper = QString::fromLatin1(overlap.upper);
        return (a.objectName() == lower && b.objectName() == upper) ||
               (a.objectName() == upper && b.objectName() == lower);
    });
}

// One caption that does not fit: which control, which caption, and how.
struct Cut {
    QString control;
    QString caption;
    QString how;
};

// The caption fits when all its ink lies where the control shows it.
inline std::vector<Cut> inkCut(const QWidget& control, const QString& caption, const QRect& room,
                               int flags, const QRect& shown) {
    if (caption.isEmpty()) return {};
    const QRect ink = inkOf(control, room, flags, caption);
    if (ink.isNull() || shown.contains(ink)) return {};
    return {
        {nameOf(control), caption,
         QStringLiteral("drawn over %1, shown only in %2").arg(describe(ink), describe(shown))}};
}

inline std::vector<Cut> widthCut(const QWidget& control, const QString& caption, int needed,
                                 int room) {
    if (needed <= room) return {};
    return {{nameOf(control), caption,
             QStringLiteral("needs %1 pixels, has %2").arg(needed).arg(room)}};
}

// The frame's lines cut what runs over them.
inline std::vector<Cut> labelCuts(const QLabel& label) {
    return inkCut(label, label.text(), layoutRect(label), labelFlags(label), label.contentsRect());
}

// A push button or a check box draws its caption in the style's contents
// rectangle, beside the icon or the box; "&" marks the access key.
inline std::vector<Cut> buttonCuts(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const bool check = qobject_cast<const QCheckBox*>(&button) != nullptr;
    QRect room = button.style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, &button);
    if (!check && !button.icon().isNull())
        room.setLeft(room.left() + button.iconSize().width() + 4);
    const Qt::Alignment align = check ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    return inkCut(button, button.text(), room, drawFlags(align, Qt::TextShowMnemonic), room);
}

// A tool button with its caption under the icon centres the caption in
// what the icon leaves, inside the button's bevel.
inline std::vector<Cut> toolButtonCuts(const QToolButton& button) {
    QStyleOption option;
    option.initFrom(&button);
    const int bevel = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    const QRect inside = button.rect().adjusted(bevel, bevel, -bevel, -bevel);
    QRect room = inside;
    if (button.toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
        room.setTop(room.top() + button.iconSize().height() + 3);
    return inkCut(button, button.text(), room, drawFlags(Qt::AlignCenter, Qt::TextShowMnemonic),
                  inside);
}

// A frame's caption sits on its top line and must end inside the frame.
inline std::vector<Cut> frameCuts(const QGroupBox& frame) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = frame.alignment();
    const QRect room = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                     QStyle::SC_GroupBoxLabel, &frame);
    return inkCut(frame, frame.title(), room,
                  drawFlags(Qt::AlignLeft | Qt::AlignVCenter, Qt::TextShowMnemonic), frame.rect());
}

// The text in a box shows whole, without scrolling: QLineEdit keeps two
// pixels free on each side of its text and scrolls it once it needs more.
inline std::vector<Cut> textBoxCuts(const QLineEdit& box) {
    if (box.text().isEmpty()) return {};
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box) - box.textMargins();
    return widthCut(box, box.text(), box.fontMetrics().horizontalAdvance(box.text()) + 1,
                    contents.width() - 4);
}

// The item's options as the list's delegate sees them.
class ItemOptions : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::initStyleOption;
};

// A list draws each item across its viewport: text that runs past the
// viewport's edge is cut short with "…".
inline std::vector<Cut> listCuts(const QListWidget& list) {
    std::vector<Cut> cuts;
    const ItemOptions options;
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    for (int row = 0; row < list.count(); ++row) {
        QStyleOptionViewItem option;
        option.initFrom(list.viewport());
        option.rect = list.visualItemRect(list.item(row));
        option.rect.setWidth(list.viewport()->width());
        option.font = list.font();
        option.fontMetrics = list.fontMetrics();
        options.initStyleOption(&option, list.model()->index(row, 0));
        const QRect text =
            list.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &list);
        const std::vector<Cut> cut =
            widthCut(list, option.text, option.fontMetrics.horizontalAdvance(option.text),
                     list.viewport()->width() - text.left() - 2 * margin);
        cuts.insert(cuts.end(), cut.begin(), cut.end());
    }
    return cuts;
}

inline std::vector<Cut> captionCuts(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return labelCuts(*label);
    if (const auto* tool = qobject_cast<const QToolButton*>(&control)) return toolButtonCuts(*tool);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return buttonCuts(*button);
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) return frameCuts(*frame);
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) return textBoxCuts(*box);
    if (const auto* list = qobject_cast<const QListWidget*>(&control)) return listCuts(*list);
    return {};
}

inline bool known(const Cut& cut, const std::vector<KnownCut>& knownCuts) {
    return std::any_of(knownCuts.begin(), knownCuts.end(), [&cut](const KnownCut& known) {
        return cut.control == QString::fromLatin1(known.control) &&
               cut.caption == QString::fromUtf8(known.caption);
    });
}

}  // namespace layout

// Visible controls side by side in one container that cover each other,
// and controls that stick out of their container. Controls designed to
// abut may share their edge pixel once the design's units are rounded to
// pixels: a shared edge hides nothing, so an overlap counts from two pixels
// each way.
inline QStringList overlappingControls(const QWidget& window,
                                       const std::vector<IntendedOverlap>& intended = {}) {
    using layout::describe;
    using layout::nameOf;
    QStringList faults;
    for (const QWidget* container : layout::containers(window)) {
        const std::vector<const QWidget*> controls = layout::shownControls(*container);
        for (const QWidget* control : controls) {
            if (container->isWindow() || container->rect().contains(control->geometry())) continue;
            faults << QStringLiteral("%1 %2 sticks out of %3 %4")
                          .arg(nameOf(*control), describe(control->geometry()), nameOf(*container),
                               describe(container->rect()));
        }
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const QRect shared =
                    layout::footprint(*controls[i]) & layout::footprint(*controls[j]);
                if (shared.width() < 2 || shared.height() < 2) continue;
                if (layout::intended(*controls[i], *controls[j], intended)) continue;
                faults << QStringLiteral("%1 and %2 cover each other over %3")
                              .arg(nameOf(*controls[i]), nameOf(*controls[j]), describe(shared));
            }
        }
    }
    return faults;
}

// Visible captions that do not fit their control, but for those listed as
// known: labels (over their lines when they wrap), buttons, check boxes,
// frame titles, list items and the text of boxes.
inline QStringList captionsThatDoNotFit(const QWidget& window,
                                        const std::vector<KnownCut>& knownCuts = {}) {
    std::vector<const QWidget*> controls;
    for (const QWidget* container : layout::containers(window)) {
        if (container != &window) controls.push_back(container);
        for (const QWidget* control : layout::shownControls(*container))
            if (!layout::holdsControls(*control)) controls.push_back(control);
    }
    QStringList faults;
    for (const QWidget* control : controls) {
        for (const layout::Cut& cut : layout::captionCuts(*control)) {
            if (layout::known(cut, knownCuts)) continue;
            faults << QStringLiteral("%1: \"%2\" %3").arg(cut.control, cut.caption, cut.how);
        }
    }
    return faults;
}

}  // namespace orvane::testing
