#include "model/message.h"

#include "texts/messages.h"

namespace orvane {

std::string_view messageText(Message message) {
    switch (message) {
        case Message::MSG_AGE_ABSENT:
            return texts::kMessageAgeAbsent;
        case Message::MSG_AGE_MAX:
            return texts::kMessageAgeMax;
        case Message::MSG_CN_ABSENTE:
            return texts::kMessageNuchalMissing;
        case Message::MSG_LCC_HORS_LIMITES:
            return texts::kMessageLccOutOfLimits;
        case Message::MSG_SERO_ILLISIBLE:
            return texts::kMessageSerumUnreadable;
    }
    return {};
}

std::string_view messageName(Message message) {
    switch (message) {
        case Message::MSG_AGE_ABSENT:
            return "MSG_AGE_ABSENT";
        case Message::MSG_AGE_MAX:
            return "MSG_AGE_MAX";
        case Message::MSG_CN_ABSENTE:
            return "MSG_CN_ABSENTE";
        case Message::MSG_LCC_HORS_LIMITES:
            return "MSG_LCC_HORS_LIMITES";
        case Message::MSG_SERO_ILLISIBLE:
            return "MSG_SERO_ILLISIBLE";
    }
    return {};
}

}  // namespace orvane
