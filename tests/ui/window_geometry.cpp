// The calculator window as a user sees it after the worked example and a
// marker checked, written as JSON for the browser page's check that draws
// the same window from the same table: the menu bar's height, the client
// area's place below it, and every control of the table with its rectangle
// in the client area's pixels, whether it shows, and its text. With a file
// name, also saves a picture of the whole window there, menu bar included.
//   window_geometry [WINDOW.png] > window.json
// Runs offscreen (unless told another platform), with Liberation Sans, as
// the tests of the window do.

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <cstdio>

#include "layout/calculator_layout.h"
#include "shown_calculator.h"

namespace orvane::testing {

namespace {

// A caption's "&" marks its access key; "&&" is a plain "&".
QString plainCaption(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        plain.append(caption[i]);
    }
    return plain;
}

QString shownText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) return box->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return plainCaption(frame->title());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return plainCaption(button->text());
    return {};
}

QJsonObject rectangle(const QRect& rect) {
    return {{"x", rect.x()}, {"y", rect.y()}, {"width", rect.width()}, {"height", rect.height()}};
}

QJsonObject described(const ShownCalculator& calc) {
    QMainWindow& window = calc.window();
    QWidget* client = window.centralWidget();
    QJsonArray controls;
    for (const layout::ControlRow& row : layout::calculatorControls()) {
        const std::string name(layout::controlName(row));
        QWidget* widget = calc.find(name.c_str());
        const QRect place(widget->mapTo(client, QPoint(0, 0)), widget->size());
        QJsonObject control = rectangle(place);
        control["name"] = QString::fromStdString(name);
        control["visible"] = widget->isVisibleTo(&window);
        control["text"] = shownText(widget);
        controls.append(control);
    }
    const QMenuBar* bar = window.menuBar();
    return {
        {"menuBar", rectangle(QRect(bar->mapTo(&window, QPoint(0, 0)), bar->size()))},
        {"client", rectangle(QRect(client->mapTo(&window, QPoint(0, 0)), client->size()))},
        {"window", rectangle(QRect(QPoint(0, 0), window.size()))},
        {"font", window.font().family()},
        {"controls", controls},
    };
}

}  // namespace

}  // namespace orvane::testing

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    orvane::testing::ShownCalculator calc;
    if (!calc.ready()) {
        std::fputs("window_geometry: the window was never shown\n", stderr);
        return 1;
    }
    calc.calculateWorkedExample();
    // "Fémur court" clicked, then its box checked, as one click on the box
    // does in the page.
    auto* list = calc.find<QListWidget>("List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    list->item(2)->setCheckState(Qt::Checked);
    QApplication::processEvents();

    if (argc > 1 && !calc.window().grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "window_geometry: cannot write %s\n", argv[1]);
        return 1;
    }
    const QByteArray json =
        QJsonDocument(orvane::testing::described(calc)).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    return 0;
}
