#pragma once

// What no caption may ever show, whatever was typed: the words "nan" or
// "inf", a negative zero, a number with more digits than a double holds,
// or a risk "1/N" whose N is below what a probability allows. The fuzz
// targets abort on the first fault, so the crash file is the event sequence
// that produced it; the property tests report the fault and go on.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::fuzz {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string describe(std::string_view what, std::string_view where, std::string_view text) {
    return std::string(what) + " in " + std::string(where) + ": \"" + std::string(text) + "\"";
}

[[noreturn]] inline void fail(std::string_view what, std::string_view where,
                              std::string_view text) {
    const std::string fault = describe(what, where, text);
    std::fprintf(stderr, "%s\n", fault.c_str());
    std::abort();
}

using Fault = std::optional<std::string>;

// Every word of letters, whole: "nan" and "inf" are faults, "infini" in a
// sentence would not be.
inline Fault wordFault(std::string_view text, std::string_view where) {
    for (std::size_t i = 0; i < text.size();) {
        if (!isLetter(text[i])) {
            ++i;
            continue;
        }
        std::string word;
        while (i < text.size() && isLetter(text[i])) word.push_back(lower(text[i++]));
        if (word == "nan" || word == "inf" || word == "infinity")
            return describe("non-finite", where, text);
    }
    return std::nullopt;
}

// Every number: [-] digits [, digits] [E sign digits]. A "1/" that starts a
// risk has its N below `floor` reported.
inline Fault numberFault(std::string_view text, std::string_view where, double floor) {
    for (std::size_t i = 0; i < text.size();) {
        if (!isDigit(text[i]) || (i > 0 && (isDigit(text[i - 1]) || text[i - 1] == ','))) {
            ++i;
            continue;
        }
        const bool negative = i > 0 && text[i - 1] == '-';
        const std::size_t start = i;
        int significant = 0;
        bool allZero = true;
        bool seenNonZero = false;
        while (i < text.size() && (isDigit(text[i]) || text[i] == ',')) {
            if (text[i] == ',' && (i + 1 >= text.size() || !isDigit(text[i + 1]))) break;
            if (isDigit(text[i])) {
                if (text[i] != '0') allZero = false, seenNonZero = true;
                if (seenNonZero) ++significant;
            }
            ++i;
        }
        // Trailing zeros of a whole number are not significant (1000000).
        std::string_view number = text.substr(start, i - start);
        if (number.find(',') == std::string_view::npos) {
            std::size_t zeros = 0;
            while (zeros < number.size() && number[number.size() - 1 - zeros] == '0') ++zeros;
            if (!allZero) significant -= static_cast<int>(zeros);
        }
        if (significant > 15) return describe("more than 15 significant digits", where, text);
        if (negative && allZero) return describe("negative zero", where, text);
        // A risk: "1/" then N, with "1" standing alone.
        if (number == "1" && i + 1 < text.size() && text[i] == '/' && isDigit(text[i + 1]) &&
            (start == 0 || text[start - 1] != '/')) {
            std::size_t end = i + 1;
            double n = 0;
            while (end < text.size() && isDigit(text[end])) n = n * 10 + (text[end++] - '0');
            if (end < text.size() && text[end] == ',' && end + 1 < text.size() &&
                isDigit(text[end + 1])) {
                double scale = 0.1;
                for (++end; end < text.size() && isDigit(text[end]); ++end, scale /= 10)
                    n += (text[end] - '0') * scale;
            }
            // "1E+20" written after the digits: far above any floor.
            if (end < text.size() && text[end] == 'E') n = 1e300;
            if (n < floor) return describe("risk below its floor", where, text);
        }
        if (i < text.size() && text[i] == 'E') {
            ++i;
            if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
            while (i < text.size() && isDigit(text[i])) ++i;
        }
    }
    return std::nullopt;
}

// `floor` is the least N a "1/N" of this caption may show.
inline Fault captionFault(std::string_view text, std::string_view where, double floor) {
    if (Fault fault = wordFault(text, where)) return fault;
    return numberFault(text, where, floor);
}

inline void checkCaption(std::string_view text, std::string_view where, double floor) {
    if (const Fault fault = captionFault(text, where, floor)) {
        std::fprintf(stderr, "%s\n", fault->c_str());
        std::abort();
    }
}

}  // namespace orvane::fuzz
