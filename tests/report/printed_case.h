#pragma once

// What the print command's tests share: a calculator window whose messages
// nobody reads, on a fixed day.
#include <chrono>

#include "model/calculator_form.h"

namespace orvane::testing {

class IgnoredMessages : public MessageSink {
public:
    void showMessage(Message) override {}
};

inline Date testToday() {
    return Date{std::chrono::year{2026}, std::chrono::month{12}, std::chrono::day{13}};
}

}  // namespace orvane::testing
