#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orvane::texts {

// The ultrasound markers, by their position in the marker list. The factors
// that go with them belong to the risk model (model/markers.h).
struct MarkerTexts {
    std::string_view listText;     // the item of the check list
    std::string_view explanation;  // first line of the marker's explanation
    std::string_view source;       // second line: the literature source
};

// The spellings, blanks and the odd apostrophe in the sources are the
// program's own texts, kept exactly as practitioners know them. The risk
// model checks that it has a factor for each of these items.
inline constexpr auto kMarkerTexts = std::to_array<MarkerTexts>({
    {"OPN présents au 1er trimestre", "OPN présents au 1er trimestre, diminue le risque par 3,7",
     "Selon DIDAZI, The Lancet 17/11/01"},
    {"Echo morpho du 2ème Ter normale", "Echo Morpho Normale. Diminue le risque par 2,78", " "},
    {"Fémur court", "Fémur court, risque multiplié par 1,5", " Razuzi JUM, 20:1053-1063' 2001"},
    {"Anses hyperéchogènes", "Anses hyperéchogènes, risque multiplié par 6,7",
     " Razuzi JUM, 20:1053-1063' 2001"},
    {"Foyer hyperéchogène intra-cardiaque",
     "Foyer hyperéchogènique intra-cardiaque à T2, multiplie le risque par 1,8",
     " Razuzi JUM, 20:1053-1063' 2001"},
    {"Humérus court", "Humérus court, risque multiplié par 5,1", " Razuzi JUM, 20:1053-1063' 2001"},
    {"Absence des OPN au 1er trimestre", "Absence des OPN à T1, risque multiplié par 146",
     " DIDAZI, The Lancet 17/11/01"},
    {"Pyelectasie", "Pyelectasie, risque multiplié par 1,5", " Razuzi JUM, 20:1053-1063' 2001"},
});

// Explanation and source joined by CR LF, as the explanation label shows them.
std::string markerInfo(int position);

}  // namespace orvane::texts
