#include "report/line_wrap.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace orvane {

namespace {

constexpr char kSpace = ' ';

std::string_view withoutTrailingSpaces(std::string_view text) {
    const std::size_t last = text.find_last_not_of(kSpace);
    return last == std::string_view::npos ? text.substr(0, 0) : text.substr(0, last + 1);
}

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// A combining diacritical mark (U+0300 to U+036F: an accent typed after its
// letter) starts at text[i]; cutting before it would tear the accent from
// its letter.
bool startsCombiningMark(std::string_view text, std::size_t i) {
    if (i + 1 >= text.size()) return false;
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    return (lead == 0xCC && next >= 0x80 && next <= 0xBF) ||
           (lead == 0xCD && next >= 0x80 && next <= 0xAF);
}

bool isCharacterBoundary(std::string_view text, std::size_t i) {
    return i == text.size() || (!isContinuation(text[i]) && !startsCombiningMark(text, i));
}

// The largest of the ascending `ends` whose row text.substr(0, end) fits.
// A longer row is never narrower, so the ends that fit come first.
template <typename Fits>
std::optional<std::size_t> lastFitting(const std::vector<std::size_t>& ends, Fits fits) {
    const auto firstTooWide = std::partition_point(ends.begin(), ends.end(), fits);
    if (firstTooWide == ends.begin()) return std::nullopt;
    return *(firstTooWide - 1);
}

}  // namespace

std::vector<std::string_view> wrapLine(std::string_view text, double start, double right,
                                       const TextWidth& width) {
    std::vector<std::string_view> rows;
    std::string_view rest = text;
    double x = start;
    const auto fits = [&](std::string_view row) {
        return x + width(withoutTrailingSpaces(row)) <= right;
    };
    while (true) {
        if (withoutTrailingSpaces(rest).empty() || fits(rest)) {
            rows.push_back(rest);
            return rows;
        }
        const std::size_t firstWord = rest.find_first_not_of(kSpace);
        const auto prefixFits = [&](std::size_t end) { return fits(rest.substr(0, end)); };

        // Before each word but the first: the indentation stays with it.
        std::vector<std::size_t> wordStarts;
        for (std::size_t i = firstWord + 1; i < rest.size(); ++i) {
            if (rest[i] != kSpace && rest[i - 1] == kSpace) wordStarts.push_back(i);
        }
        if (const std::optional<std::size_t> end = lastFitting(wordStarts, prefixFits)) {
            rows.push_back(withoutTrailingSpaces(rest.substr(0, *end)));
            rest.remove_prefix(*end);
            x = 0.0;
            continue;
        }
        if (x > 0.0) {
            // Not one word fits after what the row already holds: the text
            // starts on the next row.
            rows.push_back(rest.substr(0, 0));
            x = 0.0;
            continue;
        }
        // A word wider than a whole row: cut after the last character that
        // fits, and after one character at least, so that every row moves on.
        const std::size_t wordEnd = std::min(rest.find(kSpace, firstWord), rest.size());
        std::vector<std::size_t> cuts;
        for (std::size_t i = firstWord + 1; i <= wordEnd; ++i) {
            if (isCharacterBoundary(rest, i)) cuts.push_back(i);
        }
        const std::size_t cut = lastFitting(cuts, prefixFits).value_or(cuts.front());
        rows.push_back(rest.substr(0, cut));
        rest.remove_prefix(cut);
        // A cut at the word's end leaves at most blanks, which need no row.
        if (withoutTrailingSpaces(rest).empty()) return rows;
        x = 0.0;
    }
}

}  // namespace orvane
