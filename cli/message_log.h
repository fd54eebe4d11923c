#pragma once

#include <cstddef>
#include <vector>

#include "model/calculator_form.h"
#include "ui/texts/messages.h"

namespace orvane::cli {

// Stands in for the window's message boxes: each message is recorded, in
// the order raised, and the calculation goes on as after a click on OK.
// One log serves many cases; clear() keeps its storage.
class MessageLog : public MessageSink {
public:
    MessageLog() { messages_.reserve(texts::kMessageCount * 2); }

    void showMessage(texts::Message message) override { messages_.push_back(message); }

    void clear() { messages_.clear(); }
    const std::vector<texts::Message>& messages() const { return messages_; }

private:
    std::vector<texts::Message> messages_;
};

}  // namespace orvane::cli
