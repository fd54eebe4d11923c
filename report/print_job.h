#pragma once

// Hands a finished PDF to a queue of the print service (CUPS) and says it
// was sent only once the service has confirmed it.
//
// The service confirms a job twice: it gives it a number when the job is
// created, then accepts the document sent into it. A connection cut or held
// at either step, or a refusal, means nothing will print: the letter is then
// reported as not printed, and a job already numbered is cancelled, so that
// what the practitioner is told stays true even if the document did reach
// the service before its answer was lost. Every wait is bounded
// (print_service_connection.h). The page goes from memory to the service:
// no copy of the letter is left in a temporary file.
#include <string>
#include <string_view>
#include <vector>

#include "report/job_option.h"
#include "report/letter_printer.h"

namespace orvane {

// Prints `pdf` on `destination` (a queue, or queue/instance) as the job
// `title` with `options`. Sent when the service confirmed the job; otherwise
// ServiceUnreachable when it did not answer in time, else JobNotAccepted.
SendResult submitPdfJob(std::string_view destination, const std::string& title,
                        std::string_view pdf, const std::vector<JobOption>& options);

}  // namespace orvane
