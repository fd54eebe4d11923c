#include "report/queue_name.h"

namespace orvane {

QueueName splitQueueName(std::string_view destination) {
    const std::size_t slash = destination.find('/');
    if (slash == std::string_view::npos) return {std::string(destination), {}};
    return {std::string(destination.substr(0, slash)), std::string(destination.substr(slash + 1))};
}

}  // namespace orvane
