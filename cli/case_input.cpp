#include "cli/case_input.h"

#include <algorithm>

#include "texts/blanks.h"

namespace orvane::cli {

void MarkerList::add(int position) {
    if (std::find(begin(), end(), position) != end()) return;
    if (count_ < positions_.size()) positions_[count_++] = position;
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return std::equal(
        text.begin(), text.end(), lowerCase.begin(), lowerCase.end(),
        [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

std::optional<int> markerPosition(std::string_view text) {
    text = texts::trimBlanks(text);
    if (text.size() != 1 || text[0] < '0' || text[0] >= '0' + kMarkerCount) {
        return std::nullopt;
    }
    return text[0] - '0';
}

bool readMarkerList(std::string_view text, MarkerList& markers) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (texts::isBlank(text[pos])) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && !texts::isBlank(text[end])) ++end;
        const std::optional<int> position = markerPosition(text.substr(pos, end - pos));
        if (!position) return false;
        markers.add(*position);
        pos = end;
    }
    return true;
}

std::optional<bool> historyValue(std::string_view text) {
    text = texts::trimBlanks(text);
    if (text.empty() || text == "0" || equalsIgnoringCase(text, "non")) return false;
    if (text == "1" || equalsIgnoringCase(text, "oui")) return true;
    return std::nullopt;
}

}  // namespace orvane::cli
