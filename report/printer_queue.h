#pragma once

// Whether a queue of the system's print service will print a letter now.
//
// Qt hands the finished page to the print service and reports nothing when
// the queue refuses it (the job is dropped) or is stopped (the job waits,
// unseen, until someone restarts the printer): either way the practitioner
// would believe the letter printed. So the queue is asked first, and a
// letter is sent only to a queue that takes jobs and is not stopped.
#include <optional>
#include <string>
#include <string_view>

#include "report/send_failure.h"

namespace orvane {

// What the print service says of one queue.
struct QueueState {
    enum class Status { Ready, Missing, Rejecting, Stopped, ServiceUnreachable };
    Status status = Status::Ready;
    std::string message;  // the service's own word on the queue, often empty
};

QueueState printerQueueState(std::string_view queue);

// Why `queue` will not print a letter now; nothing when it will.
std::optional<SendFailure> queueRefusal(std::string_view queue);

}  // namespace orvane
