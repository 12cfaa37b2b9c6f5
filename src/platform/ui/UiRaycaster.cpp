#include "platform/ui/UiRaycaster.h"

#include "platform/scene/Runtime.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Widget.h"

namespace cardgame {

std::vector<Ref<Widget>> UiRaycaster::raycastAll(const Vec2& p) {
    std::vector<Ref<Widget>> out;
    const auto draws = drawOrder();
    for (auto it = draws.rbegin(); it != draws.rend(); ++it)
        if (it->widget->raycastTarget && it->showsAt(p)) out.push_back(it->widget);
    return out;
}

Ref<Widget> UiRaycaster::raycast(const Vec2& p) {
    const auto draws = drawOrder();
    for (auto it = draws.rbegin(); it != draws.rend(); ++it)
        if (it->widget->raycastTarget && it->showsAt(p)) return it->widget;
    return {};
}

// Climbs from the hit object towards the root and stops at the first enabled control, even one
// that cannot interact, so that control shields those further up.
Ref<Selectable> UiRaycaster::controlFor(const Ref<Widget>& hit) {
    if (!hit) return {};
    for (const GameObject* o = &hit->gameObject(); o; o = o->transform().parent().get())
        for (auto& control : o->getComponents<Selectable>())
            if (control->enabled()) return control;
    return {};
}

Ref<ScrollView> UiRaycaster::scrollViewFor(const Ref<Widget>& hit) {
    if (!hit) return {};
    for (const GameObject* o = &hit->gameObject(); o; o = o->transform().parent().get())
        for (auto& view : o->getComponents<ScrollView>())
            if (view->isActiveAndEnabled()) return view;
    return {};
}

bool UiRaycaster::pointerDown(const Vec2& p, int pointer) {
    if (presses_.count(pointer)) release(pointer, nullptr);
    const Ref<Widget> hit = raycast(p);
    const Ref<Selectable> control = controlFor(hit);
    if (focused_ && Ref<Selectable>(focused_) != control) focused_->endEdit();

    Press& press = presses_[pointer];
    press.start = p;
    press.onUi = bool(hit);
    press.scroll = scrollViewFor(hit);
    if (control && control->canInteract()) {
        press.control = control;
        control->pointerPressed({pointer, p, p});
    }
    return press.onUi;
}

void UiRaycaster::pointerMove(const Vec2& p, int pointer) {
    auto it = presses_.find(pointer);
    if (it == presses_.end()) return;
    Press& press = it->second;
    const UiPointer event{pointer, p, press.start};
    Selectable* control = press.control.get();
    const bool held = control && control->pressed();
    if (!press.scrolling && press.scroll && glm::distance(p, press.start) > dragThreshold_ &&
        !(held && control->keepsDrags())) {
        press.scrolling = true;
        press.control = {};
        if (held) control->pointerReleased(event);
        // The release may have hidden or destroyed the scroll view.
        if (press.scroll && press.scroll->isActiveAndEnabled()) press.scroll->beginDrag(event);
        return;
    }
    if (press.scrolling) {
        if (ScrollView* view = press.scroll.get()) view->drag(event);
        return;
    }
    if (held) control->pointerDragged(event);
}

bool UiRaycaster::pointerUp(const Vec2& p, int pointer) {
    auto it = presses_.find(pointer);
    // With no recorded press there is nothing to release; the answer is what lies under the point
    // now.
    if (it == presses_.end()) return isOverUi(p);
    const bool onUi = it->second.onUi;
    release(pointer, &p);
    return onUi;
}

void UiRaycaster::pointerCancel(int pointer) {
    release(pointer, nullptr);
}

void UiRaycaster::release(int pointer, const Vec2* at) {
    auto it = presses_.find(pointer);
    if (it == presses_.end()) return;
    const Press press = it->second;
    presses_.erase(it);
    if (press.scrolling && press.scroll) press.scroll->endDrag();
    Selectable* control = press.control.get();
    if (!control) return;
    const UiPointer event{pointer, at ? *at : press.start, press.start};
    if (control->pressed()) control->pointerReleased(event);
    // The release may have hidden or destroyed the control; look again.
    if (at && press.control && press.control->canInteract() && controlFor(raycast(*at)) == press.control)
        press.control->pointerClicked(event);
}

bool UiRaycaster::wheel(const Vec2& p, Vec2 notches) {
    const Ref<Widget> hit = raycast(p);
    if (const Ref<ScrollView> view = scrollViewFor(hit)) view->wheel(notches);
    return bool(hit);
}

Ref<Selectable> UiRaycaster::pressedControl(int pointer) const {
    auto it = presses_.find(pointer);
    return it == presses_.end() ? Ref<Selectable>() : it->second.control;
}

void UiRaycaster::typeText(const std::string& text) {
    if (focused_) focused_->typeText(text);
}

void UiRaycaster::backspace() {
    if (focused_) focused_->backspace();
}

void UiRaycaster::submit() {
    if (focused_) focused_->endEdit();
}

void UiRaycaster::focus(InputField& field) {
    const Ref<InputField> previous = focused_;
    // Set before the old field ends its edit, so an unfocus from the old field no longer matches
    // and leaves the new focus alone.
    focused_ = Ref<InputField>(field);
    if (previous && previous.get() != &field) previous->endEdit();
}

void UiRaycaster::unfocus(InputField& field) {
    if (focused_.get() == &field) focused_ = {};
}

}  // namespace cardgame
