#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "model/short_copy.h"

namespace orvane {

// The caption a label or a frame shows. A calculation sets about fifteen
// captions and the reset before a case empties them again, a million
// times over in the file mode: each caption is kept in the control's own
// room, so that setting one is a short copy with no call into the string
// library. Every caption the program composes fits; a longer one still
// comes out whole, from the heap.
class ControlText {
public:
    ControlText() = default;
    ControlText(std::string_view text) { assign(text); }  // NOLINT: a caption is set from text

    ControlText(const ControlText& other) { assign(other.view()); }
    ControlText& operator=(const ControlText& other) {
        if (this != &other) assign(other.view());
        return *this;
    }
    ControlText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    ~ControlText() = default;

    void assign(std::string_view text) {
        if (text.size() <= kRoom) {
            // A caption set to itself comes out unchanged: each word is read
            // before it is written back in its place.
            copyShort(chars_.data(), text);
            size_ = static_cast<std::uint8_t>(text.size());
            long_ = false;
        } else {
            assignLong(text);
        }
    }
    void clear() {
        size_ = 0;
        long_ = false;
    }

    std::string_view view() const {
        return long_ ? std::string_view(spilled_) : std::string_view(chars_.data(), size_);
    }
    operator std::string_view() const { return view(); }  // NOLINT: read as text wherever text is
    std::string str() const { return std::string(view()); }

    bool empty() const { return !long_ && size_ == 0; }
    std::size_t size() const { return view().size(); }
    const char* data() const { return view().data(); }
    char operator[](std::size_t i) const { return view()[i]; }

    friend bool operator==(const ControlText& a, const ControlText& b) {
        return a.view() == b.view();
    }
    friend bool operator==(const ControlText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const ControlText& a, const char* b) {
        return a.view() == std::string_view(b);
    }
    friend std::ostream& operator<<(std::ostream& out, const ControlText& text) {
        return out << text.view();
    }

private:
    // Long enough for any caption of the program: a risk, a figure with its
    // unit, "Risque à 12,2 SA", the coefficient of the markers.
    static constexpr std::size_t kRoom = 46;

    void assignLong(std::string_view text) {
        // Through a copy: `text` may lie in spilled_ itself.
        std::string copy(text);
        spilled_ = std::move(copy);
        long_ = true;
    }

    std::array<char, kRoom> chars_;  // the first size_ are the caption
    std::uint8_t size_ = 0;
    bool long_ = false;    // the caption is in spilled_
    std::string spilled_;  // a caption longer than chars_ holds
};

}  // namespace orvane
