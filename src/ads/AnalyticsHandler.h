#pragma once

#include <functional>
#include <string>

#include "platform/scene/Runtime.h"
#include "platform/scene/Singleton.h"

namespace cardgame {

// Prepares the analytics SDK at start and sends level events by name. Each event first asks the
// connectivity probe: it is sent only when the last probe that finished got a 200, and every event
// starts one more probe.
class AnalyticsHandler : public Component {
  public:
    static Ref<AnalyticsHandler> instance(Runtime& runtime) { return instanceOf<AnalyticsHandler>(runtime); }

    static void describe(TypeBuilder<AnalyticsHandler>& t);

    void awake() override;
    void start() override;

    // Starts a probe whose result, when it comes, is kept; answers with the result kept now.
    bool CheckInternet();
    // The probe: one GET of the probe address; `action` gets true exactly for a final answer of 200.
    Routine CheckInternetConnection(std::function<void(bool)> action);

    void logLevelStarted(const std::string& Mode);
    void logLevelStarted(const std::string& Mode, const std::string& levelNo);
    void logLevelCompleted(const std::string& levelNo);
    void logLevelCompleted(const std::string& Mode, const std::string& levelNo);
    void logLevelFailed(int levelNo);
    void logLevelFailed(const std::string& Mode, const std::string& levelNo);

    bool networkService() const { return NetworkService; }

  private:
    void levelEvent(const std::string& event, const std::string& logText);

    bool NetworkService = false;
};

}  // namespace cardgame
