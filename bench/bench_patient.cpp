#include <benchmark/benchmark.h>

#include <chrono>

#include "model/calculator_form.h"
#include "model/locale.h"

namespace {

using orvane::CalculatorForm;
using orvane::LabelId;
using orvane::TextBoxId;

class IgnoredMessages : public orvane::MessageSink {
public:
    void showMessage(orvane::Message) override {}
};

orvane::Date fixedToday() {
    return orvane::Date{std::chrono::year{2026}, std::chrono::December, std::chrono::day{13}};
}

// Age 38, LCC 60, NT 1,5, serum 250, "Calcule", then two markers.
void typePatient(CalculatorForm& form) {
    form.setText(TextBoxId::MaternalAge, "38");
    form.setText(TextBoxId::CrownRumpLength, "60");
    form.setText(TextBoxId::NuchalTranslucency, "1,5");
    form.setText(TextBoxId::SerumRisk, "250");
    form.calculate();
    form.checkMarker(2, true);
    form.checkMarker(6, true);
}

// The window's way: "Nouvelle Patiente" on the same form, then the patient.
void BM_PatientOnOneForm(benchmark::State& state) {
    IgnoredMessages messages;
    CalculatorForm form(orvane::Locale::french(), messages, fixedToday);
    for (auto _ : state) {
        form.newPatient();
        typePatient(form);
        benchmark::DoNotOptimize(form.label(LabelId::RiskAfterMorphologyScan).caption.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PatientOnOneForm);

// The file mode's way: a fresh window for every patient.
void BM_PatientOnFreshForm(benchmark::State& state) {
    IgnoredMessages messages;
    for (auto _ : state) {
        CalculatorForm form(orvane::Locale::french(), messages, fixedToday);
        typePatient(form);
        benchmark::DoNotOptimize(form.label(LabelId::RiskAfterMorphologyScan).caption.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PatientOnFreshForm);

// Loading the window alone: captions, marker list and the reset.
void BM_FreshFormOnly(benchmark::State& state) {
    IgnoredMessages messages;
    for (auto _ : state) {
        CalculatorForm form(orvane::Locale::french(), messages, fixedToday);
        benchmark::DoNotOptimize(form.text(TextBoxId::ExamDate).data());
    }
}
BENCHMARK(BM_FreshFormOnly);

}  // namespace
