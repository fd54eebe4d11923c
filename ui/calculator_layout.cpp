// The calculator window built from its layout table: one widget a row,
// placed as designed in twips, with the row's font and colours.

#include "layout/calculator_layout.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSvgWidget>
#include <QToolButton>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "layout/accessible_names.h"
#include "texts/captions.h"
#include "texts/marker_texts.h"
#include "ui/accessible_label.h"
#include "ui/calculator_window.h"
#include "ui/focus_scroll_bar.h"
#include "ui/frame_box.h"
#include "ui/marker_list.h"
#include "ui/widget_style.h"

namespace orvane::ui {

namespace {

using layout::ControlKind;
using layout::ControlRow;

QString resource(std::string_view path) { return QStringLiteral(":/") + toQString(path); }

// The control's name, place and font come first, as its kind's settings
// may depend on them.
template <typename Widget>
Widget* placed(Widget* widget, const ControlRow& row) {
    widget->setObjectName(toQString(layout::controlName(row)));
    widget->setGeometry(toQRect(row.place));
    if (row.font) widget->setFont(toQFont(*row.font));
    return widget;
}

// A label shows its text as it is, never read as markup: a name typed in
// the settings could otherwise change how the window looks. A label whose
// row gives it a role tells a screen reader more than its caption.
QLabel* makeLabel(const ControlRow& row, QWidget* parent) {
    QLabel* label = nullptr;
    switch (row.role) {
        case layout::AccessibleRole::None:
            label = new QLabel(parent);
            break;
        case layout::AccessibleRole::StaticText:
            label = new AccessibleLabel(parent, QAccessible::StaticText);
            break;
        case layout::AccessibleRole::Notification:
            label = new AccessibleLabel(parent, QAccessible::Notification);
            break;
    }
    placed(label, row);
    label->setAlignment(toQt(row.align));
    label->setTextFormat(Qt::PlainText);
    if (row.wordWrap) label->setWordWrap(true);
    if (row.border == layout::Border::Single) label->setFrameStyle(QFrame::Box | QFrame::Plain);
    if (row.indent) label->setIndent(fromTwips(*row.indent));
    if (!row.text.empty()) label->setText(toQString(row.text));
    return label;
}

QLineEdit* makeTextBox(const ControlRow& row, QWidget* parent) {
    auto* box = placed(new QLineEdit(parent), row);
    box->setAlignment(toQt(row.align));
    if (row.border == layout::Border::None) box->setFrame(false);
    return box;
}

QScrollBar* makeScrollBar(const ControlRow& row, QWidget* parent, const ScrollBarState& state) {
    auto* bar = placed(new FocusScrollBar(Qt::Horizontal, parent), row);
    bar->setRange(state.minimum, state.maximum);
    bar->setValue(state.value);
    // A click in the track moves it as little as an arrow does.
    bar->setSingleStep(state.step);
    bar->setPageStep(state.step);
    bar->setKeyboardPageStep(state.keyboardPage);
    // The box is written when the thumb is released, not while it is dragged.
    bar->setTracking(false);
    return bar;
}

QGroupBox* makeFrame(const ControlRow& row, QWidget* parent) {
    auto* frame = placed(new FrameBox(parent), row);
    if (row.fore) frame->setTitleColour(toQColor(*row.fore));
    return frame;
}

QToolButton* makeButton(const ControlRow& row, QWidget* parent) {
    auto* button = placed(new QToolButton(parent), row);
    button->setIcon(QIcon(resource(row.image)));
    const int icon = fromTwips(layout::kButtonIconTwips);
    button->setIconSize(QSize(icon, icon));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

MarkerList* makeMarkerList(const ControlRow& row, QWidget* parent) {
    auto* list = placed(new MarkerList(parent), row);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // LISTE_SIGNES_ECHO: the eight markers, each at its position, unchecked.
    for (const texts::MarkerTexts& marker : texts::kMarkerTexts) {
        auto* item = new QListWidgetItem(toQString(marker.listText), list);
        // Two names are wider than the list: the whole name shows on hover.
        item->setToolTip(item->text());
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    return list;
}

// A frame's colour is its caption's; another control's, its text's, and
// with a background it paints its whole rectangle.
void paint(QWidget* control, const ControlRow& row) {
    if (row.kind == ControlKind::Frame || (!row.fore && !row.back)) return;
    QPalette palette = control->palette();
    if (row.back) palette.setColor(QPalette::Window, toQColor(*row.back));
    if (row.fore) palette.setColor(QPalette::WindowText, toQColor(*row.fore));
    control->setPalette(palette);
    if (row.back) control->setAutoFillBackground(true);
}

// The name of a control that takes a caption at load: the table of the
// captions names it.
std::string_view nameOf(texts::CalculatorCaption control) {
    return texts::calculatorControlName(control);
}

}  // namespace

void CalculatorWindow::buildLayout() {
    const layout::WindowLayout& window = layout::calculatorWindow();
    setObjectName(toQString(nameOf(window.title)));
    setWindowIcon(QIcon(resource(window.icon)));
    setFont(toQFont(window.font));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(window.back));
    palette.setColor(QPalette::Button, toQColor(window.back));
    setPalette(palette);

    auto* client = new QWidget(this);
    client->setObjectName(toQString(window.clientName));
    client->setFixedSize(fromTwips(window.clientWidth), fromTwips(window.clientHeight));
    setCentralWidget(client);

    const std::span<const ControlRow> rows = layout::calculatorControls();
    controls_.reserve(rows.size());
    for (const ControlRow& row : rows) {
        // A parent comes before its children in the table.
        QWidget* parent =
            std::holds_alternative<layout::ClientArea>(row.parent) ? client : control(row.parent);
        QWidget* made = makeControl(row, parent);
        controls_.push_back(made);
        keep(row, made);
    }
    buildMenus();
    // The window keeps its designed size: the client area below the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* CalculatorWindow::makeControl(const ControlRow& row, QWidget* parent) {
    QWidget* made = nullptr;
    switch (row.kind) {
        case ControlKind::Frame:
            made = makeFrame(row, parent);
            break;
        case ControlKind::Label:
            made = makeLabel(row, parent);
            break;
        case ControlKind::TextBox:
            made = makeTextBox(row, parent);
            break;
        case ControlKind::ScrollBar:
            made = makeScrollBar(row, parent, form_.scrollBar(std::get<ScrollBarId>(row.id)));
            break;
        case ControlKind::CheckBox:
            made = placed(new QCheckBox(parent), row);
            break;
        case ControlKind::CheckList:
            made = makeMarkerList(row, parent);
            break;
        case ControlKind::Button:
            made = makeButton(row, parent);
            break;
        case ControlKind::Picture:
            made = placed(new QSvgWidget(resource(row.image), parent), row);
            break;
    }
    paint(made, row);
    return made;
}

void CalculatorWindow::keep(const ControlRow& row, QWidget* made) {
    if (const auto* box = std::get_if<TextBoxId>(&row.id)) {
        textBoxes_[slot(*box)] = qobject_cast<QLineEdit*>(made);
    } else if (const auto* label = std::get_if<LabelId>(&row.id)) {
        labels_[slot(*label)] = qobject_cast<QLabel*>(made);
        // The frame around a result label tells the age of its risk.
        if (isResultLabel(*label)) resultFrames_[slot(*label)] = std::get<FrameId>(row.parent);
    } else if (const auto* frame = std::get_if<FrameId>(&row.id)) {
        frames_[slot(*frame)] = qobject_cast<QGroupBox*>(made);
    } else if (const auto* picture = std::get_if<PictureId>(&row.id)) {
        pictures_[slot(*picture)] = made;
    } else if (const auto* bar = std::get_if<ScrollBarId>(&row.id)) {
        scrollBars_[slot(*bar)] = qobject_cast<QScrollBar*>(made);
    } else if (const auto* own = std::get_if<layout::WindowControl>(&row.id)) {
        using W = layout::WindowControl;
        switch (*own) {
            case W::HistoryBox:
                historyBox_ = qobject_cast<QCheckBox*>(made);
                break;
            case W::MarkerList:
                markerList_ = qobject_cast<MarkerList*>(made);
                break;
            case W::CalculateButton:
                calculateButton_ = qobject_cast<QToolButton*>(made);
                break;
            case W::NewPatientButton:
                newPatientButton_ = qobject_cast<QToolButton*>(made);
                break;
            case W::QuitButton:
                quitButton_ = qobject_cast<QToolButton*>(made);
                break;
            case W::ProgramIcon:
                programIcon_ = made;
                break;
            case W::OutdatedNote:
                outdatedNote_ = qobject_cast<QLabel*>(made);
                break;
            default:
                break;  // drawn, never read or written again
        }
    }
}

QWidget* CalculatorWindow::control(const layout::ControlId& id) const {
    return controls_.at(layout::rowIndex(id));
}

void CalculatorWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setFont(toQFont(layout::calculatorWindow().font));
    const layout::SubMenuRow& files = layout::caseFileMenu();
    QMenu* filesMenu = bar->addMenu(toQString(files.caption));
    filesMenu->setObjectName(toQString(files.name));
    for (const layout::MenuCommandRow& row : files.commands) {
        QAction* action = filesMenu->addAction(toQString(row.caption));
        if (!row.shortcut.empty()) action->setShortcut(QKeySequence(toQString(row.shortcut)));
        switch (row.command) {
            case layout::CaseFileCommand::Save:
                saveCase_ = action;
                break;
            case layout::CaseFileCommand::Open:
                openCase_ = action;
                break;
            case layout::CaseFileCommand::AwaitingSerum:
                awaitingSerum_ = action;
                break;
            case layout::CaseFileCommand::Audit:
                audit_ = action;
                break;
        }
    }
    using C = texts::CalculatorCaption;
    for (const C item : layout::calculatorMenu()) {
        QAction* action = bar->addAction(QString());
        action->setObjectName(toQString(nameOf(item)));
        switch (item) {
            case C::PrintMenu:
                imprimer_ = action;
                break;
            case C::OptionsMenu:
                options_ = action;
                break;
            case C::HelpMenu:
                aide_ = action;
                break;
            case C::AboutMenu:
                apropos_ = action;
                break;
            default:
                break;
        }
    }
}

void CalculatorWindow::setFocusOrder() {
    // The bars take the focus first: Qt ignores a tab order that names a
    // widget which cannot take it.
    for (QScrollBar* scrollBar : scrollBars_) scrollBar->setFocusPolicy(Qt::StrongFocus);
    const std::span<const layout::ControlId> order = layout::calculatorTabOrder();
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        setTabOrder(control(order[i]), control(order[i + 1]));
    }
}

void CalculatorWindow::nameControls() {
    // The boxes' own labels are separate widgets, and a box inside a frame
    // would otherwise take the frame's caption as its name. A result is
    // named as it is drawn (renderAccessibleResult): its name tells its
    // frame's caption, which the calculation changes.
    const std::span<const ControlRow> rows = layout::calculatorControls();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto* label = std::get_if<LabelId>(&rows[i].id);
        if (label != nullptr && isResultLabel(*label)) continue;
        const std::string name = layout::loadedAccessibleName(rows[i]);
        if (!name.empty()) controls_[i]->setAccessibleName(toQString(name));
    }
}

}  // namespace orvane::ui
