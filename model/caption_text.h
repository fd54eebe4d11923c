#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/locale.h"
#include "model/numbers.h"
#include "model/short_copy.h"

namespace orvane {

// A caption being composed of a few pieces, fixed texts and figures, before
// it is set on its control. A calculation composes about fifteen of them,
// and a case of the file mode runs one calculation: they are built on the
// stack. A caption longer than the room here (none of the program's own
// is) still comes out whole, from the heap.
class CaptionText {
public:
    CaptionText() = default;
    explicit CaptionText(std::string_view piece) { append(piece); }

    // Only the first size_ characters are ever written or read: the rest is
    // not zeroed for each caption, and a copy takes only those.
    CaptionText(const CaptionText& other) : size_(other.size_), spilled_(other.spilled_) {
        copyShort(chars_.data(), std::string_view(other.chars_.data(), other.size_));
    }
    CaptionText& operator=(const CaptionText& other) {
        if (this != &other) {
            copyShort(chars_.data(), std::string_view(other.chars_.data(), other.size_));
            size_ = other.size_;
            spilled_ = other.spilled_;
        }
        return *this;
    }
    ~CaptionText() = default;

    CaptionText& append(std::string_view piece) {
        if (spilled_.empty() && piece.size() <= kCapacity - size_) {
            size_ =
                static_cast<std::size_t>(copyShort(chars_.data() + size_, piece) - chars_.data());
        } else {
            spill(piece);
        }
        return *this;
    }

    // NumberText's text, written in place.
    CaptionText& appendNumber(double value, const Locale& locale) {
        if (spilled_.empty() && NumberChars::kCapacity <= kCapacity - size_) {
            size_ = static_cast<std::size_t>(writeNumberText(chars_.data() + size_, value, locale) -
                                             chars_.data());
            return *this;
        }
        return append(NumberChars(value, locale).view());
    }

    std::string_view view() const {
        return spilled_.empty() ? std::string_view(chars_.data(), size_) : spilled_;
    }

private:
    static constexpr std::size_t kCapacity = 64;

    // Goes on in spilled_ with `piece`, which does not fit.
    void spill(std::string_view piece);

    std::array<char, kCapacity> chars_;  // the first size_ are the caption
    std::size_t size_ = 0;
    std::string spilled_;  // the whole caption once it outgrew chars_
};

}  // namespace orvane
