#pragma once

#include <cstddef>
#include <ostream>

namespace orvane::bench {

// Writes a file of cases in the form the command line reads: a header, then
// `rows` varied, realistic patients: most with an age, some with a birth
// date instead, a few with a history, about one in six with markers, and a
// few that raise the window's messages (no age, LCC out of range, no NT).
// The same `rows` always gives the same file.
void writeCases(std::ostream& out, std::size_t rows);

}  // namespace orvane::bench
