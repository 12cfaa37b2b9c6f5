#pragma once

#include "platform/anim/Animator.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

// The reward gauge: a needle swinging over zones of multipliers. The zone under the needle is
// highlighted and its multiplier kept; CalculateReward stops the needle where it is. It sits on the
// needle, which carries a flat trigger collider; the zones are flat colliders tagged "2X" to "5X",
// each with its highlight picture as first child.
class GuageMeter : public Component {
  public:
    Ref<Animator> anim;
    int multiple = 0;

    static constexpr float kHighlightScale = 1.3f;

    static void describe(TypeBuilder<GuageMeter>& t);
    // The first gauge of the run whose object still exists; null when there is none.
    static Ref<GuageMeter> instance(Runtime& runtime);

    void awake() override;
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void DoScale(GameObject& ob, float s);
    void CalculateReward();

    // 5, 4, 3 or 2 for the zone tags, 0 for anything else.
    static int multiplierOf(const std::string& tag);

  private:
    void highlight(Collider& zone, float scale);
};

}  // namespace cardgame
