#include "store/DayNightSystem.h"

#include "platform/render/Sky.h"
#include "platform/schedule/Scheduler.h"

namespace cardgame {

void DayNightSystem::describe(TypeBuilder<DayNightSystem>& t) {
    t.name("DayNightSystem");
    t.field("StreetLights", &DayNightSystem::StreetLights);
    t.field("DayBuildings", &DayNightSystem::DayBuildings);
    t.field("NightBuildings", &DayNightSystem::NightBuildings);
    t.field("globalLight", &DayNightSystem::globalLight);
    t.field("day", &DayNightSystem::day);
    t.field("fading", [](const DayNightSystem& d) { return d.fading(); });
    t.operation("DayTime", &DayNightSystem::DayTime);
    t.operation("NightTime", &DayNightSystem::NightTime);
}

bool DayNightSystem::fading() const {
    return runtime().scheduler().isRunning(fade);
}

// ---- lifecycle ----

void DayNightSystem::start() {
    DayTime();
}

// ---- operations ----

void DayNightSystem::DayTime() {
    switchTo(true);
}

void DayNightSystem::NightTime() {
    switchTo(false);
}

void DayNightSystem::switchTo(bool toDay) {
    day = toDay;
    if (const Ref<Sky> sky = Sky::current(runtime())) sky->setMaterial(toDay ? SkyDay : SkyNight);
    if (StreetLights) StreetLights->setActive(!toDay);
    if (DayBuildings) DayBuildings->setActive(toDay);
    if (NightBuildings) NightBuildings->setActive(!toDay);
    stopRoutine(fade);
    fade = startRoutine(LerpLight(toDay ? graddientNightToDay : graddientDayToNight, kFadeSeconds));
    cancelInvoke("DayTime");
    cancelInvoke("NightTime");
    invoke(toDay ? "NightTime" : "DayTime", kHalfCycleSeconds);
}

// Ends without applying the gradient's very end: the last frame's colour stays.
Routine DayNightSystem::LerpLight(ColourGradient lightGradient, float time) {
    float i = 0;
    while (i < time) {
        if (globalLight) globalLight->setColour(lightGradient.evaluate(i / time));
        co_await nextFrame();
        i += static_cast<float>(runtime().clock().deltaTime());
    }
}

}  // namespace cardgame
