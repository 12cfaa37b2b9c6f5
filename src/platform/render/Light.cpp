#include "platform/render/Light.h"

#include "platform/render/ColourText.h"
#include "platform/scene/FieldValues.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

void Light::describe(TypeBuilder<Light>& t) {
    t.name("Light");
    t.field("kind", [](const Light& l) { return std::string(lightKindName(l.kind)); });
    t.field("colour", [](const Light& l) { return colourText(l.colour); });
    t.field("intensity", &Light::intensity);
    t.field("range", &Light::range);
    t.field("spotAngle", &Light::spotAngle);
    t.operation("SetIntensity", &Light::setIntensity);
    t.operation("TurnOn", &Light::TurnOn);
    t.operation("TurnOff", &Light::TurnOff);
}

Vec3 Light::direction() const {
    return transform().forward();
}

Vec3 Light::position() const {
    return transform().position();
}

Ref<Light> Light::main(const Runtime& runtime) {
    for (GameObject* object : runtime.sceneObjects(false))
        for (auto& light : object->getComponents<Light>())
            if (light->enabled() && light->kind == LightKind::Directional) return light;
    return {};
}

const char* lightKindName(LightKind kind) {
    switch (kind) {
        case LightKind::Directional:
            return "Directional";
        case LightKind::Point:
            return "Point";
        case LightKind::Spot:
            return "Spot";
    }
    return "?";
}

}  // namespace cardgame
