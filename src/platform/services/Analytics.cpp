/*
 * Records named events in an EventStore and the debug log, and runs a dependency check on a worker
 * thread. The mutex guards the app and the collection flag, which the check's completion may
 * touch, and status_ is atomic because the worker reads it; the other state has no lock. One check
 * thread exists at a time, as starting another or destroying the service joins the earlier one
 * first.
 */
#include "platform/services/Analytics.h"

#include "platform/device/DataDirectory.h"
#include "platform/scene/Runtime.h"
#include "platform/services/EventTime.h"

namespace cardgame {

namespace {

// No data directory gives an empty path, which EventStore takes as memory only.
std::filesystem::path storeFile(Runtime& runtime, const char* name) {
    const std::filesystem::path dir = DataDirectory::resolve(runtime.options().dataDir);
    return dir.empty() ? std::filesystem::path() : dir / name;
}

}  // namespace

std::string_view dependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "available";
        case DependencyStatus::Missing:
            return "unavailable: missing";
        case DependencyStatus::UpdateRequired:
            return "unavailable: update required";
        case DependencyStatus::Disabled:
            return "unavailable: disabled";
    }
    return "unknown";
}

Analytics::Analytics(Runtime& runtime) : runtime_(runtime), store_(storeFile(runtime, kFileName)) {}

Analytics::~Analytics() {
    waitForDependencyCheck();
}

void Analytics::checkDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // Assigning to a std::thread that is still joinable ends the program, so the previous check is
    // joined first, which can block the caller.
    waitForDependencyCheck();
    ++checks_;
    check_ = std::thread([this, done = std::move(done)] {
        if (done) done(status_.load());
    });
}

void Analytics::waitForDependencyCheck() {
    if (check_.joinable()) check_.join();
}

const AnalyticsApp& Analytics::defaultApp() {
    std::lock_guard lock(mutex_);
    if (!appMade_) {
        app_.name = "default";
        appMade_ = true;
    }
    return app_;
}

bool Analytics::hasDefaultApp() const {
    std::lock_guard lock(mutex_);
    return appMade_;
}

void Analytics::setCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    collecting_ = enabled;
}

bool Analytics::collectionEnabled() const {
    std::lock_guard lock(mutex_);
    return collecting_;
}

void Analytics::failNextLogs(int count, std::string message) {
    failuresLeft_ = count < 0 ? 0 : count;
    failure_ = std::move(message);
}

void Analytics::logEvent(const std::string& name, std::vector<EventValue> parameters) {
    // Forced failures come before the other checks, so a call without a name or with collection
    // off uses one up too: after failNextLogs(2, ...) two calls throw and the third is handled
    // normally.
    if (failuresLeft_ > 0) {
        --failuresLeft_;
        throw AnalyticsError(failure_);
    }
    if (name.empty()) throw AnalyticsError("an event needs a name");
    if (!collectionEnabled()) {
        ++dropped_;
        return;
    }
    RecordedEvent event{eventTime(runtime_), runtime_.clock().realTime(), name, std::move(parameters)};
    runtime_.log().write("Analytics SDK: " + event.name +
                         (event.values.empty() ? std::string() : " " + describeValues(event.values)));
    store_.record(event);
    if (auto problem = store_.takeProblem()) runtime_.log().write("Analytics SDK: " + *problem);
}

}  // namespace cardgame
