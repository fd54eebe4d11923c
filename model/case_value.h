#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "model/locale.h"
#include "model/numbers.h"

namespace orvane {

// One field of the case record: empty (never set since the window opened),
// a text kept exactly as typed, or a number. A text is converted with
// LocaleNumber whenever a formula or a test needs its value.
class CaseValue {
public:
    CaseValue() = default;
    CaseValue(double number) : value_(number) {}              // NOLINT: a field is assigned numbers
    CaseValue(std::string text) : value_(std::move(text)) {}  // NOLINT: and texts

    // A number assigned in place: the same as assigning a new number field,
    // without the temporary field moved in. A case assigns about thirty.
    // Only for a double itself, so that `field = {}` still empties a field.
    template <std::same_as<double> Number>
    CaseValue& operator=(Number number) {
        value_ = number;
        readSeparator_ = kNotRead;
        return *this;
    }

    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }

    const std::string& text() const { return std::get<std::string>(value_); }
    double number() const { return std::get<double>(value_); }

    // The field's numeric value: a number as stored, a text through
    // LocaleNumber; nothing for an empty field or a text that is no number.
    std::optional<double> value(const Locale& locale) const {
        const double* number = numberIn(locale);
        return number ? std::optional<double>(*number) : std::nullopt;
    }

    // The same value where it is held, null for none: valid until the field
    // changes. The calculation reads its fields this way. An optional<double>
    // built in memory from its two parts, stored apart, and then copied
    // whole makes the processor wait for the stores before it can load the
    // copy; the calculation reads a few tens of values per case, and that
    // wait cost more than the rest of their reading.
    const double* numberIn(const Locale& locale) const {
        if (const double* number = std::get_if<double>(&value_)) return number;
        if (const std::string* text = std::get_if<std::string>(&value_)) {
            // One calculation reads the same text field many times; its
            // reading under a separator never changes while the text stays.
            if (readSeparator_ != locale.decimalSeparator) {
                read_ = LocaleNumber(*text, locale);
                readSeparator_ = locale.decimalSeparator;
            }
            return read_ ? &*read_ : nullptr;
        }
        return nullptr;
    }
    // The value, or `fallback` for an empty field or a text that is no number.
    double numberOr(double fallback, const Locale& locale) const {
        const double* const number = numberIn(locale);
        return number ? *number : fallback;
    }

    void clear() {
        value_ = std::monostate{};
        readSeparator_ = kNotRead;
    }

    // Holds a copy of `text`, in the storage of the text already held if
    // any: the same as assigning a new text field, without the temporaries.
    void assignText(std::string_view text) {
        readSeparator_ = kNotRead;
        if (std::string* held = std::get_if<std::string>(&value_)) {
            held->assign(text);
        } else {
            // An empty text first, which cannot throw, then the copy: a text
            // whose building may throw is built aside by the variant and
            // moved in, two copies instead of one.
            value_.emplace<std::string>().assign(text);
        }
    }
    // The same, for a text whose reading is known: `reading` must point to
    // LocaleNumber(text, locale), or be null when that is nothing, as a box's
    // cached reading is.
    void assignText(std::string_view text, const Locale& locale, const double* reading) {
        assignText(text);
        if (reading) {
            read_ = *reading;
        } else {
            read_.reset();
        }
        readSeparator_ = locale.decimalSeparator;
    }

    // Two fields are equal by what they hold, whatever was read from them.
    friend bool operator==(const CaseValue& a, const CaseValue& b) { return a.value_ == b.value_; }

private:
    static constexpr char kNotRead = '\0';

    std::variant<std::monostate, std::string, double> value_;
    // The last reading of a text and the separator it was read with.
    mutable std::optional<double> read_;
    mutable char readSeparator_ = kNotRead;
};

}  // namespace orvane
