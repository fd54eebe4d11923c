#pragma once

#include <array>

namespace orvane {

// How a checked marker acts on the probability of trisomy 21.
enum class MarkerEffect { Divides, Multiplies };

struct Marker {
    double factor;
    MarkerEffect effect;
};

// The factors of the markers, by list position (their texts are in
// texts/marker_texts.h).
inline constexpr auto kMarkers = std::to_array<Marker>({
    {3.7, MarkerEffect::Divides},     // nasal bones seen in the first trimester
    {2.78, MarkerEffect::Divides},    // normal second-trimester morphology scan
    {1.5, MarkerEffect::Multiplies},  // short femur
    {6.7, MarkerEffect::Multiplies},  // hyperechogenic bowel
    {1.8, MarkerEffect::Multiplies},  // intracardiac echogenic focus
    {5.1, MarkerEffect::Multiplies},  // short humerus
    {146, MarkerEffect::Multiplies},  // nasal bones absent in the first trimester
    {1.5, MarkerEffect::Multiplies},  // pyelectasis
});
inline constexpr int kMarkerCount = static_cast<int>(kMarkers.size());

// CoefEcho from the eight factors (1 for an unchecked item): the multiplying
// factors 2 to 7 multiplied from left to right, then divided by factor 0 and
// factor 1. The order is the program's; another order can differ in the
// last bit and so in a rounded caption.
double markerCoefficient(const std::array<double, kMarkerCount>& factors);

}  // namespace orvane
