/*
 * Exposes a light's settings as fields and derives its direction from the object's transform, so
 * turning the object turns the light.
 */
#include "platform/render/Light.h"

#include "platform/render/ColourText.h"
#include "platform/scene/FieldValues.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

void Light::describe(TypeBuilder<Light>& t) {
    t.name("Light");
    t.field("colour", [](const Light& l) { return colourText(l.colour); });
    t.field("intensity", &Light::intensity);
}

Vec3 Light::direction() const {
    return transform().forward();
}

Ref<Light> Light::main(const Runtime& runtime) {
    // The search stops at the first enabled light, so scene order decides between several.
    for (GameObject* object : runtime.sceneObjects(false))
        for (auto& light : object->getComponents<Light>())
            if (light->enabled()) return light;
    return {};
}

}  // namespace cardgame
