#pragma once

#include <cstddef>
#include <string_view>

namespace orvane::texts {

// A caption a window gives one of its controls, by the window's own ids.
template <typename Id>
struct CaptionEntry {
    Id id;
    std::string_view control;  // the control's classic name, also its Qt object name
    std::string_view caption;  // "&" marks the access key
};

// A table whose entries stand at their id's place, so that a look-up is an
// index: true when each entry's id is its position and no id is left out.
// Checked with static_assert, so an entry missing or out of place stops the
// build instead of showing another control's text.
template <class Table>
constexpr bool inIdOrder(const Table& table, std::size_t idCount) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].id) != i) return false;
    }
    return table.size() == idCount;
}

}  // namespace orvane::texts
