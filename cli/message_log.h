#pragma once

#include <cstddef>
#include <vector>

#include "model/calculator_form.h"
#include "model/message.h"

namespace orvane::cli {

// Stands in for the window's message boxes: each message is recorded, in
// the order raised, and the calculation goes on as after a click on OK.
// One log serves many cases; clear() keeps its storage.
class MessageLog : public MessageSink {
public:
    MessageLog() { messages_.reserve(kMessageCount * 2); }

    void showMessage(Message message) override { messages_.push_back(message); }

    void clear() { messages_.clear(); }
    const std::vector<Message>& messages() const { return messages_; }

private:
    std::vector<Message> messages_;
};

}  // namespace orvane::cli
