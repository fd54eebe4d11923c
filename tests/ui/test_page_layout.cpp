// The layouts the browser's page draws from, against the Qt windows drawn
// from the same tables: every control of the table is there under the
// window's object name, and a screen reader hears the same name in both,
// at load and after a calculation, when the results' names tell the age.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "layout/calculator_layout.h"
#include "modal_guard.h"
#include "shown_calculator.h"
#include "ui/settings_window.h"
#include "web/engine/calculator_engine.h"
#include "web/engine/layout_json.h"
#include "web/engine/settings_layout_json.h"

namespace orvane::testing {

namespace {

QJsonObject parsed(const std::string& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("not JSON: %s", qPrintable(error.errorString()));
    return document.object();
}

QString accessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

}  // namespace

class PageLayoutTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownCalculator> calc_;
    std::unique_ptr<ModalGuard> guard_;

private slots:
    void init() {
        guard_ = std::make_unique<ModalGuard>();
        calc_ = std::make_unique<ShownCalculator>();
        QVERIFY(calc_->ready());
    }
    void cleanup() {
        calc_.reset();
        QVERIFY(guard_->texts().isEmpty());
        guard_.reset();
    }

    void everyControlIsThereNamedAsInTheWindow() {
        const QJsonObject layout = parsed(web::layoutJson());
        const QJsonArray controls = layout["controls"].toArray();
        QCOMPARE(controls.size(), qsizetype(layout::calculatorControls().size()));
        QSet<QString> names;
        int named = 0;
        for (const QJsonValue& value : controls) {
            const QJsonObject control = value.toObject();
            const QString name = control["name"].toString();
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
            QWidget* widget = calc_->window().findChild<QWidget*>(name);
            QVERIFY2(widget != nullptr, qPrintable(name));
            const QString parent = control["parent"].toString();
            if (!parent.isEmpty()) QVERIFY2(names.contains(parent), qPrintable(name));
            const QString accessible = control["accessibleName"].toString();
            if (accessible.isEmpty()) continue;
            ++named;
            QCOMPARE(accessible, accessibleName(widget));
        }
        // The boxes, bars, commands, list, history box, the results and the
        // gestational age.
        QCOMPARE(named, 15 + kResultLabelCount + 1);
        for (const QJsonValue& name : layout["tabOrder"].toArray()) {
            QVERIFY2(names.contains(name.toString()), qPrintable(name.toString()));
        }
    }

    // The results' names follow their frames' captions, which the
    // calculation writes: "Risque lié à l'âge, à 12,4 SA".
    void resultNamesAfterACalculationAreTheWindows() {
        calc_->calculateWorkedExample();
        web::CalculatorEngine engine(2026, 12, 13);
        engine.setText(static_cast<int>(TextBoxId::MaternalAge), "38");
        engine.setText(static_cast<int>(TextBoxId::CrownRumpLength), "60");
        engine.setText(static_cast<int>(TextBoxId::NuchalTranslucency), "1,5");
        engine.setText(static_cast<int>(TextBoxId::SerumRisk), "250");
        engine.calculate();
        const QJsonObject labels = parsed(engine.stateJson())["labels"].toObject();
        int results = 0;
        for (auto it = labels.begin(); it != labels.end(); ++it) {
            const QJsonObject label = it.value().toObject();
            if (!label.contains("name")) continue;
            ++results;
            QWidget* widget = calc_->find(qPrintable(it.key()));
            QCOMPARE(label["caption"].toString(), calc_->caption(qPrintable(it.key())));
            QCOMPARE(label["name"].toString(), accessibleName(widget));
        }
        QCOMPARE(results, kResultLabelCount);
        QVERIFY(labels["LblAge"].toObject()["name"].toString().contains(QStringLiteral(" SA")));
    }

    // The settings window's table: the page's window is the Qt one, row for
    // row, with its two commands for the browser's storage beside them.
    void settingsControlsAreTheWindowsAndTheBrowsersTwo() {
        QTemporaryDir folder;
        auto session = std::make_shared<SettingsSession>(
            OptionsLocation(std::filesystem::path(folder.path().toStdString()), true, {}));
        QPointer<ui::SettingsWindow> window;
        ui::openSettingsWindow(session, window);
        const QJsonObject layout = parsed(web::settingsLayoutJson());
        const QJsonObject client = layout["window"].toObject();
        QCOMPARE(client["name"].toString(), window->objectName());
        QCOMPARE(client["title"].toString(), window->windowTitle());
        QCOMPARE(client["width"].toInt() / 15, window->width());
        QStringList browserOnly;
        for (const QJsonValue& value : layout["controls"].toArray()) {
            const QJsonObject control = value.toObject();
            const QString name = control["name"].toString();
            QWidget* widget = window->findChild<QWidget*>(name);
            if (widget == nullptr) {
                browserOnly << name;
                continue;
            }
            const QRect place(control["left"].toInt() / 15, control["top"].toInt() / 15,
                              control["width"].toInt() / 15, control["height"].toInt() / 15);
            QCOMPARE(widget->geometry(), place);
            QCOMPARE(widget->parentWidget()->objectName(), control["parent"].toString().isEmpty()
                                                               ? window->objectName()
                                                               : control["parent"].toString());
            const QJsonObject font = control["font"].toObject();
            QCOMPARE(widget->font().pointSizeF(), font["points"].toDouble());
            QCOMPARE(widget->font().bold(), font["bold"].toBool());
            const QString accessible = control["accessibleName"].toString();
            if (!accessible.isEmpty()) QCOMPARE(accessibleName(widget), accessible);
        }
        QCOMPARE(browserOnly, (QStringList{"CmdImporter", "CmdExporter"}));
        QStringList tabOrder;
        for (const QJsonValue& name : layout["tabOrder"].toArray()) tabOrder << name.toString();
        QCOMPARE(tabOrder, (QStringList{"Text1", "Combo1", "Text2", "Combo2", "Text3", "Text4",
                                        "Text5", "Text6", "Text7", "Text8", "Enregistre", "Quitte",
                                        "Annuler", "CmdImporter", "CmdExporter", "TxtRisqueLim"}));
        delete window.data();
    }
};

}  // namespace orvane::testing

QTEST_MAIN(orvane::testing::PageLayoutTest)
#include "test_page_layout.moc"
