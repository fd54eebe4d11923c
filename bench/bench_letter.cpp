// The patient letter: composing it on the Qt printer and writing it as a PDF
// file, as `orvane-calc --lettre` and "Imprimer" to a file do, offscreen.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "report/pdf_letter.h"
#include "report/qt_letter_printer.h"
#include "tests/report/letter_fixture.h"

namespace {

// The whole letter: a fresh printer, composition, PDF made and written.
void BM_LetterToPdf(benchmark::State& state) {
    const QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath("lettre.pdf").toStdString();
    const orvane::LetterInputs inputs = orvane::testing::allSections();
    const orvane::PractitionerSettings head = orvane::testing::fullHead();
    for (auto _ : state) {
        const orvane::PrintResult result =
            orvane::writeLetterPdf(inputs, head, "DUPONT Marie", file);
        if (result.status != orvane::PrintResult::Status::Printed)
            state.SkipWithError("not printed");
    }
}
BENCHMARK(BM_LetterToPdf)->Unit(benchmark::kMillisecond);

// The worst head the settings can hold: 250 lines of 2000 characters (what
// the letter keeps of a longer field), each wrapped to the paper. Only what
// reaches the sheet is laid out.
void BM_HugeHeadToPdf(benchmark::State& state) {
    const QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath("lettre.pdf").toStdString();
    const orvane::LetterInputs inputs = orvane::testing::allSections();
    orvane::PractitionerSettings head = orvane::testing::fullHead();
    std::string line;
    while (line.size() < 2000) line += "abcdefgh ";
    for (int i = 0; i < 250; ++i) head.Adresse1 += line + "\n";
    for (auto _ : state) {
        const orvane::PrintResult result =
            orvane::writeLetterPdf(inputs, head, "DUPONT Marie", file);
        if (result.status != orvane::PrintResult::Status::Printed)
            state.SkipWithError("not printed");
    }
}
BENCHMARK(BM_HugeHeadToPdf)->Unit(benchmark::kMillisecond);

// Composition alone, on the recorded page: its share of the whole.
void BM_ComposeOnly(benchmark::State& state) {
    const orvane::LetterInputs inputs = orvane::testing::allSections();
    const orvane::PractitionerSettings head = orvane::testing::fullHead();
    orvane::QtLetterPrinter printer(nullptr);
    for (auto _ : state) {
        const orvane::LetterResult result = orvane::composeLetter(
            inputs, head, [] { return std::string("DUPONT Marie"); }, printer);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ComposeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
