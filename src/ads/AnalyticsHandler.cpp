#include "ads/AnalyticsHandler.h"

#include <memory>
#include <optional>

#include "platform/device/Reachability.h"
#include "platform/scene/Singleton.h"
#include "platform/services/Analytics.h"
#include "platform/services/HttpClient.h"
#include "platform/services/ServiceSettings.h"

namespace cardgame {

void AnalyticsHandler::describe(TypeBuilder<AnalyticsHandler>& t) {
    using Self = AnalyticsHandler;
    t.name("AnalyticsHandler");
    t.field("NetworkService", &Self::NetworkService);
    t.operation("CheckInternet", &Self::CheckInternet);
    // The casts pick one overload by its parameter list: the one-string forms here and the int
    // form of logLevelFailed. The two-string forms are not registered.
    t.operation("logLevelStarted", static_cast<void (Self::*)(const std::string&)>(&Self::logLevelStarted));
    t.operation("logLevelCompleted",
                static_cast<void (Self::*)(const std::string&)>(&Self::logLevelCompleted));
    t.operation("logLevelFailed", static_cast<void (Self::*)(int)>(&Self::logLevelFailed));
}

void AnalyticsHandler::awake() {
    claim(*this);
}

void AnalyticsHandler::start() {
    if (runtime().service<Reachability>().reachable()) {
        Analytics& analytics = runtime().service<Analytics>();
        DebugLog& log = runtime().log();
        // This completion may run on the check's own thread: it touches only the SDK and the log.
        analytics.checkDependenciesAsync([&analytics, &log](DependencyStatus status) {
            if (status == DependencyStatus::Available) {
                analytics.defaultApp();
                analytics.setCollectionEnabled(true);
            } else {
                log.write("Analytics: could not resolve all dependencies: " +
                          std::string(dependencyStatusName(status)));
            }
        });
    }
    CheckInternet();
}

bool AnalyticsHandler::CheckInternet() {
    // Copied before the routine starts, so the answer comes from an earlier probe however soon the
    // new one finishes.
    const bool known = NetworkService;
    startRoutine(CheckInternetConnection([self = Ref<AnalyticsHandler>(this)](bool online) {
        // The handler may be destroyed while the request is out; the Ref is tested before the flag
        // is written.
        if (AnalyticsHandler* handler = self.get()) handler->NetworkService = online;
    }));
    return known;
}

Routine AnalyticsHandler::CheckInternetConnection(std::function<void(bool)> action) {
    // Shared with the HTTP callback, so a late answer still has a place to land if this routine is
    // gone. The optional keeps "no answer yet" apart from "offline".
    auto online = std::make_shared<std::optional<bool>>();
    runtime().service<HttpClient>().get(
        runtime().service<ServiceSettings>().probe.url, [online](const HttpResult& result) {
            *online = !result.networkError && !result.httpError && result.responseCode == 200;
        });
    // The condition points into this routine's own state: a capture with a destructor inside a
    // co_await expression is not destroyed reliably by the compiler we build with.
    const std::optional<bool>* answer = online.get();
    co_await waitUntil([answer] { return answer->has_value(); });
    if (action) action(**online);
}

void AnalyticsHandler::levelEvent(const std::string& event, const std::string& logText) {
    if (!CheckInternet()) return;
    try {
        runtime().service<Analytics>().logEvent(event);
        // Written after the send, so this line appears only when logEvent() did not throw. An
        // AnalyticsError ends here and does not reach the game code that logged the event.
        runtime().log().write(logText);
    } catch (const AnalyticsError& e) {
        runtime().log().write(std::string("Analytics: Error in Analytics: ") + e.what());
    }
}

void AnalyticsHandler::logLevelStarted(const std::string& Mode) {
    levelEvent("Mode_started_" + Mode, "Analytics: level_started" + Mode);
}

void AnalyticsHandler::logLevelStarted(const std::string& Mode, const std::string& levelNo) {
    // Mode and level part join without a separator: "Easy" and "3" give
    // "Mode_started_Easylevel_started_3".
    levelEvent("Mode_started_" + Mode + "level_started_" + levelNo,
               "Analytics: level_started" + Mode + "_" + levelNo);
}

void AnalyticsHandler::logLevelCompleted(const std::string& levelNo) {
    levelEvent("Level_completed_" + levelNo, "Analytics: level_completed_" + levelNo);
}

void AnalyticsHandler::logLevelCompleted(const std::string& Mode, const std::string& levelNo) {
    levelEvent("Mode_completed_" + Mode + "Level_completed_" + levelNo,
               "Analytics: level_completed_" + Mode + "_" + levelNo);
}

void AnalyticsHandler::logLevelFailed(int levelNo) {
    levelEvent("level_failed_" + std::to_string(levelNo),
               "Analytics: level_failed_" + std::to_string(levelNo));
}

void AnalyticsHandler::logLevelFailed(const std::string& Mode, const std::string& levelNo) {
    levelEvent("Mode_Failed_" + Mode + "Level_Failed_" + levelNo,
               "Analytics: level_Failed_" + Mode + "_" + levelNo);
}

}  // namespace cardgame
