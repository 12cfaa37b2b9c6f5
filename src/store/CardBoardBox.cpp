#include "store/CardBoardBox.h"

#include <cmath>
#include <cstdio>

#include "ads/Ads_Manager.h"
#include "core/GameManager.h"
#include "platform/device/Reachability.h"
#include "platform/tween/TweenEngine.h"
#include "store/DetectCollision.h"
#include "store/StoreProduct.h"

namespace cardgame {

void CardBoardBox::describe(TypeBuilder<CardBoardBox>& t) {
    t.name("CardBoardBox");
    t.field("mediation", &CardBoardBox::mediation);
    t.field("detect", &CardBoardBox::detect);
    t.field("rb", &CardBoardBox::rb);
    t.field("anim", &CardBoardBox::anim);
    t.field("t", &CardBoardBox::t);
    t.field("ProductPicked", &CardBoardBox::ProductPicked);
    t.field("ProductHolder", &CardBoardBox::ProductHolder);
    t.field("ProductId", &CardBoardBox::ProductId);
    t.field("isVideo", &CardBoardBox::isVideo);
    t.field("ShineParticle", &CardBoardBox::ShineParticle);
    t.field("time", &CardBoardBox::time);
    t.field("TimerTxt", &CardBoardBox::TimerTxt);
    t.field("throwing", &CardBoardBox::throwing);
    t.field("opened", &CardBoardBox::openedThisCarry);
    t.operation("MakeVideo", &CardBoardBox::MakeVideo);
    t.operation("PlayBoxDropSound", &CardBoardBox::PlayBoxDropSound);
    t.operation("RewardOnVideo", &CardBoardBox::RewardOnVideo);
    t.operation("OpenBox", &CardBoardBox::OpenBox);
    t.operation("SetPlaceBtn", &CardBoardBox::SetPlaceBtn);
    t.operation("ThrowBox", &CardBoardBox::ThrowBox);
    t.operation("PlaceItem", &CardBoardBox::PlaceItem);
    t.operation("Throw", &CardBoardBox::Throw);
    t.operation("DestroyBox", &CardBoardBox::DestroyBox);
    t.operation("DisableBox", &CardBoardBox::DisableBox);
}

void CardBoardBox::findManagers() {
    detect = DetectCollision::instance(runtime());
    mediation = Ads_Manager::instance(runtime());
}

void CardBoardBox::onEnable() {
    findManagers();
    if (isVideo) MakeVideo();
    transform().setRotation(math::identity());
}

void CardBoardBox::start() {
    rb = gameObject().getComponent<RigidBody>();
    anim = gameObject().getComponent<Animator>();
    invoke("PlayBoxDropSound", 0.5);
}

void CardBoardBox::MakeVideo() {
    isVideo = true;
    time = kVideoSeconds;
    if (ShineParticle) ShineParticle->setActive(true);
    if (TimerTxt) TimerTxt->gameObject().setActive(true);
    writeTimer(static_cast<int>(time / 60), static_cast<int>(time) % 60);
}

void CardBoardBox::update() {
    if (!isVideo) return;
    const int s = static_cast<int>(time) % 60;
    const int m = static_cast<int>(std::fabs(time / 60));
    if (time >= 0) time -= static_cast<float>(runtime().clock().deltaTime());
    if (time < 0) {
        isVideo = false;
        DisableBox();
    }
    writeTimer(m, s);
}

void CardBoardBox::writeTimer(int minutes, int seconds) {
    if (!TimerTxt) return;
    char text[16];
    std::snprintf(text, sizeof text, "0%d:%02d", minutes, seconds);
    TimerTxt->setText(text);
}

void CardBoardBox::PlayBoxDropSound() {
    if (const Ref<GameManager> manager = GameManager::instance(runtime())) manager->play(manager->BoxDropFx);
}

int CardBoardBox::productCount() const {
    return ProductHolder ? static_cast<int>(ProductHolder->transform().childCount()) : 0;
}

void CardBoardBox::PikBox(GameObject& parent) {
    // The advert manager is built after the boxes that wait in a new store.
    if (!mediation) findManagers();
    if (isVideo) {
        if (mediation && runtime().service<Reachability>().reachable()) {
            Ref<CardBoardBox> self(this);
            mediation->ShowRewardedVideo([self] {
                if (self) self->RewardOnVideo();
            });
        }
        if (ShineParticle) ShineParticle->setActive(false);
    }
    // Picking a box whose throw is still waiting keeps it in the hands.
    cancelInvoke("Throw");
    throwing = false;
    openedThisCarry = false;
    transform().setParent(&parent);
    if (rb) {
        rb->useGravity = false;
        rb->constraints = MotionConstraints::FreezeAll;
    }
    TweenEngine& tweens = runtime().service<TweenEngine>();
    const Ref<GameObject> self(&gameObject());
    tweens.rotateLocalTo(self, Vec3(0), t);
    Ref<CardBoardBox> box(this);
    tweens.moveLocalTo(self, Vec3(0), t).onComplete([box] {
        if (box && box->detect) box->detect->boxInHands(*box);
    });
}

void CardBoardBox::OpenBox() {
    openedThisCarry = true;
    if (anim) anim->play("Box_Open");
    if (!detect) return;
    if (detect->BoxItemHolder) detect->BoxItemHolder->setActive(true);
    if (productCount() == 0) {
        ProductPicked = false;
        detect->showItemsCounter(0);
        return;
    }
    ProductPicked = true;
    if (const Ref<StoreProduct> first = ProductHolder->transform().child(0)->getComponent<StoreProduct>())
        ProductId = first->Product_ID;
    for (GameObject* child : ProductHolder->transform().children()) {
        detect->BoxItems.push_back(Ref<GameObject>(child));
        ++detect->itemcount;
    }
    detect->showItemsCounter(productCount());
}

void CardBoardBox::SetPlaceBtn(bool en) {
    if (detect && detect->BoxPlaceBtn) detect->BoxPlaceBtn->setActive(en);
}

void CardBoardBox::ThrowBox() {
    // A lid that was never opened has nothing to close.
    if (anim && openedThisCarry) anim->play("Box_Close");
    ProductPicked = false;
    throwing = true;
    invoke("Throw", kThrowDelay);
}

void CardBoardBox::Throw() {
    throwing = false;
    GameObject* world = detect && detect->AllObjectParent ? detect->AllObjectParent.get() : nullptr;
    transform().setParent(world);
    if (!rb) return;
    rb->constraints = MotionConstraints::None;
    rb->useGravity = true;
    rb->addForce(transform().forward() * kThrowForce);
}

void CardBoardBox::DestroyBox() {
    cancelInvoke("Throw");
    throwing = false;
    GameObject* world = detect && detect->AllObjectParent ? detect->AllObjectParent.get() : nullptr;
    transform().setParent(world);
    TweenEngine& tweens = runtime().service<TweenEngine>();
    const Ref<GameObject> self(&gameObject());
    const Vec3 into =
        detect && detect->trashPos ? detect->trashPos->transform().position() : transform().position();
    tweens.moveTo(self, into, 0.5f).onComplete([self, &tweens] {
        if (self) tweens.scaleTo(self, Vec3(0), 0.3f);
    });
    invoke("DisableBox", 1.0);
}

void CardBoardBox::DisableBox() {
    if (detect) detect->boxVanished(*this);
    gameObject().setActive(false);
    runtime().destroy(Ref<GameObject>(&gameObject()));
}

}  // namespace cardgame
