#include "web/engine/calculator_engine.h"

#include <chrono>

#include "layout/accessible_names.h"
#include "model/markers.h"
#include "texts/accessible_texts.h"
#include "texts/calculator_notes.h"
#include "web/engine/json_writer.h"
#include "web/engine/layout_json.h"

namespace orvane::web {

namespace {

Date dateOf(int year, int month, int day) {
    return Date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                std::chrono::day{static_cast<unsigned>(day)}};
}

// The id of a control numbered `number`, none when no control has it.
template <typename Id>
std::optional<Id> idOf(int number, int count) {
    if (number < 0 || number >= count) return std::nullopt;
    return static_cast<Id>(number);
}

}  // namespace

CalculatorEngine::CalculatorEngine(int year, int month, int day)
    : today_(dateOf(year, month, day)),
      form_(Locale::french(), messages_, [this] { return today_; }) {}

void CalculatorEngine::setToday(int year, int month, int day) { today_ = dateOf(year, month, day); }

void CalculatorEngine::setText(int box, std::string_view text) {
    if (const auto id = idOf<TextBoxId>(box, kTextBoxCount)) form_.setText(*id, text);
}

std::string CalculatorEngine::keyPress(int box, std::string_view key) const {
    const auto id = idOf<TextBoxId>(box, kTextBoxCount);
    if (!id || key.size() != 1) return std::string(key);
    return std::string(1, form_.keyPress(*id, key.front()));
}

bool CalculatorEngine::moveScrollBar(int bar, int value) {
    const auto id = idOf<ScrollBarId>(bar, kScrollBarCount);
    return id && form_.moveScrollBar(*id, value);
}

void CalculatorEngine::setHistoryBox(int value) { form_.setHistoryBox(value); }

void CalculatorEngine::calculate() { form_.calculate(); }

void CalculatorEngine::checkMarker(int index, bool checked) {
    if (index >= 0 && index < kMarkerCount) form_.checkMarker(index, checked);
}

void CalculatorEngine::clickMarker(int index) {
    if (index >= 0 && index < kMarkerCount) form_.clickMarker(index);
}

void CalculatorEngine::newPatient() { form_.newPatient(); }

std::string CalculatorEngine::text(int box) const {
    const auto id = idOf<TextBoxId>(box, kTextBoxCount);
    return id ? form_.text(*id) : std::string();
}

std::string CalculatorEngine::stateJson() const {
    JsonWriter json;
    json.beginObject();
    json.key("texts").beginObject();
    for (int i = 0; i < kTextBoxCount; ++i) {
        const auto id = static_cast<TextBoxId>(i);
        json.key(controlName(id)).value(form_.text(id));
    }
    json.endObject();
    // What a date box says on hover and to a screen reader: that it cannot
    // read the date typed, or nothing.
    json.key("hints").beginObject();
    for (const TextBoxId id : {TextBoxId::BirthDate, TextBoxId::ExamDate}) {
        json.key(controlName(id))
            .value(form_.dateUnreadable(id) ? texts::kUnreadableDateHint : std::string_view());
    }
    json.endObject();
    json.key("labels").beginObject();
    for (int i = 0; i < kLabelCount; ++i) {
        const auto id = static_cast<LabelId>(i);
        const LabelState& label = form_.label(id);
        json.key(controlName(id)).beginObject();
        json.key("caption").value(label.caption.view());
        json.key("visible").value(label.visible);
        json.key("back").value(colourHex(label.back));
        json.key("fore").value(colourHex(label.fore));
        json.key("high").value(isResultLabel(id) && form_.highRisk(id));
        // A result's name tells at which age, as its frame's caption does now;
        // its description says in words what its red says.
        if (const auto risk = layout::resultRisk(id)) {
            json.key("name").value(
                texts::resultAccessibleName(*risk, form_.frame(resultFrame(id)).caption.view()));
            const bool said = form_.highRisk(id) && !label.caption.view().empty();
            json.key("description").value(said ? texts::kHighRiskWords : std::string_view());
        }
        json.endObject();
    }
    json.endObject();
    json.key("frames").beginObject();
    for (int i = 0; i < kFrameCount; ++i) {
        const auto id = static_cast<FrameId>(i);
        const FrameState& frame = form_.frame(id);
        json.key(controlName(id)).beginObject();
        json.key("caption").value(frame.caption.view());
        json.key("visible").value(frame.visible);
        json.endObject();
    }
    json.endObject();
    json.key("pictures").beginObject();
    for (int i = 0; i < kPictureCount; ++i) {
        const auto id = static_cast<PictureId>(i);
        json.key(controlName(id)).value(form_.pictureVisible(id));
    }
    json.endObject();
    json.key("scrollBars").beginObject();
    for (int i = 0; i < kScrollBarCount; ++i) {
        const auto id = static_cast<ScrollBarId>(i);
        const ScrollBarState& bar = form_.scrollBar(id);
        json.key(controlName(id)).beginObject();
        json.key("value").value(bar.value);
        json.key("min").value(bar.minimum);
        json.key("max").value(bar.maximum);
        json.key("page").value(bar.keyboardPage);
        json.key("step").value(bar.step);
        json.endObject();
    }
    json.endObject();
    json.key("history").value(form_.historyBox());
    json.key("markers").beginArray();
    for (int i = 0; i < kMarkerCount; ++i) json.value(form_.markerChecked(i));
    json.endArray();
    json.key("listIndex").value(form_.listIndex());
    json.key("resultsOutdated").value(form_.resultsOutdated());
    json.endObject();
    return json.text();
}

std::string CalculatorEngine::takeMessagesJson() {
    JsonWriter json;
    json.beginArray();
    for (const Message message : messages_.raised) {
        json.beginObject();
        json.key("id").value(messageName(message));
        json.key("text").value(messageText(message));
        json.endObject();
    }
    json.endArray();
    messages_.raised.clear();
    return json.text();
}

}  // namespace orvane::web
