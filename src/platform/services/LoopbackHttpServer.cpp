#include "platform/services/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace cardgame {

namespace {

// Other codes get a filler, as in "HTTP/1.1 418 Status"; clients go by the number.
const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "Status";
    }
}

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("loopback HTTP server: " + what + ": " + std::strerror(errno));
}

int listenOnLoopback(uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) fail("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // the system picks a free port
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0 || ::listen(fd, 16) < 0) {
        ::close(fd);
        fail("bind to 127.0.0.1");
    }
    // Reads back the port the system chose, which is in network byte order.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

bool sendAll(int fd, const char* data, size_t size) {
    size_t sent = 0;
    while (sent < size) {
        const ssize_t n = ::send(fd, data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}
bool sendAll(int fd, const std::string& data) {
    return sendAll(fd, data.data(), data.size());
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(int status) : status_(status) {
    listener_ = listenOnLoopback(port_);
    // A constructor that throws gets no destructor call, so the listener has to be closed here.
    if (::pipe2(wake_, O_CLOEXEC) < 0) {
        ::close(listener_);
        fail("pipe");
    }
    thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    const char stop = 1;
    // The byte is never read, so the pipe stays readable: a delay in handle() ends on it, and then
    // serve() sees it too. The descriptors are closed only after the join, as the thread still
    // polls them.
    [[maybe_unused]] auto ignored = ::write(wake_[1], &stop, 1);
    thread_.join();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Binds a free port only to learn its number, then closes it, leaving no listener there.
std::string LoopbackHttpServer::refusingUrl() {
    uint16_t port = 0;
    ::close(listenOnLoopback(port));
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

void LoopbackHttpServer::serve() {
    while (true) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Checked before the listener, so stopping wins over a connection that is already waiting.
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        handle(connection);
        ::close(connection);
    }
}

void LoopbackHttpServer::handle(int connection) {
    ++requests_;
    const int status = status_;
    if (status == 0) {
        linger reset{1, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        return;
    }
    // Read the request head (a client that stalls gets its answer after a second anyway).
    timeval timeout{1, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<size_t>(n));
    }
    // A slow server waits, but gives up as soon as it is stopped.
    if (delayMs_ > 0) {
        pollfd wake{wake_[0], POLLIN, 0};
        if (::poll(&wake, 1, delayMs_) > 0) return;
    }
    if (redirect_ != 0 && head.starts_with("GET /redirect ")) {
        sendAll(connection, "HTTP/1.1 " + std::to_string(redirect_.load()) + " " + reason(redirect_) +
                                "\r\nLocation: " + url("/") +
                                "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    const uint64_t bodyBytes = bodyBytes_;
    bodySent_ = 0;
    if (!sendAll(connection, "HTTP/1.1 " + std::to_string(status) + " " + reason(status) +
                                 "\r\nContent-Length: " + std::to_string(bodyBytes) +
                                 "\r\nConnection: close\r\n\r\n") ||
        bodyBytes == 0)
        return;
    // The stall ends early when the server is stopped or the client hangs up.
    if (bodyStallMs_ > 0) {
        pollfd ends[2] = {{wake_[0], POLLIN, 0}, {connection, POLLRDHUP, 0}};
        if (::poll(ends, 2, bodyStallMs_) > 0) return;
    }
    static const std::string chunk(64 * 1024, '0');
    for (uint64_t sent = 0; sent < bodyBytes;) {
        pollfd wake{wake_[0], POLLIN, 0};
        if (::poll(&wake, 1, 0) > 0) return;
        const size_t n = static_cast<size_t>(std::min<uint64_t>(chunk.size(), bodyBytes - sent));
        if (!sendAll(connection, chunk.data(), n)) return;
        sent += n;
        bodySent_ = sent;
    }
}

}  // namespace cardgame
