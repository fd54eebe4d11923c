#include "ui/texts/marker_texts.h"

#include <string>

namespace orvane::texts {

const std::array<MarkerTexts, kMarkerCount>& markerTexts() {
    // The spellings, blanks and the odd apostrophe in the sources are the
    // program's own texts, kept exactly as practitioners know them.
    static const std::array<MarkerTexts, kMarkerCount> kTexts{{
        {"OPN présents au 1er trimestre",
         "OPN présents au 1er trimestre, diminue le risque par 3,7",
         "Selon DIDAZI, The Lancet 17/11/01"},
        {"Echo morpho du 2ème Ter normale", "Echo Morpho Normale. Diminue le risque par 2,78", " "},
        {"Fémur court", "Fémur court, risque multiplié par 1,5", " Razuzi JUM, 20:1053-1063' 2001"},
        {"Anses hyperéchogènes", "Anses hyperéchogènes, risque multiplié par 6,7",
         " Razuzi JUM, 20:1053-1063' 2001"},
        {"Foyer hyperéchogène intra-cardiaque",
         "Foyer hyperéchogènique intra-cardiaque à T2, multiplie le risque par 1,8",
         " Razuzi JUM, 20:1053-1063' 2001"},
        {"Humérus court", "Humérus court, risque multiplié par 5,1",
         " Razuzi JUM, 20:1053-1063' 2001"},
        {"Absence des OPN au 1er trimestre", "Absence des OPN à T1, risque multiplié par 146",
         " DIDAZI, The Lancet 17/11/01"},
        {"Pyelectasie", "Pyelectasie, risque multiplié par 1,5", " Razuzi JUM, 20:1053-1063' 2001"},
    }};
    return kTexts;
}

std::string markerInfo(int position) {
    const MarkerTexts& texts = markerTexts().at(static_cast<std::size_t>(position));
    std::string info;
    info.reserve(texts.explanation.size() + 2 + texts.source.size());
    info.append(texts.explanation).append("\r\n").append(texts.source);
    return info;
}

}  // namespace orvane::texts
