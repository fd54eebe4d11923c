// The patient letter: composing it on the Qt printer and writing it as a PDF
// file, as `orvane-calc --lettre` and "Imprimer" to a file do, offscreen.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "report/pdf_letter.h"
#include "report/qt_letter_printer.h"

namespace {

// The acceptance case with a marker: every section of the letter.
orvane::LetterInputs fullLetter() {
    orvane::LetterInputs inputs;
    inputs.TxtAgeMat = "38";
    inputs.TxtNC = "1,5";
    inputs.TxtLCC = "60";
    inputs.LblAgeT = "1/165";
    inputs.LblAge = "1/117";
    inputs.LblRCNT = "1/818";
    inputs.LblRCN = "1/580";
    inputs.LblRiskSeroT = "1/318";
    inputs.LblRiskSero = "1/250";
    inputs.LblRiskIntT = "1/1573";
    inputs.LblRiskInt = "1/1239";
    inputs.LblRiskEcho = "1/1049";
    inputs.RiskAfterMorphologyScanVisible = true;
    inputs.LblRGlobal = "1049";
    return inputs;
}

orvane::PractitionerSettings letterHead() {
    orvane::PractitionerSettings head;
    head.Civilite = "Docteur";
    head.Nom = "MARTIN";
    head.Prenom = "Élise";
    head.Specialite = "Gynécologue";
    head.Etablissement = "Cabinet du Parc";
    head.Adresse1 = "12, rue des Lilas";
    head.Ville = "Lyon";
    head.Departement = "69";
    head.Telephone = "04 78 00 00 00";
    return head;
}

// The whole letter: a fresh printer, composition, PDF made and written.
void BM_LetterToPdf(benchmark::State& state) {
    const QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath("lettre.pdf").toStdString();
    const orvane::LetterInputs inputs = fullLetter();
    const orvane::PractitionerSettings head = letterHead();
    for (auto _ : state) {
        const orvane::PrintResult result =
            orvane::writeLetterPdf(inputs, head, "DUPONT Marie", file);
        if (result.status != orvane::PrintResult::Status::Printed)
            state.SkipWithError("not printed");
    }
}
BENCHMARK(BM_LetterToPdf)->Unit(benchmark::kMillisecond);

// Composition alone, on the recorded page: its share of the whole.
void BM_ComposeOnly(benchmark::State& state) {
    const orvane::LetterInputs inputs = fullLetter();
    const orvane::PractitionerSettings head = letterHead();
    orvane::QtLetterPrinter printer(nullptr);
    for (auto _ : state) {
        const orvane::LetterResult result = orvane::IMPRIME_LETTRE(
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
