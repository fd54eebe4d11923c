#include "model/form_controls.h"

#include <array>

namespace orvane {

namespace {

template <std::size_t N, typename Id>
std::string_view lookup(const std::array<std::string_view, N>& names, Id id) {
    return names.at(static_cast<std::size_t>(id));
}

}  // namespace

std::string_view controlName(TextBoxId id) {
    static constexpr std::array<std::string_view, kTextBoxCount> kNames{
        "TxtDateNaiss", "TxtAgeMat", "TxtDatEcho", "TxtLCC", "TxtNC", "TxtRiskSero"};
    return lookup(kNames, id);
}

std::string_view controlName(LabelId id) {
    static constexpr std::array<std::string_view, kLabelCount> kNames{
        "LblAge",     "LblAgeT",     "LblRCN",      "LblRCNT",   "LblRiskSero", "LblRiskSeroT",
        "LblRiskInt", "LblRiskIntT", "LblRiskEcho", "LblMedCn",  "LblMultMed",  "LblRisqRelatif",
        "LblRapVrai", "LblAgeGesta", "LblCoef",     "LblSignes", "LblRGlobal"};
    return lookup(kNames, id);
}

std::string_view controlName(FrameId id) {
    static constexpr std::array<std::string_view, kFrameCount> kNames{
        "Frame5",  "Frame6",  "Frame7",  "Frame8",  "Frame9",
        "Frame10", "Frame11", "Frame12", "Frame13", "Frame15"};
    return lookup(kNames, id);
}

std::string_view controlName(PictureId id) {
    static constexpr std::array<std::string_view, kPictureCount> kNames{
        "ImgAge", "ImgSero", "ImgCN", "ImgInt", "ImgEchoMorph"};
    return lookup(kNames, id);
}

std::string_view controlName(ScrollBarId id) {
    static constexpr std::array<std::string_view, kScrollBarCount> kNames{"ScrAgeMat", "ScrLCC",
                                                                          "ScrCN", "ScrRSero"};
    return lookup(kNames, id);
}

}  // namespace orvane
