#include "model/markers.h"

namespace orvane {

double markerCoefficient(const std::array<double, texts::kMarkerCount>& factors) {
    return factors[2] * factors[3] * factors[4] * factors[5] * factors[6] * factors[7] /
           factors[0] / factors[1];
}

}  // namespace orvane
