#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/calculator_form.h"

namespace orvane::testing {

// Records the messages a calculation raises, in order.
class RecordingSink : public MessageSink {
public:
    void showMessage(Message message) override { messages.push_back(message); }
    std::vector<Message> messages;
};

inline Date testToday() {
    return Date{std::chrono::year{2026}, std::chrono::month{12}, std::chrono::day{13}};
}

// A freshly loaded calculator window under French settings, on 13/12/2026.
class FormTest : public ::testing::Test {
protected:
    RecordingSink sink;
    CalculatorForm form{Locale::french(), sink, testToday};

    void type(TextBoxId box, const std::string& text) { form.setText(box, text); }
    std::string caption(LabelId id) const { return form.label(id).caption.str(); }
    bool isHigh(LabelId id) const { return form.label(id).back == kHighRiskBack; }

    // Types a case the way a practitioner does and clicks "Calcule".
    void calculate(const std::string& age, const std::string& lcc, const std::string& nc,
                   const std::string& serum, bool history = false) {
        type(TextBoxId::MaternalAge, age);
        type(TextBoxId::CrownRumpLength, lcc);
        type(TextBoxId::NuchalTranslucency, nc);
        type(TextBoxId::SerumRisk, serum);
        form.setHistoryBox(history ? 1 : 0);
        form.calculate();
    }
};

}  // namespace orvane::testing
