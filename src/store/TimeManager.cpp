#include "store/TimeManager.h"

#include "platform/render/Sky.h"
#include "platform/schedule/Scheduler.h"

namespace cardgame {

void TimeManager::describe(TypeBuilder<TimeManager>& t) {
    t.name("TimeManager");
    t.field("skyboxNight", &TimeManager::skyboxNight);
    t.field("skyboxSunrise", &TimeManager::skyboxSunrise);
    t.field("skyboxDay", &TimeManager::skyboxDay);
    t.field("skyboxSunset", &TimeManager::skyboxSunset);
    t.field("globalLight", &TimeManager::globalLight);
    t.field("minutes", [](const TimeManager& m) { return m.minutes; });
    t.field("hours", [](const TimeManager& m) { return m.hours; });
    t.field("days", [](const TimeManager& m) { return m.days; });
    t.field("tempSecond", [](const TimeManager& m) { return m.tempSecond; });
    t.field("blending", [](const TimeManager& m) { return m.blending(); });
    t.operation("setMinutes", &TimeManager::setMinutes);
    t.operation("setHours", &TimeManager::setHours);
    t.operation("setDays", &TimeManager::setDays);
}

bool TimeManager::blending() const {
    const Scheduler& scheduler = runtime().scheduler();
    return scheduler.isRunning(skyBlend) || scheduler.isRunning(lightBlend);
}

void TimeManager::setMinutes(int value) {
    minutes = value;
    OnMinutesChange(value);
}

void TimeManager::setHours(int value) {
    hours = value;
    OnHoursChange(value);
}

// ---- lifecycle ----

// The time beyond a whole second is dropped, so a long frame still counts one minute.
void TimeManager::update() {
    tempSecond += static_cast<float>(runtime().clock().deltaTime());
    if (tempSecond < 1) return;
    ++minutes;
    OnMinutesChange(minutes);
    tempSecond = 0;
}

// ---- the clock ----

void TimeManager::OnMinutesChange(int value) {
    if (globalLight) globalLight->transform().rotate({0, kDegreesPerMinute, 0}, Space::World);
    if (value >= 60) {
        ++hours;
        OnHoursChange(hours);
        minutes = 0;
    }
    if (hours >= 24) {
        hours = 0;
        OnHoursChange(0);
        ++days;
    }
}

void TimeManager::OnHoursChange(int value) {
    switch (value) {
        case 6:
            transition(skyboxNight, skyboxSunrise, graddientNightToSunrise);
            break;
        case 8:
            transition(skyboxSunrise, skyboxDay, graddientSunriseToDay);
            break;
        case 18:
            transition(skyboxDay, skyboxSunset, graddientDayToSunset);
            break;
        case 22:
            transition(skyboxSunset, skyboxNight, graddientSunsetToNight);
            break;
        default:
            break;
    }
}

void TimeManager::transition(const std::string& from, const std::string& to, const ColourGradient& light) {
    stopRoutine(skyBlend);
    stopRoutine(lightBlend);
    skyBlend = startRoutine(LerpSkybox(from, to, kTransitionSeconds));
    lightBlend = startRoutine(LerpLight(light, kTransitionSeconds));
}

// Ends with both textures showing `b`; the blend keeps its last value, which then shows `b` either way.
Routine TimeManager::LerpSkybox(std::string a, std::string b, float time) {
    if (const Ref<Sky> sky = Sky::current(runtime())) {
        sky->setTexture(SkyMaterial::kTexture1, a);
        sky->setTexture(SkyMaterial::kTexture2, b);
        sky->setFloat(SkyMaterial::kBlend, 0);
    }
    float i = 0;
    while (i < time) {
        if (const Ref<Sky> sky = Sky::current(runtime())) sky->setFloat(SkyMaterial::kBlend, i / time);
        co_await nextFrame();
        i += static_cast<float>(runtime().clock().deltaTime());
    }
    if (const Ref<Sky> sky = Sky::current(runtime())) sky->setTexture(SkyMaterial::kTexture1, b);
}

Routine TimeManager::LerpLight(ColourGradient lightGradient, float time) {
    float i = 0;
    while (i < time) {
        if (globalLight) globalLight->setColour(lightGradient.evaluate(i / time));
        co_await nextFrame();
        i += static_cast<float>(runtime().clock().deltaTime());
    }
}

}  // namespace cardgame
