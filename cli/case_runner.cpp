#include "cli/case_runner.h"

namespace orvane::cli {

std::string typedNumber(std::string_view text, char decimalSeparator) {
    std::string typed(text);
    for (char& c : typed) {
        if (c == '.') c = decimalSeparator;
    }
    return typed;
}

void computeCase(CalculatorForm& form, const CaseInput& input, MessageSink& messages) {
    const char separator = form.locale().decimalSeparator;
    // Most numbers have no full stop to turn into the separator: they go in as they are.
    const auto typeNumber = [&form, separator](TextBoxId box, std::string_view text) {
        if (text.empty()) return;
        if (text.find('.') == std::string_view::npos) {
            form.setText(box, text);
        } else {
            form.setText(box, typedNumber(text, separator));
        }
    };
    // The exam date goes in first: the birth date's change reads it to compute the age.
    if (!input.examDate.empty()) form.setText(TextBoxId::ExamDate, input.examDate);
    if (!input.birthDate.empty()) form.setText(TextBoxId::BirthDate, input.birthDate);
    typeNumber(TextBoxId::MaternalAge, input.age);
    if (input.history) form.setHistoryBox(1);
    typeNumber(TextBoxId::CrownRumpLength, input.lcc);
    typeNumber(TextBoxId::NuchalTranslucency, input.nt);
    typeNumber(TextBoxId::SerumRisk, input.serum);
    form.calculate();
    if (form.serumUnreadable()) messages.showMessage(Message::MSG_SERO_ILLISIBLE);
    for (const int position : input.markers) form.checkMarker(position, true);
}

}  // namespace orvane::cli
