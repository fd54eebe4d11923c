#include "model/markers.h"

#include "texts/marker_texts.h"

namespace orvane {

static_assert(texts::kMarkerTexts.size() == kMarkers.size(),
              "every marker of the list has its factor");

double markerCoefficient(const std::array<double, kMarkerCount>& factors) {
    return factors[2] * factors[3] * factors[4] * factors[5] * factors[6] * factors[7] /
           factors[0] / factors[1];
}

}  // namespace orvane
