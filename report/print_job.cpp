#include "report/print_job.h"

#include <cups/cups.h>

#include <memory>

#include "report/print_service_connection.h"
#include "report/queue_name.h"

namespace orvane {

namespace {

class Options {
public:
    explicit Options(const std::vector<JobOption>& options) {
        for (const auto& [name, value] : options)
            count_ = cupsAddOption(name.c_str(), value.c_str(), count_, &options_);
    }
    ~Options() { cupsFreeOptions(count_, options_); }
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;

    int count() const { return count_; }
    cups_option_t* get() const { return options_; }

private:
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

struct IppDeleter {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};

// The service's answer to the document just sent. Not cupsFinishDocument:
// it returns the last status libcups noted, which a wait given up leaves at
// the job creation's success, so a document never answered passed for
// printed.
bool documentAccepted(http_t* http, const std::string& queue) {
    const std::string resource = "/printers/" + queue;
    const std::unique_ptr<ipp_t, IppDeleter> answer(cupsGetResponse(http, resource.c_str()));
    return answer && ippGetStatusCode(answer.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

// A job the service numbered but did not confirm may still hold the whole
// document: it is cancelled, on a connection of its own since the first one
// may be dead. Nothing more can be done when that fails too.
void cancelJob(const std::string& queue, int job) {
    const PrintServiceConnection service;
    if (service.http() != nullptr) cupsCancelJob2(service.http(), queue.c_str(), job, 0);
}

}  // namespace

SendResult submitPdfJob(std::string_view destination, const std::string& title,
                        std::string_view pdf, const std::vector<JobOption>& options) {
    const QueueName name = splitQueueName(destination);
    const auto failed = [&](const PrintServiceConnection& service) {
        return SendResult{SendFailure{service.timedOut() ? SendFailure::Kind::ServiceUnreachable
                                                         : SendFailure::Kind::JobNotAccepted,
                                      std::string(destination),
                                      {},
                                      {}}};
    };
    const Options jobOptions(options);
    const PrintServiceConnection service;
    if (service.http() == nullptr) return failed(service);
    const int job = cupsCreateJob(service.http(), name.queue.c_str(), title.c_str(),
                                  jobOptions.count(), jobOptions.get());
    if (job <= 0) return failed(service);
    const bool accepted =
        cupsStartDocument(service.http(), name.queue.c_str(), job, title.c_str(), CUPS_FORMAT_PDF,
                          1) == HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(service.http(), pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE &&
        documentAccepted(service.http(), name.queue);
    if (accepted) return {};
    SendResult result = failed(service);
    cancelJob(name.queue, job);
    return result;
}

}  // namespace orvane
