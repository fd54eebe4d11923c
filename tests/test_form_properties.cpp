// Long random sequences of window events on the calculator's logic, from a
// fixed seed so a failure repeats: after every event no caption shows a
// non-finite or unreadable figure, every shown risk reads "1/N" above its
// floor, the gestational-age label agrees with the age the formulas use,
// and after "Nouvelle Patiente" nothing of the previous patient is left.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/form_events.h"
#include "tests/form_fixture.h"
#include "tests/form_invariants.h"

namespace orvane::testing {
namespace {

class SeededChoices : public Choices {
public:
    explicit SeededChoices(unsigned seed) : engine_(seed) {}
    int between(int lowest, int highest) override {
        return std::uniform_int_distribution<int>(lowest, highest)(engine_);
    }
    std::string anyText(std::size_t longest) override {
        std::string text(static_cast<std::size_t>(between(0, static_cast<int>(longest))), ' ');
        // Mostly what a keyboard types, now and then any byte.
        const std::string_view keys = "0123456789,.eE+- /\tabc";
        for (char& c : text) {
            c = between(0, 9) == 0
                    ? static_cast<char>(between(-128, 127))
                    : keys[static_cast<std::size_t>(between(0, static_cast<int>(keys.size()) - 1))];
        }
        return text;
    }

private:
    std::mt19937 engine_;
};

TEST(FormProperties, HoldAfterEveryEventOfRandomSequences) {
    constexpr int kSequences = 4000;
    constexpr int kEventsPerSequence = 40;
    SeededChoices choices(20261213);
    for (int sequence = 0; sequence < kSequences; ++sequence) {
        RecordingSink sink;
        CalculatorForm form(Locale::french(), sink, testToday);
        std::vector<std::string> events;
        for (int event = 0; event < kEventsPerSequence; ++event) {
            events.emplace_back();
            const EventKind kind = applyEvent(form, choices, events.back());
            Fault broken = formFault(form);
            if (!broken && kind == EventKind::NewPatient) broken = leftoverFault(form);
            if (broken) {
                std::string told;
                for (const std::string& said : events) told += "\n  " + said;
                FAIL() << *broken << "\nafter sequence " << sequence << ":" << told;
            }
        }
    }
}

}  // namespace
}  // namespace orvane::testing
