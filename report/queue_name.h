#pragma once

#include <string>
#include <string_view>

namespace orvane {

// A destination as `lp -d` and the printer dialog name it: a queue of the
// print service ("bureau"), or one of its instances ("bureau/brouillon"), a
// set of options saved under a name of its own (lpoptions -p
// bureau/brouillon). The service knows only the queue; the instance lives in
// the user's option files, so the two are asked for apart.
struct QueueName {
    std::string queue;
    std::string instance;  // empty: the queue itself
};

// Splits at the first '/': a queue's name never holds one.
QueueName splitQueueName(std::string_view destination);

}  // namespace orvane
