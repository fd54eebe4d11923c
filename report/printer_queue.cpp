#include "report/printer_queue.h"

#include <cups/cups.h>

#include <array>
#include <memory>

#include "report/print_service_connection.h"
#include "report/queue_name.h"

namespace orvane {

namespace {

struct IppDeleter {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Response = std::unique_ptr<ipp_t, IppDeleter>;

struct Destinations {
    int count = 0;
    cups_dest_t* list = nullptr;

    Destinations() = default;
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;
    ~Destinations() { cupsFreeDests(count, list); }
};

// The queue's state, whether it takes jobs, and what the administrator said
// when stopping or refusing it ("Plus de papier"), in one request.
Response askQueue(const PrintServiceConnection& service, const std::string& queue) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static constexpr std::array<const char*, 3> kAttributes{
        "printer-state", "printer-is-accepting-jobs", "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(kAttributes.size()), nullptr, kAttributes.data());
    // cupsDoRequest takes the request and frees it.
    return Response(cupsDoRequest(service.http(), request, "/"));
}

std::string text(ipp_t* response, const char* name) {
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_TEXT);
    const char* value = attribute != nullptr ? ippGetString(attribute, 0, nullptr) : nullptr;
    return value != nullptr ? value : "";
}

// An instance is a name in the user's option files: it exists when the
// list of destinations holds it. Its options are those it sets apart from
// its queue's; the rest are the queue's own description and defaults.
std::optional<std::vector<JobOption>> instanceOptions(const PrintServiceConnection& service,
                                                      const QueueName& name) {
    Destinations destinations;
    destinations.count = cupsGetDests2(service.http(), &destinations.list);
    const cups_dest_t* instance = cupsGetDest(name.queue.c_str(), name.instance.c_str(),
                                              destinations.count, destinations.list);
    if (instance == nullptr) return std::nullopt;
    const cups_dest_t* queue =
        cupsGetDest(name.queue.c_str(), nullptr, destinations.count, destinations.list);
    std::vector<JobOption> options;
    for (int i = 0; i < instance->num_options; ++i) {
        const cups_option_t& option = instance->options[i];
        const char* queueValue =
            queue != nullptr ? cupsGetOption(option.name, queue->num_options, queue->options)
                             : nullptr;
        if (queueValue == nullptr || std::string_view(queueValue) != option.value)
            options.emplace_back(option.name, option.value);
    }
    return options;
}

}  // namespace

QueueState printerQueueState(std::string_view destination) {
    using Status = QueueState::Status;
    const QueueName name = splitQueueName(destination);
    const PrintServiceConnection service;
    if (service.http() == nullptr) return {Status::ServiceUnreachable, {}, {}};
    const Response response = askQueue(service, name.queue);
    if (!response) return {Status::ServiceUnreachable, {}, {}};
    const ipp_status_t answer = ippGetStatusCode(response.get());
    if (answer == IPP_STATUS_ERROR_NOT_FOUND) return {Status::Missing, {}, {}};
    if (answer > IPP_STATUS_OK_EVENTS_COMPLETE) return {Status::Unexpected, {}, {}};

    ipp_attribute_t* accepting =
        ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if (accepting != nullptr && ippGetBoolean(accepting, 0) == 0)
        return {Status::Rejecting, text(response.get(), "printer-state-message"), {}};
    ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM);
    if (state != nullptr && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED)
        return {Status::Stopped, text(response.get(), "printer-state-message"), {}};

    if (name.instance.empty()) return {Status::Ready, {}, {}};
    std::optional<std::vector<JobOption>> saved = instanceOptions(service, name);
    if (!saved) return {service.timedOut() ? Status::ServiceUnreachable : Status::Missing, {}, {}};
    return {Status::Ready, {}, std::move(*saved)};
}

std::optional<SendFailure> refusalOf(QueueState state, std::string_view destination) {
    using Status = QueueState::Status;
    using Kind = SendFailure::Kind;
    const auto refusal = [&](Kind kind) {
        return SendFailure{kind, std::string(destination), {}, std::move(state.message)};
    };
    switch (state.status) {
        case Status::Ready:
            return std::nullopt;
        case Status::Missing:
            return refusal(Kind::QueueMissing);
        case Status::Rejecting:
            return refusal(Kind::QueueRejecting);
        case Status::Stopped:
            return refusal(Kind::QueueStopped);
        case Status::ServiceUnreachable:
            return refusal(Kind::ServiceUnreachable);
        case Status::Unexpected:
            return refusal(Kind::Unexpected);
    }
    return refusal(Kind::Unexpected);
}

std::optional<SendFailure> queueRefusal(std::string_view destination) {
    return refusalOf(printerQueueState(destination), destination);
}

}  // namespace orvane
