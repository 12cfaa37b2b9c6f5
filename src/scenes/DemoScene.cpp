/*
 * Builds a small scene in which one object turns every frame and another switches a light on and
 * off through a timed routine.
 */
#include "scenes/DemoScene.h"

#include "platform/scene/Runtime.h"

namespace cardgame {

namespace {

class Spinner : public Component {
public:
    float degreesPerSecond = 90;

    static void describe(TypeBuilder<Spinner>& t) {
        t.name("Spinner");
        t.field("degreesPerSecond", &Spinner::degreesPerSecond);
        t.operation("Reverse", &Spinner::Reverse);
    }

    void update() override {
        // Scaling by the frame time keeps the speed independent of frame rate: at 90 degrees per
        // second a 0.02 s frame turns 1.8 degrees.
        transform().rotate({0, degreesPerSecond * static_cast<float>(runtime().clock().deltaTime()), 0});
    }
    void Reverse() { degreesPerSecond = -degreesPerSecond; }
};

class Blinker : public Component {
public:
    Ref<GameObject> light;

    static void describe(TypeBuilder<Blinker>& t) {
        t.name("Blinker");
        t.field("light", &Blinker::light);
    }

    void start() override { startRoutine(blink()); }

private:
    Routine blink() {
        while (true) {
            // This suspension is what lets the endless loop give control back.
            co_await waitSeconds(0.5);
            if (light) light->setActive(!light->activeSelf());
        }
    }
};

}  // namespace

void buildDemoScene(Runtime& runtime) {
    GameObject& marker = runtime.createObject("Marker");
    marker.addComponent<Spinner>();
    GameObject& light = runtime.createObject("Light");
    // The blinker has its own object, so switching the light off does not deactivate the component
    // that must switch it on again.
    runtime.createObject("Blink").addComponent<Blinker>().light = light;
}

}  // namespace cardgame
