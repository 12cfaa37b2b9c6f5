#include "platform/render/Interior.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/ColourText.h"
#include "platform/scene/FieldValues.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

void Interior::describe(TypeBuilder<Interior>& t) {
    t.name("Interior");
    t.field("size", &Interior::size);
    t.field("sunlight", &Interior::sunlight);
    t.field("ambientTop", [](const Interior& i) { return colourText(i.ambientTop); });
    t.field("ambientBottom", [](const Interior& i) { return colourText(i.ambientBottom); });
    t.field("cornerShade", &Interior::cornerShade);
    t.field("cornerReach", &Interior::cornerReach);
}

Mat4 Interior::worldToBox() const {
    // Position and rotation only: the object's scale does not change the room's size.
    const Mat4 placed =
        glm::translate(Mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(placed);
}

bool Interior::contains(const Vec3& world) const {
    const Vec3 p = Vec3(worldToBox() * Vec4(world, 1));
    return glm::all(glm::lessThanEqual(glm::abs(p), size * 0.5f));
}

Ref<Interior> Interior::current(const Runtime& runtime) {
    for (GameObject* object : runtime.sceneObjects(false))
        for (auto& interior : object->getComponents<Interior>())
            if (interior->enabled()) return interior;
    return {};
}

}  // namespace cardgame
