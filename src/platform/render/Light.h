#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

class Runtime;

// A directional light. It shines along its object's forward axis; the first active one in scene order
// is the scene's main light, which the client lights every mesh with.
class Light : public Component {
  public:
    Vec4 colour{1, 1, 1, 1};
    float intensity = 1;

    static void describe(TypeBuilder<Light>& t);

    Vec3 direction() const;
    void setColour(const Vec4& c) { colour = c; }

    // The scene's main light, or null when the scene has none.
    static Ref<Light> main(const Runtime& runtime);
};

}  // namespace cardgame
