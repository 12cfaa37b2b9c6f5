#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace cardgame {

class Runtime;

// How one GET ended. Exactly one of: no answer (network error), an answer of 400 or more (HTTP
// error), or another answer.
struct HttpResult {
    bool networkError = false;  // refused, unreachable, timed out, a bad address
    bool httpError = false;     // the final answer's status is 400 or more
    long responseCode = 0;      // the final status, after redirects; 0 without an answer
    std::string error;          // what went wrong, for a log line; empty when nothing did
};

// Every request gets these: a request always ends.
struct HttpTimeouts {
    double connectSeconds = 10;
    double totalSeconds = 20;
};

// HTTP GET requests sent off the frame thread (libcurl on one worker thread of the client's own);
// each completion is handed back to the frame with Runtime::post, in the first frame after it
// finished: no frame waits for the network. A request asks only for the final answer's status: the
// transfer ends as soon as that answer's head is in, and no body is downloaded. With reachability
// forced off no request leaves the machine: each ends at once with a network error.
//
// Runs that must repeat exactly (tests, the scenario runner, a recording of play), against a server on
// this machine that answers at once, turn on lockstep: a request started in one frame then completes in
// the next frame's posted work, however fast the server, because that frame waits for it (at most
// its time-outs). Never for a server elsewhere: a slow one would hold every frame that long.
class HttpClient {
  public:
    explicit HttpClient(Runtime& runtime);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void setTimeouts(const HttpTimeouts& timeouts);
    HttpTimeouts timeouts() const;
    // Only against a server on this machine; off unless turned on.
    void setLockstep(bool on);

    // Only http and https addresses are fetched; anything else ends with a network error.
    void get(const std::string& url, std::function<void(const HttpResult&)> done);
    // Requests sent whose completion has not been handed back yet.
    size_t inFlight() const;

  private:
    struct Request {
        std::string url;
        HttpTimeouts timeouts;
        uint64_t frame = 0;
        std::function<void(const HttpResult&)> done;
    };

    void work();
    void finish(const Request& request, const HttpResult& result);
    void waitForEarlierFrames();

    Runtime& runtime_;
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    HttpTimeouts timeouts_;
    bool lockstep_ = false;
    std::deque<Request> queued_;
    std::multiset<uint64_t> outstandingFrames_;
    bool stopping_ = false;
    void* multi_ = nullptr;  // the worker's CURLM, made before the worker starts
    std::thread worker_;
};

}  // namespace cardgame
