#include "scenes/store/Clock.h"

#include "platform/render/Sky.h"
#include "scenes/store/StoreContext.h"
#include "store/TimeManager.h"

namespace cardgame {

namespace {

ColourGradient readGradient(const ContentNode& light, std::string_view key) {
    const std::vector<ContentNode> colours = light.list(key, 2, 8);
    ColourGradient gradient;
    const float last = static_cast<float>(colours.size() - 1);
    for (size_t i = 0; i < colours.size(); ++i)
        gradient.keys.push_back({static_cast<float>(i) / last, colours[i].asColour()});
    return gradient;
}

}  // namespace

ClockContent readClockContent(const ContentNode& clock) {
    clock.allow({"skies", "light"});
    ClockContent c;
    const ContentNode skies = clock.object("skies");
    skies.allow({"night", "sunrise", "day", "sunset"});
    c.skyNight = skies["night"].asNonEmptyText();
    c.skySunrise = skies["sunrise"].asNonEmptyText();
    c.skyDay = skies["day"].asNonEmptyText();
    c.skySunset = skies["sunset"].asNonEmptyText();
    const ContentNode light = clock.object("light");
    light.allow({"nightToSunrise", "sunriseToDay", "dayToSunset", "sunsetToNight"});
    c.nightToSunrise = readGradient(light, "nightToSunrise");
    c.sunriseToDay = readGradient(light, "sunriseToDay");
    c.dayToSunset = readGradient(light, "dayToSunset");
    c.sunsetToNight = readGradient(light, "sunsetToNight");
    return c;
}

void buildClock(StoreContext& store) {
    const ClockContent& c = store.content.clock;
    Runtime& runtime = store.runtime;
    TimeManager& clock = runtime.createObject("TimeManager").addComponent<TimeManager>();
    clock.skyboxNight = c.skyNight;
    clock.skyboxSunrise = c.skySunrise;
    clock.skyboxDay = c.skyDay;
    clock.skyboxSunset = c.skySunset;
    clock.graddientNightToSunrise = c.nightToSunrise;
    clock.graddientSunriseToDay = c.sunriseToDay;
    clock.graddientDayToSunset = c.dayToSunset;
    clock.graddientSunsetToNight = c.sunsetToNight;
    clock.globalLight = Light::main(runtime);
    if (clock.globalLight) clock.globalLight->setColour(c.sunsetToNight.evaluate(1));
    if (const Ref<Sky> sky = Sky::current(runtime))
        sky->setMaterial(SkyMaterial::blended(c.skyNight, c.skyNight, 0));
}

}  // namespace cardgame
