// The calculator window's own costs, offscreen: building and showing it,
// and handling a "Calcule" click from the button to the redrawn widgets.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "ui/calculator_window.h"

namespace {

std::shared_ptr<orvane::SettingsSession> settingsIn(const QTemporaryDir& folder) {
    return std::make_shared<orvane::SettingsSession>(
        orvane::OptionsLocation(folder.path().toStdString(), true, {}));
}

orvane::Date fixedToday() {
    return orvane::Date{std::chrono::year{2026}, std::chrono::month{12}, std::chrono::day{13}};
}

void BM_WindowShown(benchmark::State& state) {
    const QTemporaryDir folder;
    for (auto _ : state) {
        orvane::ui::CalculatorWindow window(orvane::Locale::french(), fixedToday,
                                            settingsIn(folder));
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(BM_WindowShown)->Unit(benchmark::kMillisecond);

void BM_CalculeClick(benchmark::State& state) {
    const QTemporaryDir folder;
    orvane::ui::CalculatorWindow window(orvane::Locale::french(), fixedToday, settingsIn(folder));
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QApplication::processEvents();
    const auto type = [&window](const char* box, const char* text) {
        auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(box));
        edit->setFocus();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    };
    auto* calcule = window.findChild<QToolButton*>(QStringLiteral("CmdCalcule"));
    auto* efface = window.findChild<QToolButton*>(QStringLiteral("CmdEfface"));
    for (auto _ : state) {
        state.PauseTiming();
        efface->click();
        type("TxtAgeMat", "38");
        type("TxtLCC", "60");
        type("TxtNC", "1,5");
        type("TxtRiskSero", "250");
        QApplication::processEvents();
        state.ResumeTiming();
        calcule->click();
        QApplication::processEvents();  // the repaint the click causes
    }
}
BENCHMARK(BM_CalculeClick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
