#pragma once

#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

namespace cardgame {

// The HUD's fly-in: 20 icon copies glide one after another from the layer's origin to the cash (or
// energy) counter and vanish there. It carries no amount.
class AnimateCash : public Component {
public:
    static constexpr int kCopies = 20;
    static constexpr double kSpacing = 0.07;  // real seconds between copies
    static constexpr float kTravel = 0.4f;     // game seconds per copy

    Ref<RectTransform> CashOb;
    Ref<RectTransform> EnergyOb;
    Ref<RectTransform> TargetPos;
    Ref<RectTransform> TargetEnergy;

    static void describe(TypeBuilder<AnimateCash>& t);
    // The fly-in created last.
    static Ref<AnimateCash> ins(Runtime& runtime);

    void awake() override;

    void ShowCash();
    void ShowEnergy();
    Routine ShowCashAnim();
    Routine ShowEnergyAnim();

private:
    Routine flyIn(Ref<RectTransform> icon, Ref<RectTransform> target);
    void launchCopy(const RectTransform& icon, const Ref<RectTransform>& target);
};

}  // namespace cardgame
