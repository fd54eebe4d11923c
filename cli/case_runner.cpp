#include "cli/case_runner.h"

namespace orvane::cli {

std::string typedNumber(std::string_view text, char decimalSeparator) {
    std::string typed(text);
    for (char& c : typed) {
        if (c == '.') c = decimalSeparator;
    }
    return typed;
}

void computeCase(CalculatorForm& form, const CaseInput& input) {
    const char separator = form.locale().decimalSeparator;
    // The exam date goes in first: the birth date's change reads it to compute the age.
    if (!input.examDate.empty()) form.setText(TextBoxId::TxtDatEcho, std::string(input.examDate));
    if (!input.birthDate.empty()) {
        form.setText(TextBoxId::TxtDateNaiss, std::string(input.birthDate));
    }
    if (!input.age.empty()) form.setText(TextBoxId::TxtAgeMat, typedNumber(input.age, separator));
    if (input.history) form.setHistoryBox(1);
    if (!input.lcc.empty()) form.setText(TextBoxId::TxtLCC, typedNumber(input.lcc, separator));
    if (!input.nt.empty()) form.setText(TextBoxId::TxtNC, typedNumber(input.nt, separator));
    if (!input.serum.empty()) {
        form.setText(TextBoxId::TxtRiskSero, typedNumber(input.serum, separator));
    }
    form.CmdCalcule_Click();
    for (const int position : input.markers) form.checkMarker(position, true);
}

}  // namespace orvane::cli
