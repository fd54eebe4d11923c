#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "model/locale.h"
#include "model/numbers.h"
#include "model/short_copy.h"

namespace orvane {

// The caption a label or a frame shows, and a caption being composed of a
// few pieces, fixed texts and figures. A calculation composes about
// fifteen captions and the reset before a case empties them again, a
// million times over in the file mode: each caption is kept in the
// control's own room, where it is composed when the control shows none,
// with no call into the string library. Every caption the program composes
// fits; a longer one still comes out whole, from the heap.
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
            // `text` may be this caption or part of it, as std::string
            // allows: copyShort reads each word before writing over it.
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

    ControlText& append(std::string_view piece) {
        if (!long_ && piece.size() <= kRoom - size_) {
            size_ =
                static_cast<std::uint8_t>(copyShort(chars_.data() + size_, piece) - chars_.data());
        } else {
            appendLong(piece);
        }
        return *this;
    }
    // NumberText's text, written in place.
    ControlText& appendNumber(double value, const Locale& locale) {
        if (!long_ && NumberChars::kCapacity <= kRoom - size_) {
            size_ = static_cast<std::uint8_t>(
                writeNumberText(chars_.data() + size_, value, locale) - chars_.data());
            return *this;
        }
        return append(NumberChars(value, locale).view());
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
    // Long enough for any caption of the program, composed in place: a
    // risk, a figure with its unit, "Risque à 12,2 SA", and the longest,
    // "Coefficient de risque = " with room for any figure after it.
    static constexpr std::size_t kRoom = 54;

    // Both through a copy: `text` may lie in this very caption.
    void assignLong(std::string_view text) {
        std::string copy(text);
        spilled_.swap(copy);
        long_ = true;
    }
    void appendLong(std::string_view piece) {
        std::string whole(view());
        whole.append(piece);
        spilled_.swap(whole);
        long_ = true;
    }

    std::array<char, kRoom> chars_;  // the first size_ are the caption
    std::uint8_t size_ = 0;
    bool long_ = false;    // the caption is in spilled_
    std::string spilled_;  // a caption longer than chars_ holds
};

}  // namespace orvane
