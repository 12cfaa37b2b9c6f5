/*
 * A small HTTP server for tests that answers from a background thread, one connection at a time,
 * on a loopback port the system picks. The thread sleeps until a client connects or a byte arrives
 * in a pipe, which is how the destructor ends it. Status, redirect and delay are read anew for
 * each connection, so a test can change them between requests.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <stdexcept>

namespace cardgame::testing {

namespace {

// The zeroed address asks for port 0, which lets the system choose a free one, so tests running
// side by side do not collide. The chosen number is read back and returned through the parameter.
int listenOnLoopback(uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("test HTTP server: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0 || ::listen(fd, 16) < 0) {
        ::close(fd);
        throw std::runtime_error("test HTTP server: cannot listen on 127.0.0.1");
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    listener_ = listenOnLoopback(port_);
    if (::pipe2(wake_, O_CLOEXEC) < 0) throw std::runtime_error("test HTTP server: no pipe");
    // Started last, because the thread uses the listener and the pipe at once.
    thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    const char stop = 1;
    // The byte is never read, so the pipe stays readable: it first cuts short a delay in handle()
    // and then ends the loop in serve(). The descriptors may be closed only after the join, while
    // no thread polls them.
    [[maybe_unused]] auto written = ::write(wake_[1], &stop, 1);
    thread_.join();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Takes a free port and closes it at once, so that nothing listens there and a connection is
// refused.
std::string LocalHttpServer::refusingUrl() {
    uint16_t port = 0;
    ::close(listenOnLoopback(port));
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

void LocalHttpServer::serve() {
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        // Checked before the listener, so a stop wins over a client that is waiting.
        if (fds[1].revents) return;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        handle(connection);
        ::close(connection);
    }
}

void LocalHttpServer::handle(int connection) {
    ++requests_;
    // One second at most per read, so a client that connects and stays silent cannot block the
    // thread for good.
    timeval timeout{1, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string head;
    char buffer[1024];
    // Searches all the text so far, because the blank line that ends the headers may be split
    // between two reads. The size limit stops a request that never ends.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<size_t>(n));
    }
    // A slow server: wait, but give up as soon as the test ends.
    if (delayMs_ > 0) {
        pollfd wake{wake_[0], POLLIN, 0};
        if (::poll(&wake, 1, delayMs_) > 0) return;
    }
    std::string reply;
    // The space after the path makes this match /redirect alone. The reply points to the root
    // path, where the follow-up request gets the normal status.
    if (redirect_ != 0 && head.starts_with("GET /redirect "))
        reply = "HTTP/1.1 " + std::to_string(redirect_.load()) + " Moved\r\nLocation: " + url("/") +
                "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    else
        reply = "HTTP/1.1 " + std::to_string(status_.load()) +
                " Answer\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
}

}  // namespace cardgame::testing
