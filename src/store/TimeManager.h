#pragma once

#include <string>

#include "platform/render/ColourGradient.h"
#include "platform/render/Light.h"
#include "platform/scene/Runtime.h"
#include "platform/schedule/Routine.h"

namespace cardgame {

// The store's clock: one game minute per second of frame time. Every minute turns the main light one
// degree about the vertical; at 6, 8, 18 and 22 o'clock the sky blends to the next of its four
// pictures and the light's colour runs along that transition's gradient, each over 10 seconds. The
// clock only changes the look of the scene: nothing reads or saves its time.
class TimeManager : public Component {
  public:
    static constexpr int kStartHour = 5;
    static constexpr float kTransitionSeconds = 10;
    static constexpr float kDegreesPerMinute = 1;

    // The scene's assets: the sky's pictures (texture names), the light's colour over each transition
    // and the light it colours and turns.
    std::string skyboxNight, skyboxSunrise, skyboxDay, skyboxSunset;
    ColourGradient graddientNightToSunrise, graddientSunriseToDay, graddientDayToSunset,
        graddientSunsetToNight;
    Ref<Light> globalLight;

    static void describe(TypeBuilder<TimeManager>& t);

    int Minutes() const { return minutes; }
    int Hours() const { return hours; }
    int Days() const { return days; }
    void setMinutes(int value);
    void setHours(int value);
    void setDays(int value) { days = value; }

    void update() override;

    // A sky or light transition is running.
    bool blending() const;

  private:
    void OnMinutesChange(int value);
    void OnHoursChange(int value);
    // A transition stops the one still running, so two blends never fight over the sky and light.
    void transition(const std::string& from, const std::string& to, const ColourGradient& light);
    Routine LerpSkybox(std::string a, std::string b, float time);
    Routine LerpLight(ColourGradient lightGradient, float time);

    int minutes = 0;
    int hours = kStartHour;
    int days = 0;
    float tempSecond = 0;
    RoutineHandle skyBlend, lightBlend;
};

}  // namespace cardgame
