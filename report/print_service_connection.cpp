#include "report/print_service_connection.h"

namespace orvane {

PrintServiceConnection::PrintServiceConnection() {
    using std::chrono::milliseconds;
    const int connectMs = static_cast<int>(milliseconds(kPrintServiceWait).count());
    http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         connectMs, nullptr);
    if (http_ == nullptr) {
        timedOut_ = true;  // nothing answered the call: the same to the practitioner
        return;
    }
    httpSetTimeout(http_, static_cast<double>(kPrintServiceWait.count()), &giveUp, this);
}

PrintServiceConnection::~PrintServiceConnection() {
    if (http_ != nullptr) httpClose(http_);
}

// libcups calls this each time a wait on the connection has lasted the
// timeout; 0 abandons the request in progress.
int PrintServiceConnection::giveUp(http_t*, void* connection) {
    static_cast<PrintServiceConnection*>(connection)->timedOut_ = true;
    return 0;
}

}  // namespace orvane
