// The calculator window's presentation model driven by a sequence of events
// read from the input: texts typed or pasted into any box, numbers as a
// keyboard produces them, scroll moves, the history box, markers, "Calcule"
// and "Nouvelle Patiente". After every event the window's invariants must
// hold (tests/form_invariants.h); the first one broken aborts the run.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/form_events.h"
#include "tests/form_invariants.h"

namespace {

class IgnoringSink : public orvane::MessageSink {
public:
    void showMessage(orvane::Message) override {}
};

class FuzzedChoices : public orvane::testing::Choices {
public:
    explicit FuzzedChoices(FuzzedDataProvider& input) : input_(input) {}
    int between(int lowest, int highest) override {
        return input_.ConsumeIntegralInRange(lowest, highest);
    }
    std::string anyText(std::size_t longest) override {
        return input_.ConsumeRandomLengthString(longest);
    }

private:
    FuzzedDataProvider& input_;
};

void abortOn(const orvane::testing::Fault& fault) {
    if (!fault) return;
    std::fprintf(stderr, "%s\n", fault->c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    FuzzedChoices choices(input);
    IgnoringSink sink;
    orvane::CalculatorForm form(orvane::Locale::french(), sink, [] {
        return orvane::Date{std::chrono::year{2026}, std::chrono::month{12}, std::chrono::day{13}};
    });
    abortOn(orvane::testing::formFault(form));
    for (int events = 0; events < 64 && input.remaining_bytes() > 0; ++events) {
        std::string said;
        const auto kind = orvane::testing::applyEvent(form, choices, said);
        abortOn(orvane::testing::formFault(form));
        if (kind == orvane::testing::EventKind::NewPatient)
            abortOn(orvane::testing::leftoverFault(form));
    }
    return 0;
}
