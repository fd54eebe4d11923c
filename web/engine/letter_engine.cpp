#include "web/engine/letter_engine.h"

#include "model/numbers.h"
#include "report/abandoned_letter.h"
#include "report/compose_letter.h"
#include "report/letter_inputs.h"
#include "settings/options_codec.h"
#include "texts/calculator_notes.h"
#include "texts/captions.h"
#include "texts/letter_texts.h"
#include "texts/startup_texts.h"
#include "web/engine/json_writer.h"

namespace orvane::web {

namespace {

// Writes each call of the composition into `json`, an open array.
class CallWriter : public LetterPrinter {
public:
    explicit CallWriter(JsonWriter& json) : json_(json) {}

    void SetupPage() override { call("setupPage").endObject(); }
    void SetFontSize(int points) override {
        call("fontSize").key("points").value(points).endObject();
    }
    void SetBold(bool bold) override { call("bold").key("on").value(bold).endObject(); }
    void SetLineTop(double centimetres) override {
        // With a full stop and every digit the figure has: the page reads it
        // back as this very double.
        constexpr Locale kDotted{'.'};
        call("lineTop").key("cm").value(NumberText(centimetres, kDotted)).endObject();
    }
    void PrintText(std::string_view text, TextEnd end) override {
        call("text").key("text").value(text);
        json_.key("end").value(end == TextEnd::Line ? "line" : "run").endObject();
    }
    // The page shows the browser's print dialog itself, after the
    // composition; neither is asked for while composing.
    bool ShowPrinterDialog() override { return true; }
    SendResult EndDocument() override { return {}; }

private:
    JsonWriter& call(std::string_view name) { return json_.beginObject().key("call").value(name); }

    JsonWriter& json_;
};

std::string_view reasonName(AbandonReason reason) {
    switch (reason) {
        case AbandonReason::OutdatedResults:
            return "OutdatedResults";
        case AbandonReason::UnusableThreshold:
            return "UnusableThreshold";
        case AbandonReason::UnusableGlobalRisk:
            return "UnusableGlobalRisk";
        case AbandonReason::ComposingFailed:
            return "ComposingFailed";
        case AbandonReason::NameCancelled:
            return "NameCancelled";
    }
    return {};
}

// A figure in centimetres as a JSON number: a full stop and every digit the
// figure has.
std::string centimetres(double value) {
    constexpr Locale kDotted{'.'};
    return NumberText(value, kDotted);
}

// The refusal's members, the window's message among them.
void writeRefusal(JsonWriter& json, AbandonReason reason, const LetterInputs& inputs,
                  const PractitionerSettings& settings) {
    const std::string why = abandonedLetterReason(reason, inputs, settings);
    json.key("reason").value(reasonName(reason));
    json.key("message").value(why.empty() ? std::string() : texts::letterNotPrintedMessage(why));
}

}  // namespace

std::string letterCommandJson() {
    JsonWriter json;
    json.beginObject();
    json.key("title").value(texts::kApplicationTitle);
    json.key("namePrompt").value(texts::kPatientNamePrompt);
    json.key("calculateFirst").value(texts::kCalculateBeforePrinting);
    json.key("yes").value(texts::kYesButton);
    json.key("cancel").value(texts::kCancelButton);
    json.key("ok").value(texts::kGreetingOk);
    json.key("fonts").beginArray();
    for (const std::string_view family : kLetterFontFamilies) json.value(family);
    json.endArray();
    return json.endObject().text();
}

std::string letterRefusalJson(const CalculatorForm& form, std::string_view optionsBytes) {
    const LetterInputs inputs = letterInputsFrom(form);
    const PractitionerSettings settings = readOptionsBytes(optionsBytes);
    LetterPageRecorder printer;
    // Cancelled at once: every refusal comes before the name is asked.
    const LetterResult result = composeLetter(
        inputs, settings, [] { return std::optional<std::string>(); }, printer);
    JsonWriter json;
    json.beginObject();
    const bool refused = result.abandoned && *result.abandoned != AbandonReason::NameCancelled;
    json.key("refused").value(refused);
    if (refused) writeRefusal(json, *result.abandoned, inputs, settings);
    return json.endObject().text();
}

std::string layOutLetterJson(const CalculatorForm& form, std::string_view optionsBytes,
                             const std::string& patientName, const LetterFontMeasures& measures) {
    const LetterInputs inputs = letterInputsFrom(form);
    const PractitionerSettings settings = readOptionsBytes(optionsBytes);
    LetterPageRecorder printer;
    const LetterResult result = composeLetter(
        inputs, settings, [&patientName] { return std::optional<std::string>(patientName); },
        printer);
    JsonWriter json;
    json.beginObject().key("composed").value(result.composed());
    if (!result.composed()) {
        writeRefusal(json, *result.abandoned, inputs, settings);
        return json.endObject().text();
    }
    const LetterSheet sheet = LetterSheet::ofSize(kA4WidthCm, kA4HeightCm);
    json.key("sheet").beginObject();
    json.key("width").raw(centimetres(kA4WidthCm));
    json.key("height").raw(centimetres(kA4HeightCm));
    json.endObject();
    json.key("fonts").beginArray();
    for (const std::string_view family : kLetterFontFamilies) json.value(family);
    json.endArray();
    json.key("rows").beginArray();
    for (const PlacedRow& row : printer.page().layOut(sheet, measures)) {
        json.beginObject();
        json.key("text").value(row.text);
        json.key("left").raw(centimetres(row.left));
        json.key("top").raw(centimetres(row.top));
        json.key("points").value(row.points);
        json.key("bold").value(row.bold);
        json.endObject();
    }
    json.endArray();
    return json.endObject().text();
}

std::string composeLetterJson(const CalculatorForm& form, std::string_view optionsBytes,
                              const std::optional<std::string>& patientName) {
    const LetterInputs inputs = letterInputsFrom(form);
    const PractitionerSettings settings = readOptionsBytes(optionsBytes);
    JsonWriter calls;
    calls.beginArray();
    CallWriter printer(calls);
    const LetterResult result = composeLetter(
        inputs, settings, [&patientName] { return patientName; }, printer);
    calls.endArray();

    JsonWriter json;
    json.beginObject().key("composed").value(result.composed());
    if (result.composed()) return json.key("calls").raw(calls.text()).endObject().text();
    writeRefusal(json, *result.abandoned, inputs, settings);
    return json.endObject().text();
}

}  // namespace orvane::web
