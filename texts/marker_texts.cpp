#include "texts/marker_texts.h"

#include <string>

namespace orvane::texts {

std::string markerInfo(int position) {
    const MarkerTexts& texts = kMarkerTexts.at(static_cast<std::size_t>(position));
    std::string info;
    info.reserve(texts.explanation.size() + 2 + texts.source.size());
    info.append(texts.explanation).append("\r\n").append(texts.source);
    return info;
}

}  // namespace orvane::texts
