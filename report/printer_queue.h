#pragma once

// Whether a queue of the system's print service will print a letter now.
//
// The print service takes a job for a queue that refuses it (the job is
// dropped) or is stopped (the job waits, unseen, until someone restarts the
// printer) without a word: either way the practitioner would believe the
// letter printed. So the queue is asked first, and a letter is sent only to
// a queue that takes jobs and is not stopped. The question is bounded in
// time like every exchange with the service (print_service_connection.h).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/job_option.h"
#include "report/send_failure.h"

namespace orvane {

// What the print service says of one destination (a queue, or queue/instance).
struct QueueState {
    enum class Status { Ready, Missing, Rejecting, Stopped, ServiceUnreachable, Unexpected };
    Status status = Status::Ready;
    std::string message;  // the service's own word on the queue, often empty
    // Ready, for an instance: the options it saves over its queue's, which
    // its jobs carry (as `lp -d queue/instance` sends them).
    std::vector<JobOption> savedOptions;
};

QueueState printerQueueState(std::string_view destination);

// Why a destination in `state` will not print a letter now; nothing when it will.
std::optional<SendFailure> refusalOf(QueueState state, std::string_view destination);

// The same, asking the service.
std::optional<SendFailure> queueRefusal(std::string_view destination);

}  // namespace orvane
