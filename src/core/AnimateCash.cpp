#include "core/AnimateCash.h"

#include "platform/scene/Singleton.h"
#include "platform/tween/TweenEngine.h"

namespace cardgame {

void AnimateCash::describe(TypeBuilder<AnimateCash>& t) {
    t.name("AnimateCash");
    t.field("CashOb", &AnimateCash::CashOb);
    t.field("EnergyOb", &AnimateCash::EnergyOb);
    t.field("TargetPos", &AnimateCash::TargetPos);
    t.field("TargetEnergy", &AnimateCash::TargetEnergy);
    t.operation("ShowCash", &AnimateCash::ShowCash);
    t.operation("ShowEnergy", &AnimateCash::ShowEnergy);
}

Ref<AnimateCash> AnimateCash::ins(Runtime& runtime) {
    return instanceOf<AnimateCash>(runtime);
}

void AnimateCash::awake() {
    claim(*this);
}

void AnimateCash::ShowCash() {
    startRoutine(ShowCashAnim());
}

void AnimateCash::ShowEnergy() {
    startRoutine(ShowEnergyAnim());
}

Routine AnimateCash::ShowCashAnim() {
    return flyIn(CashOb, TargetPos);
}

Routine AnimateCash::ShowEnergyAnim() {
    return flyIn(EnergyOb, TargetEnergy);
}

Routine AnimateCash::flyIn(Ref<RectTransform> icon, Ref<RectTransform> target) {
    // The last copy leaves after 19 waits of 0.07, about 1.33 real seconds.
    for (int i = 0; i < kCopies; ++i) {
        // Tested on each pass because the icon can be destroyed during a wait.
        if (icon) launchCopy(*icon, target);
        co_await waitRealSeconds(kSpacing);
    }
}

void AnimateCash::launchCopy(const RectTransform& icon, const Ref<RectTransform>& target) {
    GameObject& copy = runtime().instantiate(icon.gameObject(), Vec3(0), math::identity());
    copy.transform().setParent(&gameObject(), true);
    Ref<RectTransform> rect = copy.getComponent<RectTransform>();
    rect->setAnchoredPosition(Vec2(0));
    // The destination is read per copy, so a counter that moves changes only later copies.
    const Vec2 destination = target ? target->anchoredPosition : Vec2(0);
    Ref<GameObject> copyRef(copy);
    Runtime* rt = &runtime();
    runtime()
        .service<TweenEngine>()
        .tweenVec2(rect, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, destination,
                   kTravel)
        .onComplete([rt, copyRef] { rt->destroy(copyRef); });
}

}  // namespace cardgame
