#include "platform/services/HttpClient.h"

#include <chrono>
#include <cmath>
#include <map>

#include <curl/curl.h>

#include "platform/device/Reachability.h"
#include "platform/scene/Runtime.h"
#include "platform/services/ServiceSettings.h"

namespace cardgame {

namespace {

// Rounds to the nearest millisecond, so 0.1 gives 100. A result of 0 would tell libcurl to use its
// default connect limit, or no total limit.
long milliseconds(double seconds) {
    return static_cast<long>(std::llround(seconds * 1000));
}

CURLM* multiOf(void* multi) {
    return static_cast<CURLM*>(multi);
}

struct Transfer {
    CURL* easy = nullptr;
    char errors[CURL_ERROR_SIZE] = {};
    bool stopped = false;  // ended here on purpose, once the final answer's status was in
};

// Ends the transfer at the blank line after the final answer's head. An interim answer (1xx) is not
// the final one; a redirect may be followed, and libcurl skips its body then.
size_t onHeader(char* line, size_t size, size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    const size_t length = size * count;
    if (length > 2 || (length > 0 && line[0] != '\r' && line[0] != '\n')) return length;
    long code = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
    if (code < 200 || (code >= 300 && code < 400)) return length;
    transfer.stopped = true;
    return 0;  // anything but `length` ends the transfer
}

// A body byte that comes all the same (a redirect that is not followed) ends it too.
size_t onBody(char*, size_t, size_t, void* context) {
    static_cast<Transfer*>(context)->stopped = true;
    return 0;
}

}  // namespace

HttpClient::HttpClient(Runtime& runtime) : runtime_(runtime) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    const ProbeSettings& settings = runtime_.service<ServiceSettings>().probe;
    timeouts_ = {settings.connectTimeoutSeconds, settings.totalTimeoutSeconds};
    // In lockstep, a frame settles the requests of the frames before it, before its posted work.
    runtime_.hooks().plug(FrameSlot::HttpSettle, [this] { waitForEarlierFrames(); });
}

HttpClient::~HttpClient() {
    {
        // The flag is set before the wakeup, so the woken worker sees it on its next pass. Only
        // after the join may multi_ be freed, since work() removes its remaining handles from it
        // on the way out.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (multi_) curl_multi_wakeup(multiOf(multi_));
    if (worker_.joinable()) worker_.join();
    if (multi_) curl_multi_cleanup(multiOf(multi_));
    curl_global_cleanup();
}

void HttpClient::setTimeouts(const HttpTimeouts& timeouts) {
    std::lock_guard lock(mutex_);
    timeouts_ = timeouts;
}

void HttpClient::setLockstep(bool on) {
    std::lock_guard lock(mutex_);
    lockstep_ = on;
}

HttpTimeouts HttpClient::timeouts() const {
    std::lock_guard lock(mutex_);
    return timeouts_;
}

size_t HttpClient::inFlight() const {
    std::lock_guard lock(mutex_);
    return outstandingFrames_.size();
}

void HttpClient::get(const std::string& url, std::function<void(const HttpResult&)> done) {
    // Built before mutex_ is taken below: timeouts() locks the same non-recursive mutex. The
    // request keeps this copy, so a later setTimeouts() does not change it.
    Request request{url, timeouts(), runtime_.clock().frameCount(), std::move(done)};
    if (runtime_.service<Reachability>().forced() == false) {
        // Posted rather than called here, so done does not run inside get(). This path never
        // enters outstandingFrames_, so inFlight() does not count it.
        runtime_.post([done = std::move(request.done)] {
            done(HttpResult{true, false, 0, "the network is off (reachability is forced off)"});
        });
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Counted under the same lock that queues it, so the worker cannot finish a request before
        // it is counted.
        outstandingFrames_.insert(request.frame);
        queued_.push_back(std::move(request));
        // The first request creates the multi handle and then the thread, which reads multi_
        // without the lock as it starts.
        if (!multi_) {
            multi_ = curl_multi_init();
            worker_ = std::thread([this] { work(); });
        }
    }
    curl_multi_wakeup(multiOf(multi_));
}

void HttpClient::finish(const Request& request, const HttpResult& result) {
    // Posted before it stops counting as outstanding, so a frame that saw it finish delivers it.
    runtime_.post([done = request.done, result] { done(result); });
    std::lock_guard lock(mutex_);
    // Erasing by iterator removes one entry. Erasing by value would drop every request of that
    // frame: with two from frame 7, the first to finish would end the wait for both.
    outstandingFrames_.erase(outstandingFrames_.find(request.frame));
    finished_.notify_all();
}

void HttpClient::waitForEarlierFrames() {
    const uint64_t frame = runtime_.clock().frameCount();
    std::unique_lock lock(mutex_);
    if (!lockstep_) return;
    // Never longer than any request may take, with a margin for the worker to hand it back.
    const auto limit =
        std::chrono::milliseconds(milliseconds(timeouts_.connectSeconds + timeouts_.totalSeconds + 5));
    finished_.wait_for(lock, limit,
                       [&] { return outstandingFrames_.empty() || *outstandingFrames_.begin() >= frame; });
}

void HttpClient::work() {
    CURLM* multi = multiOf(multi_);
    std::map<CURL*, std::pair<Request, std::unique_ptr<Transfer>>> active;
    for (;;) {
        std::deque<Request> starting;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            starting.swap(queued_);
        }
        for (Request& request : starting) {
            auto transfer = std::make_unique<Transfer>();
            CURL* easy = curl_easy_init();
            if (!easy) {
                finish(request, {true, false, 0, "the HTTP client could not start a request"});
                continue;
            }
            transfer->easy = easy;
            curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.timeouts.connectSeconds));
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(request.timeouts.totalSeconds));
            curl_easy_setopt(easy, CURLOPT_USERAGENT, "cardgame/0.1");
            curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
            curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errors);
            curl_multi_add_handle(multi, easy);
            active.emplace(easy, std::make_pair(std::move(request), std::move(transfer)));
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            auto it = active.find(easy);
            HttpResult result;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.responseCode);
            if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && it->second.second->stopped)) {
                result.networkError = true;
                result.error =
                    it->second.second->errors[0] ? it->second.second->errors : curl_easy_strerror(code);
            } else if (result.responseCode >= 400) {
                result.httpError = true;
                result.error = "HTTP status " + std::to_string(result.responseCode);
            }
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            finish(it->second.first, result);
            active.erase(it);
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Stopping with the run: what is still on its way is dropped unanswered.
    for (auto& [easy, entry] : active) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
}

}  // namespace cardgame
