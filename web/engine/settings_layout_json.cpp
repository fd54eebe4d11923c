#include "web/engine/settings_layout_json.h"

#include "layout/settings_layout.h"
#include "settings/options_codec.h"
#include "texts/settings_texts.h"
#include "web/engine/json_writer.h"
#include "web/engine/layout_json.h"

namespace orvane::web {

namespace {

using layout::SettingsControlKind;
using layout::SettingsRow;

std::string_view kindName(SettingsControlKind kind) {
    switch (kind) {
        case SettingsControlKind::Label:
            return "label";
        case SettingsControlKind::TextBox:
        case SettingsControlKind::DropDown:
            return "textBox";
        case SettingsControlKind::Frame:
            return "frame";
        case SettingsControlKind::Button:
            return "button";
    }
    return {};
}

// The name of the frame the threshold's controls sit in.
std::string_view frameName() {
    return texts::settingsCaption(texts::SettingsCaption::ThresholdFrame).control;
}

void writeControl(JsonWriter& json, const SettingsRow& row) {
    json.beginObject();
    json.key("kind").value(kindName(row.kind));
    json.key("name").value(layout::settingsControlName(row));
    json.key("parent").value(row.inFrame ? frameName() : std::string_view{});
    writePlace(json, row.place);
    json.key("caption").value(row.caption ? texts::settingsCaption(*row.caption).caption
                                          : std::string_view{});
    json.key("font");
    writeFont(json, row.font);
    json.key("fore").null();
    json.key("back").null();
    json.key("align").value("topLeft");
    json.key("border").value(row.borderless ? "none" : "kindDefault");
    json.key("wordWrap").value(false);
    json.key("indent").value(0);
    json.key("image").value("");
    json.key("role").value("none");
    // A box is named by its label, the threshold by its frame (its own
    // label is only "1/"); labels, buttons and the frame by their caption.
    json.key("accessibleName")
        .value(row.field ? texts::settingsFieldNames()[*row.field] : std::string_view{});
    json.key("field").value(row.field ? static_cast<int>(*row.field) : -1);
    json.key("dropDown").value(row.kind == SettingsControlKind::DropDown);
    json.endObject();
}

}  // namespace

std::string settingsLayoutJson() {
    const layout::SettingsWindowLayout& window = layout::settingsWindow();
    JsonWriter json;
    json.beginObject();
    writeWindow(json, {texts::settingsCaption(window.title).caption,
                       texts::settingsCaption(window.title).control, window.clientWidth,
                       window.browserClientHeight, window.font, window.back});
    json.key("controls").beginArray();
    for (const SettingsRow& row : layout::settingsControls()) writeControl(json, row);
    json.endArray();
    json.key("tabOrder").beginArray();
    for (const std::string_view name : layout::settingsTabOrder()) json.value(name);
    json.endArray();
    json.key("closeBox").value(texts::kCloseBoxName);
    // The name an exported file is given, the desktop program's own.
    json.key("fileName").value(kOptionsFileName);
    json.endObject();
    return json.text();
}

}  // namespace orvane::web
