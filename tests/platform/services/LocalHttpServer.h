#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace cardgame::testing {

// A tiny HTTP server on 127.0.0.1 for tests: it answers every request with one status, optionally
// after a delay (a slow server), or with a redirect to another of its paths. One connection at a time.
class LocalHttpServer {
  public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string url(const std::string& path = "/") const;
    void answer(int status) { status_ = status; }
    void delay(double seconds) { delayMs_ = static_cast<int>(seconds * 1000); }
    // Requests for "/redirect" are sent to "/" with this status (301, 302, ...); 0 turns it off.
    void redirect(int status) { redirect_ = status; }
    int requests() const { return requests_; }

    // An address where nothing listens, so connecting is refused.
    static std::string refusingUrl();

  private:
    void serve();
    void handle(int connection);

    int listener_ = -1;
    int wake_[2] = {-1, -1};
    uint16_t port_ = 0;
    std::atomic<int> status_{200};
    std::atomic<int> delayMs_{0};
    std::atomic<int> redirect_{0};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace cardgame::testing
