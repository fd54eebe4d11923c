#include "web/engine/layout_json.h"

#include <cmath>
#include <optional>

#include "layout/accessible_names.h"
#include "layout/calculator_layout.h"
#include "texts/captions.h"
#include "texts/marker_texts.h"
#include "web/engine/json_writer.h"

namespace orvane::web {

namespace {

using layout::ControlRow;

constexpr std::string_view kKindNames[] = {"frame",    "label",     "textBox", "scrollBar",
                                           "checkBox", "checkList", "button",  "picture"};
constexpr std::string_view kAlignNames[] = {"topLeft", "topCentre", "centre", "middleLeft"};
constexpr std::string_view kBorderNames[] = {"kindDefault", "none", "single"};
constexpr std::string_view kRoleNames[] = {"none", "staticText", "notification"};

template <std::size_t N, typename Enum>
std::string_view nameIn(const std::string_view (&names)[N], Enum value) {
    return names[static_cast<std::size_t>(value)];
}

// Points as a decimal with a point, "8.25": JSON's number, whatever the
// locale; every size of the table is a whole number of hundredths.
std::string pointsText(double points) {
    const long hundredths = std::lround(points * 100);
    const long cents = hundredths % 100;
    return std::to_string(hundredths / 100) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
}

std::string_view nameOf(const layout::ControlId& id) {
    const std::size_t index = layout::rowIndex(id);
    const auto rows = layout::calculatorControls();
    return index < rows.size() ? layout::controlName(rows[index]) : std::string_view{};
}

// What the control shows as the window loads.
std::string_view captionOf(const ControlRow& row) {
    return row.caption ? texts::calculatorCaption(*row.caption) : row.text;
}

std::string accessibleNameOf(const ControlRow& row) {
    const auto* label = std::get_if<LabelId>(&row.id);
    if (label == nullptr || !isResultLabel(*label)) return layout::loadedAccessibleName(row);
    const auto rows = layout::calculatorControls();
    return layout::loadedAccessibleName(row, captionOf(rows[layout::rowIndex(row.parent)]));
}

void writeControl(JsonWriter& json, const ControlRow& row) {
    json.beginObject();
    json.key("kind").value(nameIn(kKindNames, row.kind));
    json.key("name").value(layout::controlName(row));
    json.key("parent").value(nameOf(row.parent));
    writePlace(json, row.place);
    json.key("caption").value(captionOf(row));
    json.key("font");
    if (row.font) {
        writeFont(json, *row.font);
    } else {
        json.null();
    }
    json.key("fore");
    writeColour(json, row.fore);
    json.key("back");
    writeColour(json, row.back);
    json.key("align").value(alignName(row.align));
    json.key("border").value(nameIn(kBorderNames, row.border));
    json.key("wordWrap").value(row.wordWrap);
    json.key("indent").value(row.indent.value_or(0));
    json.key("image").value(row.image);
    json.key("role").value(nameIn(kRoleNames, row.role));
    json.key("accessibleName").value(accessibleNameOf(row));
    json.endObject();
}

}  // namespace

void writeFont(JsonWriter& json, const layout::Font& font) {
    json.beginObject();
    json.key("family").value(font.family);
    json.key("points").raw(pointsText(font.points));
    json.key("bold").value(font.bold);
    json.key("italic").value(font.italic);
    json.endObject();
}

std::string_view alignName(layout::Align align) { return nameIn(kAlignNames, align); }

void writePlace(JsonWriter& json, const layout::TwipsRect& place) {
    json.key("left").value(place.left);
    json.key("top").value(place.top);
    json.key("width").value(place.width);
    json.key("height").value(place.height);
}

void writeColour(JsonWriter& json, const std::optional<Rgb>& colour) {
    if (colour) {
        json.value(colourHex(*colour));
    } else {
        json.null();
    }
}

void writeWindow(JsonWriter& json, const WindowHeader& window) {
    json.key("window").beginObject();
    json.key("title").value(window.title);
    json.key("name").value(window.name);
    json.key("width").value(window.width);
    json.key("height").value(window.height);
    json.key("font");
    writeFont(json, window.font);
    json.key("back").value(colourHex(window.back));
    // The title of the window's message boxes.
    json.key("messageTitle").value(texts::kApplicationTitle);
    json.endObject();
}

FrameId resultFrame(LabelId label) {
    const ControlRow& row = layout::calculatorControls()[layout::rowIndex(label)];
    return std::get<FrameId>(row.parent);
}

std::string layoutJson() {
    const layout::WindowLayout& window = layout::calculatorWindow();
    JsonWriter json;
    json.beginObject();
    writeWindow(json, {texts::calculatorCaption(window.title), window.clientName,
                       window.clientWidth, window.clientHeight, window.font, window.back});
    json.key("controls").beginArray();
    for (const ControlRow& row : layout::calculatorControls()) writeControl(json, row);
    json.endArray();
    json.key("tabOrder").beginArray();
    for (const layout::ControlId& id : layout::calculatorTabOrder()) json.value(nameOf(id));
    json.endArray();
    // The menu bar's commands by their classic name (the page wires each by
    // it), with the caption that also gives the access key.
    json.key("menu").beginArray();
    for (const texts::CalculatorCaption caption : layout::calculatorMenu()) {
        json.beginObject();
        json.key("name").value(texts::calculatorControlName(caption));
        json.key("caption").value(texts::calculatorCaption(caption));
        json.endObject();
    }
    json.endArray();
    // The box each bar writes its value into.
    json.key("scrollBars").beginObject();
    for (int i = 0; i < kScrollBarCount; ++i) {
        const auto bar = static_cast<ScrollBarId>(i);
        json.key(controlName(bar)).value(controlName(boxOf(bar)));
    }
    json.endObject();
    json.key("markers").beginArray();
    for (const texts::MarkerTexts& marker : texts::kMarkerTexts) json.value(marker.listText);
    json.endArray();
    json.endObject();
    return json.text();
}

}  // namespace orvane::web
