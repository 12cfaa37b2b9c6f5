#pragma once

#include <vector>

#include "platform/scene/Runtime.h"
#include "platform/ui/Sprite.h"

namespace cardgame {

// A level's backdrop: a random picture of `bgs` on its object's renderer in the nut series; in the
// cube series the wooden backdrop instead.
class LevelBG : public Component {
  public:
    std::vector<Sprite> bgs;
    Ref<GameObject> WoodBG;

    static void describe(TypeBuilder<LevelBG>& t);

    void start() override;
};

}  // namespace cardgame
