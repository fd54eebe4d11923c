#include "report/printer_queue.h"

#include <cups/cups.h>

#include <memory>

namespace orvane {

namespace {

struct DestDeleter {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

struct IppDeleter {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};

std::string option(const cups_dest_t& dest, const char* name) {
    const char* value = cupsGetOption(name, dest.num_options, dest.options);
    return value != nullptr ? value : "";
}

// What the administrator said when stopping or refusing the queue ("Plus de
// papier"): the list of destinations does not carry it, the queue does.
std::string stateMessage(const cups_dest_t& dest) {
    const std::string uri = option(dest, "printer-uri-supported");
    if (uri.empty()) return {};
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    // cupsDoRequest takes the request and frees it.
    const std::unique_ptr<ipp_t, IppDeleter> response(
        cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (!response) return {};
    ipp_attribute_t* attribute =
        ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT);
    const char* message = attribute != nullptr ? ippGetString(attribute, 0, nullptr) : nullptr;
    return message != nullptr ? message : "";
}

// Without a scheduler the list of destinations is merely empty, as for a
// queue that does not exist: ask the service itself.
bool serviceAnswers() {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                5000, nullptr);
    if (http == nullptr) return false;
    httpClose(http);
    return true;
}

}  // namespace

QueueState printerQueueState(std::string_view queue) {
    using Status = QueueState::Status;
    const std::string name(queue);
    const std::unique_ptr<cups_dest_t, DestDeleter> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr));
    if (!dest) return {serviceAnswers() ? Status::Missing : Status::ServiceUnreachable, {}};
    if (option(*dest, "printer-is-accepting-jobs") == "false")
        return {Status::Rejecting, stateMessage(*dest)};
    // IPP printer-state: 3 idle, 4 processing, 5 stopped.
    if (option(*dest, "printer-state") == "5") return {Status::Stopped, stateMessage(*dest)};
    return {Status::Ready, {}};
}

std::optional<SendFailure> queueRefusal(std::string_view queue) {
    using Status = QueueState::Status;
    using Kind = SendFailure::Kind;
    QueueState state = printerQueueState(queue);
    const auto refusal = [&](Kind kind) {
        return SendFailure{kind, std::string(queue), {}, std::move(state.message)};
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
    }
    return std::nullopt;
}

}  // namespace orvane
