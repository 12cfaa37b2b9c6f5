#pragma once

#include "platform/render/ColourGradient.h"
#include "platform/render/Light.h"
#include "platform/render/SkyMaterial.h"
#include "platform/scene/Runtime.h"
#include "platform/schedule/Routine.h"

namespace cardgame {

// A short cycle of day and night: 20 seconds of each, switching the sky, the street lights and the
// day and night sets of buildings, and fading the light's colour over the first 10 seconds of each.
// A switch, whether due or called, cancels every pending switch and stops the running fade, so the
// next switch always comes 20 seconds after the latest and two fades never fight over the light.
class DayNightSystem : public Component {
  public:
    static constexpr double kHalfCycleSeconds = 20;
    static constexpr float kFadeSeconds = 10;

    SkyMaterial SkyNight, SkyDay;
    Ref<GameObject> StreetLights, DayBuildings, NightBuildings;
    ColourGradient graddientNightToDay, graddientDayToNight;
    Ref<Light> globalLight;

    static void describe(TypeBuilder<DayNightSystem>& t);

    void start() override;

    void DayTime();
    void NightTime();

    bool isDay() const { return day; }
    // The light's fade is running.
    bool fading() const;

  private:
    void switchTo(bool toDay);
    Routine LerpLight(ColourGradient lightGradient, float time);

    bool day = false;
    RoutineHandle fade;
};

}  // namespace cardgame
