#include "puzzle/GuageMeter.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Singleton.h"

namespace cardgame {

void GuageMeter::describe(TypeBuilder<GuageMeter>& t) {
    t.name("GuageMeter");
    t.field("anim", &GuageMeter::anim);
    t.field("multiple", &GuageMeter::multiple);
    t.operation("CalculateReward", &GuageMeter::CalculateReward);
}

Ref<GuageMeter> GuageMeter::instance(Runtime& runtime) {
    return instanceOf<GuageMeter>(runtime);
}

void GuageMeter::awake() {
    claimIfNone(*this);
}

void GuageMeter::onEnable() {
    if (anim) anim->setEnabled(true);
}

int GuageMeter::multiplierOf(const std::string& tag) {
    if (tag == "5X") return 5;
    if (tag == "4X") return 4;
    if (tag == "3X") return 3;
    if (tag == "2X") return 2;
    return 0;
}

// A zone without a child has no picture to scale and is passed over; its multiplier still counts.
void GuageMeter::highlight(Collider& zone, float scale) {
    Transform& t = zone.gameObject().transform();
    if (t.childCount() > 0) DoScale(*t.child(0), scale);
}

void GuageMeter::onTriggerEnter(Collider& other) {
    const int m = multiplierOf(other.gameObject().tag());
    if (m == 0) return;
    multiple = m;
    highlight(other, kHighlightScale);
}

// Leaves `multiple` alone, so the value holds in gaps between zones. If the needle enters "3X"
// before it leaves "2X", the late exit only shrinks the "2X" picture and the 3 stays.
void GuageMeter::onTriggerExit(Collider& other) {
    if (multiplierOf(other.gameObject().tag()) != 0) highlight(other, 1.0f);
}

void GuageMeter::DoScale(GameObject& ob, float s) {
    ob.transform().setLocalScale(Vec3(s));
}

void GuageMeter::CalculateReward() {
    runtime().log().write(std::to_string(multiple));
    if (anim) anim->setEnabled(false);
}

}  // namespace cardgame
