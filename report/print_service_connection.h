#pragma once

// A connection to the system's print service (CUPS) on which no wait lasts
// longer than kPrintServiceWait.
//
// Left to its defaults, libcups waits minutes for a service that accepted
// the connection and then says nothing, and keeps waiting on a request the
// network holds: the practitioner would stare at a frozen program, then be
// told something untrue. So every exchange of the letter with the service
// goes through a connection of its own whose connecting, reading and
// writing each give up after a few seconds of silence; timedOut() then tells
// a service that did not answer from one that answered no.
#include <cups/cups.h>

#include <chrono>

namespace orvane {

inline constexpr std::chrono::seconds kPrintServiceWait{5};

class PrintServiceConnection {
public:
    // Connects to the service the user's configuration names (CUPS_SERVER,
    // client.conf, else the local one).
    PrintServiceConnection();
    ~PrintServiceConnection();
    PrintServiceConnection(const PrintServiceConnection&) = delete;
    PrintServiceConnection& operator=(const PrintServiceConnection&) = delete;

    // Null when the service could not be reached at all.
    http_t* http() const { return http_; }
    // Whether the service kept silent past kPrintServiceWait on this connection.
    bool timedOut() const { return timedOut_; }

private:
    static int giveUp(http_t* http, void* connection);

    http_t* http_ = nullptr;
    bool timedOut_ = false;
};

}  // namespace orvane
