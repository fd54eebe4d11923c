#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/markers.h"

namespace orvane::cli {

// The markers of one case, in the order they are to be checked. Checking an
// item that is already checked does nothing in the window, so a repeated
// position is dropped here and eight positions are always enough.
class MarkerList {
public:
    void add(int position);
    void clear() { count_ = 0; }

    const int* begin() const { return positions_.data(); }
    const int* end() const { return positions_.data() + count_; }
    std::size_t size() const { return count_; }

private:
    std::array<int, kMarkerCount> positions_{};
    std::size_t count_ = 0;
};

// One patient's inputs, as the user typed them on the command line or in a
// cell. An empty text leaves its box as the fresh window has it (the exam
// date stays today). The views point into the arguments or the current line
// and live no longer than they do.
struct CaseInput {
    std::string_view birthDate;  // TxtDateNaiss
    std::string_view examDate;   // TxtDatEcho
    std::string_view age;        // TxtAgeMat, overrides the age from the birth date
    bool history = false;        // Check1
    std::string_view lcc;        // TxtLCC
    std::string_view nt;         // TxtNC
    std::string_view serum;      // TxtRiskSero
    MarkerList markers;          // List1 positions, checked after the calculation

    void clear() { *this = CaseInput{}; }
};

// A marker position written as one of the digits 0 to 7, blanks around
// allowed; nothing for anything else.
std::optional<int> markerPosition(std::string_view text);

// Reads a list of marker positions separated by blanks ("2 6") into
// `markers`; false when a piece is not a position (the list is then partly
// filled). An empty or blank text is an empty list.
bool readMarkerList(std::string_view text, MarkerList& markers);

// The history cell: "1", "oui" for a history, "0", "non" or an empty cell
// for none, case and surrounding blanks ignored. Nothing for anything else.
std::optional<bool> historyValue(std::string_view text);

// Whether `text` is `lowerCase` with any of its ASCII letters in capitals.
bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase);

}  // namespace orvane::cli
