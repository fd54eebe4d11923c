#pragma once

// The network between the program and the print service, as a test makes it
// fail: a proxy on the loopback that passes every request through to the
// real service, except the one that submits a job or its document, at which
// it cuts the connection or holds it, never answering. Point the program at
// it with CUPS_SERVER=server() (cupsSetServer in this process).
//
// Requests are recognised by the header every IPP request starts with:
// version, operation, request id, then the operation attributes, always
// opened by attributes-charset.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace orvane::testing {

// IPP operations.
inline constexpr std::uint16_t kPrintJob = 0x0002;
inline constexpr std::uint16_t kCreateJob = 0x0005;
inline constexpr std::uint16_t kSendDocument = 0x0006;

// A socket listening on 127.0.0.1 at a port of the system's choosing.
inline int listenOnLoopback(std::uint16_t& port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(socket, 16) != 0 ||
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (socket >= 0) ::close(socket);
        return -1;
    }
    port = ntohs(address.sin_port);
    return socket;
}

// A print service that takes connections and never says a word: the
// kernel completes each connection on the listening socket, which no one
// ever accepts.
class SilentPrintService {
public:
    SilentPrintService() : socket_(listenOnLoopback(port_)) {}
    ~SilentPrintService() {
        if (socket_ >= 0) ::close(socket_);
    }
    SilentPrintService(const SilentPrintService&) = delete;
    SilentPrintService& operator=(const SilentPrintService&) = delete;

    bool listening() const { return socket_ >= 0; }
    std::string server() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    std::uint16_t port_ = 0;
    int socket_;
};

class PrintServiceProxy {
public:
    enum class Action { Drop, Stall };

    // Forwards to the service on 127.0.0.1:`servicePort`, and does `action`
    // at each request whose operation is one of `operations`.
    PrintServiceProxy(Action action, std::vector<std::uint16_t> operations,
                      std::uint16_t servicePort = 631)
        : action_(action),
          operations_(std::move(operations)),
          servicePort_(servicePort),
          listening_(listenOnLoopback(port_)) {
        if (listening_ >= 0) thread_ = std::thread([this] { run(); });
    }
    ~PrintServiceProxy() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (const Link& link : links_) {
            ::close(link.client);
            ::close(link.service);
        }
        if (listening_ >= 0) ::close(listening_);
    }
    PrintServiceProxy(const PrintServiceProxy&) = delete;
    PrintServiceProxy& operator=(const PrintServiceProxy&) = delete;

    bool listening() const { return listening_ >= 0; }
    std::string server() const { return "127.0.0.1:" + std::to_string(port_); }
    // How many requests were cut or held so far.
    int stopped() const { return stopped_; }

private:
    struct Link {
        int client;
        int service;
        std::string tail;  // the client's last bytes, for a header split across reads
        bool held = false;
    };

    static constexpr std::string_view kAttributesStart{
        "\x01\x47\x00\x12"
        "attributes-charset",
        22};
    static constexpr std::size_t kTail = 64;

    // Whether `bytes` holds the start of a request for one of the operations.
    bool stopsAt(std::string_view bytes) const {
        for (std::size_t at = bytes.find(kAttributesStart); at != std::string_view::npos;
             at = bytes.find(kAttributesStart, at + 1)) {
            if (at < 8) continue;
            const auto high = static_cast<unsigned char>(bytes[at - 6]);
            const auto low = static_cast<unsigned char>(bytes[at - 5]);
            const auto operation = static_cast<std::uint16_t>(high << 8 | low);
            for (std::uint16_t stopped : operations_)
                if (operation == stopped) return true;
        }
        return false;
    }

    static bool sendAll(int socket, const char* data, std::size_t size) {
        while (size > 0) {
            const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
            if (sent <= 0) return false;
            data += sent;
            size -= static_cast<std::size_t>(sent);
        }
        return true;
    }

    int connectToService() const {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(servicePort_);
        if (socket >= 0 &&
            ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            return socket;
        if (socket >= 0) ::close(socket);
        return -1;
    }

    // Moves what `from` sent of `link`; false when the link is to be closed.
    bool pass(Link& link, bool fromClient) {
        char buffer[65536];
        const ssize_t got =
            ::recv(fromClient ? link.client : link.service, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        const std::string_view bytes(buffer, static_cast<std::size_t>(got));
        if (fromClient) {
            const std::string seen = link.tail + std::string(bytes);
            if (stopsAt(seen)) {
                ++stopped_;
                if (action_ == Action::Drop) return false;
                link.held = true;
                return true;
            }
            link.tail = seen.substr(seen.size() > kTail ? seen.size() - kTail : 0);
        }
        return sendAll(fromClient ? link.service : link.client, bytes.data(), bytes.size());
    }

    void run() {
        while (!stop_) {
            std::vector<pollfd> watched{{listening_, POLLIN, 0}};
            std::vector<std::size_t> owners;
            for (std::size_t i = 0; i < links_.size(); ++i) {
                if (links_[i].held) continue;
                watched.push_back({links_[i].client, POLLIN, 0});
                watched.push_back({links_[i].service, POLLIN, 0});
                owners.push_back(i);
                owners.push_back(i);
            }
            if (::poll(watched.data(), watched.size(), 50) <= 0) continue;
            if (watched[0].revents & POLLIN) {
                const int client = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
                const int service = client >= 0 ? connectToService() : -1;
                if (service >= 0)
                    links_.push_back({client, service, {}, false});
                else if (client >= 0)
                    ::close(client);
            }
            std::vector<std::size_t> closed;
            for (std::size_t w = 1; w < watched.size(); ++w) {
                if (watched[w].revents == 0) continue;
                Link& link = links_[owners[w - 1]];
                if (link.client < 0) continue;  // closed earlier in this round
                if (!pass(link, watched[w].fd == link.client)) {
                    ::close(link.client);
                    ::close(link.service);
                    link.client = link.service = -1;
                    closed.push_back(owners[w - 1]);
                }
            }
            for (auto i = closed.rbegin(); i != closed.rend(); ++i)
                links_.erase(links_.begin() + static_cast<std::ptrdiff_t>(*i));
        }
    }

    Action action_;
    std::vector<std::uint16_t> operations_;
    std::uint16_t servicePort_;
    std::uint16_t port_ = 0;
    int listening_;
    std::vector<Link> links_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> stopped_{0};
};

}  // namespace orvane::testing
