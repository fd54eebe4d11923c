#pragma once

// The patient letter for a page in a browser: composed by the same code as
// the printed one (report/compose_letter.h), on a printer that writes down
// each call instead of drawing it. The page draws the calls as the Qt
// printer does: fonts in points, line tops in centimetres from the
// letter's origin, texts that end their line or run on along it.

#include <optional>
#include <string>
#include <string_view>

#include "model/calculator_form.h"
#include "report/letter_page.h"

namespace orvane::web {

// The letter of the case `form` shows, under the letter head and threshold
// of the options-file bytes `optionsBytes` (Windows-1252, as exported), for
// the patient `patientName`; none when the practitioner cancelled the name
// prompt. A JSON object: {"composed": true, "calls": [...]}, each call one
// of {"call":"setupPage"}, {"call":"fontSize","points":N},
// {"call":"bold","on":B}, {"call":"lineTop","cm":"2.5"} (the figure as text,
// exact) and {"call":"text","text":T,"end":"line"|"run"}; or, when no letter
// was composed, {"composed": false, "reason": the AbandonReason's name,
// "message": the French message the window shows, empty after a cancel}.
std::string composeLetterJson(const CalculatorForm& form, std::string_view optionsBytes,
                              const std::optional<std::string>& patientName);

// What the print command needs before any letter: its texts, as the window
// words them ({"title", the application title of its dialogs;
// "namePrompt"; "calculateFirst", the question before printing outdated
// results; "yes", "cancel", "ok", the buttons}) and "fonts", the letter's
// faces, first choice first, for the page to measure.
std::string letterCommandJson();

// Whether a letter of the case `form` shows can be composed under the
// options `optionsBytes`, asked before the patient's name is: {"refused":
// false}, or {"refused": true, "reason": the AbandonReason's name,
// "message": the French message the window shows}.
std::string letterRefusalJson(const CalculatorForm& form, std::string_view optionsBytes);

// The letter for `patientName` laid out on an A4 sheet by the rules of the
// printed one (report/letter_page.h), with the font measures of the page
// that draws it: {"composed": true, "sheet": {"width", "height"} in cm,
// "fonts": the letter's faces, first choice first, "rows": [{"text",
// "left", "top" (cm from the sheet's top-left corner to the row's line
// top), "points", "bold"}]}; or, when refused, as composeLetterJson.
std::string layOutLetterJson(const CalculatorForm& form, std::string_view optionsBytes,
                             const std::string& patientName, const LetterFontMeasures& measures);

}  // namespace orvane::web
