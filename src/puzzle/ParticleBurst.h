#pragma once

#include <vector>

#include "platform/scene/Runtime.h"

namespace cardgame {

// A small burst of particles made of primitives, for the puzzle's effects: every time it plays, the
// children of `particles` fly out from its centre and shrink away. It plays on each activation of
// its object and on Play; with `hideWhenDone` its object deactivates itself when the burst is over,
// so the next activation plays it again.
class ParticleBurst : public Component {
  public:
    Ref<GameObject> particles;  // parent of the particle pieces; its own object when unset
    float duration = 0.6f;
    float spread = 1.0f;  // how far the pieces fly, in the particles parent's units
    bool hideWhenDone = true;

    static void describe(TypeBuilder<ParticleBurst>& t);

    void onEnable() override;

    // Plays the burst from the start, activating the object when it is inactive.
    void Play();
    void Finish();

    int plays() const { return plays_; }

  private:
    void burst();

    std::vector<Vec3> restScales_;  // each piece's scale before its first burst
    int plays_ = 0;
};

}  // namespace cardgame
