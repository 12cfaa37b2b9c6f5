#pragma once

#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Sprite.h"

namespace cardgame {

// Two backdrop renderers that show the same random picture of `BG` each time the object is activated.
class BG_Changer : public Component {
  public:
    Ref<MeshRenderer> BG1;
    Ref<MeshRenderer> BG2;
    std::vector<Sprite> BG;

    static void describe(TypeBuilder<BG_Changer>& t);

    void onEnable() override;
};

}  // namespace cardgame
