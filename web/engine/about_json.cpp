#include "web/engine/about_json.h"

#include "layout/about_layout.h"
#include "orvane/build_info.h"
#include "texts/startup_texts.h"
#include "web/engine/json_writer.h"
#include "web/engine/layout_json.h"

namespace orvane::web {

namespace {

constexpr std::string_view kKindNames[] = {"textArea", "label", "button"};

}  // namespace

std::string aboutJson() {
    const layout::AboutWindowLayout& window = layout::aboutWindow();
    JsonWriter json;
    json.beginObject();
    json.key("window").beginObject();
    json.key("name").value(window.name);
    json.key("title").value(window.title);
    json.key("width").value(window.width);
    json.key("height").value(window.height);
    json.key("font");
    writeFont(json, window.font);
    json.key("icon").value(window.icon);
    json.endObject();
    json.key("controls").beginArray();
    for (const layout::AboutRow& row : layout::aboutControls()) {
        json.beginObject();
        json.key("kind").value(kKindNames[static_cast<std::size_t>(row.kind)]);
        json.key("name").value(row.name);
        writePlace(json, row.place);
        json.key("font");
        writeFont(json, row.font);
        json.key("fore");
        writeColour(json, row.fore);
        json.key("align").value(alignName(row.align));
        json.key("text").value(layout::aboutContentText(
            row.content, build::kVersionMajor, build::kVersionMinor, build::kVersionPatch));
        json.key("accessibleName").value(row.accessibleName);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.text();
}

std::string helpJson() {
    JsonWriter json;
    json.beginObject();
    json.key("title").value(texts::kHelpTitle);
    json.key("close").value(texts::kHelpClose);
    json.key("anchor").value(texts::helpAnchor(texts::kHelpContext));
    json.endObject();
    return json.text();
}

}  // namespace orvane::web
