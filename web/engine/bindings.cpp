// The engine's binding for JavaScript (embind): the page creates the module
// (createOrvaneEngine()), then a CalculatorEngine, and calls these names.
// Embind rather than a C interface: texts cross as JavaScript strings (UTF-8
// inside) and objects without hand-written memory handling on either side,
// and the class keeps its methods, so the page holds no pointer.
// Only conversions here; what each call does is in the engine's headers.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "web/engine/about_json.h"
#include "web/engine/calculator_engine.h"
#include "web/engine/layout_json.h"
#include "web/engine/letter_engine.h"
#include "web/engine/options_engine.h"
#include "web/engine/settings_engine.h"
#include "web/engine/settings_layout_json.h"

namespace {

using emscripten::val;
using orvane::web::CalculatorEngine;

// Bytes as a Uint8Array of their own, never as a string: the options file
// is Windows-1252, which a JavaScript string would take for UTF-8.
val bytesOf(const std::string& bytes) {
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(bytes.size(),
                                            reinterpret_cast<const unsigned char*>(bytes.data())));
}

// The options file's bytes (a Uint8Array) as the record's JSON.
std::string readOptions(const std::string& bytes) { return orvane::web::readOptionsJson(bytes); }

// The eleven fields (an array of strings) as {bytes: Uint8Array or null,
// refusal: the French message, empty when the bytes are there}.
val exportOptions(const val& fields) {
    std::array<std::string, orvane::kSettingsFieldCount> record;
    const auto length = fields["length"].as<unsigned>();
    for (unsigned i = 0; i < record.size() && i < length; ++i) {
        record[i] = fields[i].as<std::string>();
    }
    const orvane::web::OptionsExport exported = orvane::web::exportOptions(record);
    val result = val::object();
    result.set("bytes", exported.refusal.empty() ? bytesOf(exported.bytes) : val::null());
    result.set("refusal", exported.refusal);
    return result;
}

// The letter of the engine's case; `patientName` null when the practitioner
// cancelled the name prompt.
std::string composeLetter(const CalculatorEngine& engine, const std::string& optionsBytes,
                          const val& patientName) {
    std::optional<std::string> name;
    if (!patientName.isNull() && !patientName.isUndefined()) name = patientName.as<std::string>();
    return orvane::web::composeLetterJson(engine.form(), optionsBytes, name);
}

// The page's measures of the letter's font: an object with lineHeight(points,
// bold) and width(text, points, bold), both in centimetres.
class PageMeasures final : public orvane::LetterFontMeasures {
public:
    explicit PageMeasures(val measures) : measures_(std::move(measures)) {}

    double lineHeight(int points, bool bold) const override {
        return measures_.call<double>("lineHeight", points, bold);
    }
    double width(std::string_view text, int points, bool bold) const override {
        return measures_.call<double>("width", std::string(text), points, bold);
    }

private:
    val measures_;
};

std::string letterRefusal(const CalculatorEngine& engine, const std::string& optionsBytes) {
    return orvane::web::letterRefusalJson(engine.form(), optionsBytes);
}

std::string layOutLetter(const CalculatorEngine& engine, const std::string& optionsBytes,
                         const std::string& patientName, const val& measures) {
    return orvane::web::layOutLetterJson(engine.form(), optionsBytes, patientName,
                                         PageMeasures(measures));
}

// What "Enregistrer Quitter" and "Exporter" write, as {bytes: Uint8Array or
// null, refusal, field: the index of the field at fault or -1}.
val settingsFileBytes(const orvane::web::SettingsEngine& engine) {
    const orvane::web::SettingsEngine::FileBytes written = engine.fileBytes();
    val result = val::object();
    result.set("bytes", written.refusal.empty() ? bytesOf(written.bytes) : val::null());
    result.set("refusal", written.refusal);
    result.set("field", written.refusalField);
    return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(orvane_engine) {
    using emscripten::optional_override;
    emscripten::class_<CalculatorEngine>("CalculatorEngine")
        .constructor<int, int, int>()
        .function("setText",
                  optional_override([](CalculatorEngine& engine, int box, const std::string& text) {
                      engine.setText(box, text);
                  }))
        .function("keyPress", optional_override(
                                  [](const CalculatorEngine& engine, int box,
                                     const std::string& key) { return engine.keyPress(box, key); }))
        .function("moveScrollBar", &CalculatorEngine::moveScrollBar)
        .function("setHistoryBox", &CalculatorEngine::setHistoryBox)
        .function("calculate", &CalculatorEngine::calculate)
        .function("checkMarker", &CalculatorEngine::checkMarker)
        .function("clickMarker", &CalculatorEngine::clickMarker)
        .function("newPatient", &CalculatorEngine::newPatient)
        .function("setToday", &CalculatorEngine::setToday)
        .function("text", &CalculatorEngine::text)
        .function("stateJson", &CalculatorEngine::stateJson)
        .function("takeMessagesJson", &CalculatorEngine::takeMessagesJson);
    // Bytes cross as a Uint8Array (a std::string takes one as it is).
    using orvane::web::SettingsEngine;
    emscripten::class_<SettingsEngine>("SettingsEngine")
        .constructor<std::string>()
        .function("field", &SettingsEngine::field)
        .function("setField",
                  optional_override([](SettingsEngine& engine, int index, const std::string& text) {
                      engine.setField(index, text);
                  }))
        .function("clearLetterHead", &SettingsEngine::clearLetterHead)
        .function("takeOpeningMessage", &SettingsEngine::takeOpeningMessage)
        .function("importFile",
                  optional_override(
                      [](SettingsEngine& engine, const std::string& bytes,
                         const std::string& name) { return engine.importFile(bytes, name); }))
        .function("fileBytes", &settingsFileBytes)
        .class_function("importRefusal",
                        optional_override([](double size, const std::string& name) {
                            return SettingsEngine::importRefusal(size, name);
                        }))
        .class_function("importFailedMessage", optional_override([](const std::string& name) {
                            return SettingsEngine::importFailedMessage(name);
                        }))
        .class_function("storageRefusedMessage", &SettingsEngine::storageRefusedMessage);
    emscripten::function("layoutJson", &orvane::web::layoutJson);
    emscripten::function("settingsLayoutJson", &orvane::web::settingsLayoutJson);
    emscripten::function("aboutJson", &orvane::web::aboutJson);
    emscripten::function("helpJson", &orvane::web::helpJson);
    emscripten::function("composeLetter", &composeLetter);
    emscripten::function("letterCommand", &orvane::web::letterCommandJson);
    emscripten::function("letterRefusal", &letterRefusal);
    emscripten::function("layOutLetter", &layOutLetter);
    emscripten::function("readOptions", &readOptions);
    emscripten::function("exportOptions", &exportOptions);
}
