/*
 * Registers a sky's material values as readable fields and finds the sky in use. The fields read
 * through the component's own material, so they follow setMaterial and later property changes.
 */
#include "platform/render/Sky.h"

#include "platform/render/ColourText.h"
#include "platform/scene/FieldValues.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

void Sky::describe(TypeBuilder<Sky>& t) {
    t.name("Sky");
    t.field("material", [](const Sky& s) { return s.material().name; });
    t.field("colour", [](const Sky& s) { return colourText(s.material().colour); });
    t.field("texture1", [](const Sky& s) { return s.material().getTexture(SkyMaterial::kTexture1); });
    t.field("texture2", [](const Sky& s) { return s.material().getTexture(SkyMaterial::kTexture2); });
    // Reports the stored number, not the clamped one: 1.5 shows as 1.5 although
    // SkyMaterial::blend() gives 1.
    t.field("blend", [](const Sky& s) { return s.material().getFloat(SkyMaterial::kBlend); });
}

Ref<Sky> Sky::current(const Runtime& runtime) {
    // A disabled Sky is passed over, so a later enabled one can win.
    for (GameObject* object : runtime.sceneObjects(false))
        for (auto& sky : object->getComponents<Sky>())
            if (sky->enabled()) return sky;
    return {};
}

}  // namespace cardgame
