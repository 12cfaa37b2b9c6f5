#include "store/SetOutline.h"

namespace cardgame {

void SetOutline::describe(TypeBuilder<SetOutline>& t) {
    t.name("SetOutline");
    t.field("EnableOutline", &SetOutline::EnableOutline);
    t.field("DisableOutline", &SetOutline::DisableOutline);
    t.field("Toogle", &SetOutline::Toogle);
    t.operation("OutlineEnable", &SetOutline::OutlineEnable);
    t.operation("OutlineDisable", &SetOutline::OutlineDisable);
}

void SetOutline::OutlineEnable() {
    if (Toogle) return;
    Toogle = true;
    EnableOutline.raise();
}

void SetOutline::OutlineDisable() {
    if (!Toogle) return;
    Toogle = false;
    DisableOutline.raise();
}

void SetOutline::onDisable() {
    OutlineDisable();
}

}  // namespace cardgame
