#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace cardgame::sim {

// The address a scenario's connectivity probe asks: a tiny HTTP server on 127.0.0.1 at a free port,
// answering every request with one status, or resetting every connection while it is "down". It
// listens on loopback only and serves one connection at a time on its own thread.
class ProbeServer {
  public:
    // Starts listening at once; throws std::runtime_error when no loopback socket can be had.
    explicit ProbeServer(int status = 200);
    ~ProbeServer();
    ProbeServer(const ProbeServer&) = delete;
    ProbeServer& operator=(const ProbeServer&) = delete;

    // "http://127.0.0.1:PORT/"
    std::string url() const;
    uint16_t port() const { return port_; }

    void answer(int status) { status_ = status; }
    void goDown() { status_ = 0; }
    int requests() const { return requests_; }

  private:
    void serve();
    void handle(int connection);

    int listener_ = -1;
    int wake_[2] = {-1, -1};  // a pipe: writing to it ends serve()
    uint16_t port_ = 0;
    std::atomic<int> status_;
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace cardgame::sim
