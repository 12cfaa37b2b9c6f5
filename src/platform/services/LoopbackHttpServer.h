#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace cardgame {

// A tiny HTTP server on 127.0.0.1 at a free port, for the scenario runner's connectivity probe and for
// tests: it answers every request with one status, optionally after a delay (a slow server), or with a
// redirect to another of its paths, or resets every connection while it is down; its answers may
// carry a body of any length, sent after a stall. It listens on loopback only and serves one
// connection at a time on its own thread.
class LoopbackHttpServer {
public:
    // Starts listening at once; throws std::runtime_error when no loopback socket can be had.
    explicit LoopbackHttpServer(int status = 200);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "http://127.0.0.1:PORT" followed by the path.
    std::string url(const std::string& path = "/") const;
    uint16_t port() const { return port_; }

    void answer(int status) { status_ = status; }
    // Resets every connection until the next answer(), as an unreachable host looks to a client.
    void goDown() { status_ = 0; }
    void delay(double seconds) { delayMs_ = static_cast<int>(seconds * 1000); }
    // Requests for "/redirect" are sent to "/" with this status (301, 302, ...); 0 turns it off.
    void redirect(int status) { redirect_ = status; }
    int requests() const { return requests_; }
    // Answers carry a body of this many bytes (declared in their head), sent `stallSeconds` after the
    // head; the sending stops when the client hangs up. 0 bytes: no body.
    void body(uint64_t bytes, double stallSeconds = 0) {
        bodyBytes_ = bytes;
        bodyStallMs_ = static_cast<int>(stallSeconds * 1000);
    }
    // Body bytes the last answer got out before it ended.
    uint64_t bodyBytesSent() const { return bodySent_; }

    // An address where nothing listens, so connecting is refused.
    static std::string refusingUrl();

private:
    void serve();
    void handle(int connection);

    int listener_ = -1;
    int wake_[2] = {-1, -1};  // a pipe: writing to it ends serve()
    uint16_t port_ = 0;
    std::atomic<int> status_;
    std::atomic<int> delayMs_{0};
    std::atomic<int> redirect_{0};
    std::atomic<int> requests_{0};
    std::atomic<uint64_t> bodyBytes_{0};
    std::atomic<int> bodyStallMs_{0};
    std::atomic<uint64_t> bodySent_{0};
    std::thread thread_;
};

}  // namespace cardgame
