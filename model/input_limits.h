#pragma once

// What the calculator accepts, in one place: the bounds of each input, the
// high-risk limit of the colour rule and the ranges of the scroll bars.
// Each bound is written as the calculation tests it (inclusive or not).

#include "model/form_controls.h"

namespace orvane::limits {

// Maternal age in years: above it the age is refused (MSG_AGE_MAX); 50
// itself is accepted, although the message asks for an age below 50.
inline constexpr double kMaximumAge = 50;

// The age risk at the gestational age is given only below 41 weeks
// (weeks.days); from 41 on, only the risk at term is shown.
inline constexpr double kGestationalAgeLimit = 41;

// Crown-rump length in mm, both bounds excluded although the message speaks
// of 45 to 84 mm, as the nuchal-translucency risk has always tested them.
// The dating stops at the same upper bound, so every length that the
// nuchal risk accepts has a gestational age.
inline constexpr double kLccLowerExclusive = 44;
inline constexpr double kLccUpperExclusive = 86;

// A laboratory's serum risk 1/N is a probability: N is at least 1. Above
// 1e12 no laboratory reports, and every N derived from it (at term, the
// integrated risks) would no longer be a whole number written in full.
inline constexpr double kLowestSerumN = 1;
inline constexpr double kHighestSerumN = 1e12;

// The colour rule shows N <= 200 as a high risk, 200 included. It is fixed
// and does not follow the amniocentesis threshold of the letter.
inline constexpr double kHighRiskLimit = 200;

// The letter's amniocentesis threshold, the N of a risk 1/N, as typed in the
// settings and rounded to a whole number; both bounds accepted. Below 1 it is
// no risk at all, and a letter that read "faible car inferieur à 1/0" would
// mislead the patient; above, the 16-bit whole number the threshold has
// always been kept in. The messages that refuse a threshold are built from
// these two.
inline constexpr int kLowestLetterThreshold = 1;
inline constexpr int kHighestLetterThreshold = 32767;

// The scroll bars, where they start and the bounds the user moves them
// within. They only write their box: what the calculation accepts is
// settled by the bounds above (the LCC bar goes down to 44, which is
// refused, and the boxes take any typed value).
// The last figure is the step of Page Up and Page Down.
inline constexpr ScrollBarState kAgeBar{30, 16, 60, 5};            // years
inline constexpr ScrollBarState kLccBar{53, 44, 85, 5};            // mm
inline constexpr ScrollBarState kNuchalBar{15, 0, 60, 5};          // tenths of a mm
inline constexpr ScrollBarState kSerumBar{1000, 100, 10000, 100};  // N of 1/N

}  // namespace orvane::limits
