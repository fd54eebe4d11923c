#include "cli/case_input.h"

#include <algorithm>

namespace orvane::cli {

namespace {

constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return std::equal(
        text.begin(), text.end(), lowerCase.begin(), lowerCase.end(),
        [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

}  // namespace

void MarkerList::add(int position) {
    if (std::find(begin(), end(), position) != end()) return;
    if (count_ < positions_.size()) positions_[count_++] = position;
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int> markerPosition(std::string_view text) {
    text = trimBlanks(text);
    if (text.size() != 1 || text[0] < '0' || text[0] >= '0' + kMarkerCount) {
        return std::nullopt;
    }
    return text[0] - '0';
}

bool readMarkerList(std::string_view text, MarkerList& markers) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (isBlank(text[pos])) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && !isBlank(text[end])) ++end;
        const std::optional<int> position = markerPosition(text.substr(pos, end - pos));
        if (!position) return false;
        markers.add(*position);
        pos = end;
    }
    return true;
}

std::optional<bool> historyValue(std::string_view text) {
    text = trimBlanks(text);
    if (text.empty() || text == "0" || equalsIgnoringCase(text, "non")) return false;
    if (text == "1" || equalsIgnoringCase(text, "oui")) return true;
    return std::nullopt;
}

}  // namespace orvane::cli
