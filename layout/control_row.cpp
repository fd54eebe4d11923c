#include "layout/control_row.h"

#include <type_traits>

namespace orvane::layout {

std::string_view controlName(const ControlRow& row) {
    return std::visit(
        [&row](auto id) -> std::string_view {
            using Id = decltype(id);
            if constexpr (std::is_same_v<Id, ClientArea>) {
                return {};
            } else if constexpr (std::is_same_v<Id, WindowControl>) {
                // Named where its caption is, so the caption finds it.
                return row.caption ? texts::calculatorControlName(*row.caption) : row.name;
            } else {
                return orvane::controlName(id);
            }
        },
        row.id);
}

}  // namespace orvane::layout
