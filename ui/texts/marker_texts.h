#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orvane::texts {

inline constexpr int kMarkerCount = 8;

// The ultrasound markers, by their position in the marker list. The factors
// that go with them belong to the risk model (model/markers.h).
struct MarkerTexts {
    std::string_view listText;     // the item of the check list
    std::string_view explanation;  // first line of the marker's explanation
    std::string_view source;       // second line: the literature source
};

const std::array<MarkerTexts, kMarkerCount>& markerTexts();

// Explanation and source joined by CR LF, as the explanation label shows them.
std::string markerInfo(int position);

}  // namespace orvane::texts
