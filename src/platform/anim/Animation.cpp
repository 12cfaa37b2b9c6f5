#include "platform/anim/Animation.h"

#include "platform/anim/Animator.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

Animation::Animation(Runtime& runtime) : runtime_(runtime) {
    runtime_.hooks().plug(FrameSlot::Animation, [this] { update(); });
}

void Animation::add(Animator& animator) {
    animators_.emplace_back(animator);
}

void Animation::remove(Animator& animator) {
    // Also drops references whose animator is already gone.
    std::erase_if(animators_, [&](const Ref<Animator>& a) { return !a || a.get() == &animator; });
}

void Animation::update() {
    const float dt = static_cast<float>(runtime_.clock().deltaTime());
    // Stepping only poses transforms, so the list cannot change underneath.
    for (const Ref<Animator>& ref : animators_)
        if (Animator* a = ref.get()) a->step(dt);
}

}  // namespace cardgame
