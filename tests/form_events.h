#pragma once

// Random events of the calculator window's logic, drawn from any source of
// choices: the fuzz target draws them from the fuzzer's bytes, the property
// test from a seeded generator, so both explore the same inputs. Numbers
// are typed as a keyboard really produces them, which reaches the edges of
// the number readers in a few events instead of the millions a byte-level
// search needs to stumble on "500,0E-1".
#include <array>
#include <cstddef>
#include <string>

#include "model/calculator_form.h"

namespace orvane::testing {

class Choices {
public:
    virtual ~Choices() = default;
    // A whole number from `lowest` to `highest`, both included.
    virtual int between(int lowest, int highest) = 0;
    // Any bytes, at most `longest` of them.
    virtual std::string anyText(std::size_t longest) = 0;

    bool coin() { return between(0, 1) == 1; }
};

// Texts that reach the model's edges quickly.
inline constexpr std::array<const char*, 32> kEdgeTexts{
    "",           "38",       "60",   "1,5",        "250",        "13/12/2026",
    "01/01/1985", "-1",       "-0",   "0",          "1e308",      "-1e308",
    "1e-400",     "1,5e308",  "45",   "84",         "29/02/2024", "99999999999999999999",
    "0,0000001",  "1E+15",    "12,5", "+",          "3,",         "1000000000000",
    "500,0E-1",   "100,0E-1", "50",   "12/05/2008", "01/03/2001", "86",
    "1/250",      "6,0E+01"};

// Blanks, a sign, leading zeros, a run of digits (short or very long), a
// decimal comma or point, more digits, an exponent in either case with its
// sign, blanks: each part present or not as the choices decide.
inline std::string keyboardNumber(Choices& choices) {
    std::string text;
    auto digits = [&](int most) {
        for (int count = choices.between(0, most); count > 0; --count)
            text.push_back(static_cast<char>('0' + choices.between(0, 9)));
    };
    auto oneOf = [&](char first, char second) { text.push_back(choices.coin() ? first : second); };
    if (choices.coin()) oneOf(' ', '\t');
    if (choices.coin()) oneOf('-', '+');
    if (choices.coin()) text.append(static_cast<std::size_t>(choices.between(1, 4)), '0');
    digits(choices.coin() ? 40 : 4);
    if (choices.coin()) oneOf(',', '.');
    if (choices.coin()) digits(choices.coin() ? 40 : 4);
    if (choices.coin()) {
        oneOf('e', 'E');
        if (choices.coin()) oneOf('-', '+');
        digits(choices.coin() ? 5 : 2);
    }
    if (choices.coin()) oneOf(' ', '\t');
    return text;
}

enum class EventKind {
    Typed,
    Edited,
    Scrolled,
    History,
    Marker,
    ListClick,
    Key,
    Calcule,
    NewPatient
};

// Applies one event and says which, so that a failure can tell the sequence.
inline EventKind applyEvent(CalculatorForm& form, Choices& choices, std::string& said) {
    auto anyBox = [&] { return static_cast<TextBoxId>(choices.between(0, kTextBoxCount - 1)); };
    switch (choices.between(0, 9)) {
        case 0: {
            const TextBoxId box = anyBox();
            std::string text = choices.anyText(64);
            said = std::string(controlName(box)) + " := \"" + text + "\"";
            form.setText(box, std::move(text));
            return EventKind::Edited;
        }
        case 1:
        case 2: {
            const TextBoxId box = anyBox();
            std::string text =
                choices.coin() ? std::string(kEdgeTexts[static_cast<std::size_t>(
                                     choices.between(0, static_cast<int>(kEdgeTexts.size()) - 1))])
                               : keyboardNumber(choices);
            said = std::string(controlName(box)) + " := \"" + text + "\"";
            form.setText(box, std::move(text));
            return EventKind::Typed;
        }
        case 3: {
            const auto bar = static_cast<ScrollBarId>(choices.between(0, kScrollBarCount - 1));
            const int value = choices.between(-70000, 70000);
            said = std::string(controlName(bar)) + " -> " + std::to_string(value);
            form.moveScrollBar(bar, value);
            return EventKind::Scrolled;
        }
        case 4: {
            const int value = choices.between(0, 2);
            said = "Check1 := " + std::to_string(value);
            form.setHistoryBox(value);
            return EventKind::History;
        }
        case 5: {
            const int item = choices.between(0, kMarkerCount - 1);
            const bool checked = choices.coin();
            said = "List1[" + std::to_string(item) + "] := " + (checked ? "1" : "0");
            form.checkMarker(item, checked);
            return EventKind::Marker;
        }
        case 6: {
            const int item = choices.between(0, kMarkerCount - 1);
            said = "List1 click " + std::to_string(item);
            form.clickMarker(item);
            return EventKind::ListClick;
        }
        case 7: {
            // A key typed at the end of a box, as the window inserts it.
            const TextBoxId box = anyBox();
            const char typed = form.keyPress(box, static_cast<char>(choices.between(-128, 127)));
            said = std::string(controlName(box)) + " key '" + typed + "'";
            form.setText(box, form.text(box) + typed);
            return EventKind::Key;
        }
        case 8:
            said = "Calcule";
            form.calculate();
            return EventKind::Calcule;
        default:
            said = "Nouvelle Patiente";
            form.newPatient();
            return EventKind::NewPatient;
    }
}

}  // namespace orvane::testing
