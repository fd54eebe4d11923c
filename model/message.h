#pragma once

#include <string_view>

namespace orvane {

// The messages the calculation can raise. Each is shown in a modal box with
// only an OK button, no icon, and the application title as caption.
enum class Message {
    MSG_AGE_ABSENT,
    MSG_AGE_MAX,
    MSG_CN_ABSENTE,
    MSG_LCC_HORS_LIMITES,
    // Only orvane-calc says this one: the window leaves an unreadable serum
    // risk out without a word, and a file of cases must not lose one unseen.
    MSG_SERO_ILLISIBLE,  // the last
};
inline constexpr int kMessageCount = static_cast<int>(Message::MSG_SERO_ILLISIBLE) + 1;

// The full French text shown to the practitioner.
std::string_view messageText(Message message);

// The routine's name, used where a machine reads the output (CSV column).
std::string_view messageName(Message message);

}  // namespace orvane
