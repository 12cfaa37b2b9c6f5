#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/services/EventStore.h"
#include "platform/services/RecordedEvent.h"

namespace cardgame {

class Runtime;

enum class DependencyStatus { Available, Missing, UpdateRequired, Disabled };
std::string_view dependencyStatusName(DependencyStatus status);

// What a failing logging call throws.
class AnalyticsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct AnalyticsApp {
    std::string name;
};

// The analytics SDK: events by name with text and number parameters, kept with their time in
// `analytics.db` in the data directory (see EventStore) and written to the debug log. Collection is
// on until turned off; events logged while it is off are dropped.
//
// The dependency check runs on a worker thread of its own and calls its completion there; that
// completion may touch only this service (defaultApp, setCollectionEnabled) and the debug log, which
// are safe from any thread. Everything else is for the frame thread.
class Analytics {
  public:
    static constexpr const char* kFileName = "analytics.db";

    explicit Analytics(Runtime& runtime);
    // Waits for a dependency check still running.
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    void checkDependenciesAsync(std::function<void(DependencyStatus)> done);
    // What the checks report; Available unless a test says otherwise.
    void setDependencyStatus(DependencyStatus status) { status_ = status; }
    // Blocks until the check started last has called its completion.
    void waitForDependencyCheck();
    int dependencyChecks() const { return checks_; }

    const AnalyticsApp& defaultApp();
    bool hasDefaultApp() const;
    void setCollectionEnabled(bool enabled);
    bool collectionEnabled() const;

    // Throws AnalyticsError for an event without a name, and while failures are being forced.
    void logEvent(const std::string& name, std::vector<EventValue> parameters = {});
    // The next `count` logging calls throw AnalyticsError with this message.
    void failNextLogs(int count, std::string message);
    // This run's stored events, oldest first.
    const std::vector<RecordedEvent>& events() const { return store_.recorded(); }
    int droppedEvents() const { return dropped_; }

  private:
    Runtime& runtime_;
    EventStore store_;
    std::atomic<DependencyStatus> status_{DependencyStatus::Available};
    std::thread check_;
    int checks_ = 0;
    mutable std::mutex mutex_;  // the app and the collection flag, shared with the check's thread
    bool appMade_ = false;
    AnalyticsApp app_;
    bool collecting_ = true;
    int failuresLeft_ = 0;
    std::string failure_;
    int dropped_ = 0;
};

}  // namespace cardgame
