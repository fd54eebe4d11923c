#include "texts/accessible_texts.h"

#include <array>
#include <span>
#include <utility>

#include "texts/captions.h"

namespace orvane::texts {

namespace {

using Entry = std::pair<std::string_view, std::string_view>;

// A scroll bar is named after its box, so that the two are told apart; the
// translucency bar counts tenths of a millimetre, which its name says.
constexpr std::array kControlNames{
    Entry{"TxtDateNaiss", "Date de naissance"},
    Entry{"TxtDatEcho", "Date du jour"},
    Entry{"TxtAgeMat", "Age Mat (ans)"},
    Entry{"ScrAgeMat", "Age Mat (ans), réglage"},
    Entry{"Check1", "ATCD de T21"},
    Entry{"List1", "Signes échographiques"},
    Entry{"TxtRiskSero", "Risque sérologique donné (1/N)"},
    Entry{"ScrRSero", "Risque sérologique donné (1/N), réglage"},
    Entry{"TxtLCC", "LCC (mm)"},
    Entry{"ScrLCC", "LCC (mm), réglage"},
    Entry{"TxtNC", "Clarté Nucale (mm)"},
    Entry{"ScrCN", "Clarté Nucale (1/10 mm), réglage"},
    Entry{"CmdCalcule", "Calcule"},
    Entry{"CmdEfface", "Nouvelle Patiente"},
    Entry{"Command1", "Quitter"},
};

// Which risk each result label shows; the frame around it tells the age.
constexpr std::array kResultNames{
    Entry{"LblAge", "Risque lié à l'âge"},
    Entry{"LblAgeT", "Risque lié à l'âge"},
    Entry{"LblRCN", "Risque lié à la clarté nucale"},
    Entry{"LblRCNT", "Risque lié à la clarté nucale"},
    Entry{"LblRiskSero", "Risque sérologique"},
    Entry{"LblRiskSeroT", "Risque sérologique"},
    Entry{"LblRiskInt", "Risque intégré"},
    Entry{"LblRiskIntT", "Risque intégré"},
    Entry{"LblRiskEcho", "Risque intégré total, après écho morpho"},
};

constexpr std::string_view kRiskWord = "Risque ";

std::string_view lookUp(std::span<const Entry> table, std::string_view control) {
    for (const auto& [name, text] : table) {
        if (name == control) return text;
    }
    return {};
}

}  // namespace

std::string_view calculatorAccessibleName(std::string_view control) {
    return lookUp(kControlNames, control);
}

std::string resultAccessibleName(std::string_view label, std::string_view frameCaption) {
    std::string name(lookUp(kResultNames, label));
    // Every result frame that names an age reads "Risque à …": keep the "à …".
    if (frameCaption.starts_with(kRiskAtAgePrefix)) {
        name += ", ";
        name += frameCaption.substr(kRiskWord.size());
    }
    return name;
}

std::string resultAccessibleValue(std::string_view caption, bool high) {
    std::string value(caption);
    if (high && !caption.empty()) {
        value += ", ";
        value += kHighRiskWords;
    }
    return value;
}

}  // namespace orvane::texts
