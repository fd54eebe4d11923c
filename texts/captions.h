#pragma once

#include <span>
#include <string_view>

namespace orvane::texts {

// A caption assigned to a control of the calculator window when it loads.
struct ControlCaption {
    std::string_view control;  // the control's name, also its Qt object name
    std::string_view caption;  // "&" marks the access key
};

inline constexpr std::string_view kApplicationTitle = "Orvane";
inline constexpr std::string_view kCalculatorTitle = "Risque de trisomie 21";

// Every caption the calculator window receives at load (LIBELLES_PRINCIPAL).
std::span<const ControlCaption> calculatorCaptions();

// The caption of one control in calculatorCaptions(); empty when it has none.
std::string_view calculatorCaption(std::string_view control);

// Pieces of the result captions that the calculation writes.
inline constexpr std::string_view kRiskPrefix = "1/";
inline constexpr std::string_view kGestationalAgeSuffix = " S.A.";
inline constexpr std::string_view kRiskAtAgePrefix = "Risque à ";
inline constexpr std::string_view kRiskAtAgeSuffix = " SA";
inline constexpr std::string_view kMillimetreSuffix = " mm";
inline constexpr std::string_view kCoefficientPrefix = "Coefficient de risque = ";

}  // namespace orvane::texts
