// Reading numbers from text: the figures a practitioner types and the
// file mode reads (a few digits, one comma), and the rarer forms that take
// the general conversion (an exponent, many digits).

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string_view>

#include "model/locale.h"
#include "model/numbers.h"

namespace {

constexpr std::array<std::string_view, 8> kTyped{"38",   "60",   "1,5",    "250",
                                                 "45,5", "12,2", " 1,25 ", "1800"};
constexpr std::array<std::string_view, 4> kGeneral{"1,5e3", "0,000000000000000000000000125",
                                                   "12345678901234567", "2,5E-1"};

template <std::size_t N>
void readAll(benchmark::State& state, const std::array<std::string_view, N>& texts) {
    const orvane::Locale french = orvane::Locale::french();
    for (auto _ : state) {
        for (const std::string_view text : texts) {
            const std::optional<double> value = orvane::LocaleNumber(text, french);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(N));
}

void BM_TypedNumbers(benchmark::State& state) { readAll(state, kTyped); }
BENCHMARK(BM_TypedNumbers);

void BM_GeneralNumbers(benchmark::State& state) { readAll(state, kGeneral); }
BENCHMARK(BM_GeneralNumbers);

// The LCC's leading number, as the dating reads it.
void BM_LeadingNumbers(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view text : kTyped) {
            benchmark::DoNotOptimize(orvane::LeadingNumber(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTyped.size()));
}
BENCHMARK(BM_LeadingNumbers);

}  // namespace
