#pragma once

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Text3D.h"

namespace cardgame {

class ClientPos;
class DetectCollision;

// A shelf slot: one row of a shelf holding units of one product. Its children are exactly its
// products, last in first out; `placements` are the positions it fills, in order, and their number is
// its capacity. Every change of its contents is followed by a recount that relabels the price, locks
// the owning shelf and updates the shopping point that serves it.
class Placement : public Component {
  public:
    static constexpr const char* kTag = "Placement";
    static constexpr const char* kPriceLableTag = "PriceLable";
    static constexpr float kHideNotifySeconds = 0.5f;

    bool Equiped = false;
    int product_ID = 0;
    int ProductCounter = 0;
    std::vector<Ref<GameObject>> placements;  // not children of the slot
    std::vector<Ref<GameObject>> Products;    // in the order they arrived; the last goes first
    // The slot's indicator, shown green while a box can be emptied into the empty slot. It sits
    // beside the slot, not on it: a renderer takes its size from its object's scale, which the
    // slot's products would inherit.
    Ref<MeshRenderer> mesh;
    Ref<GameObject> Shelf;  // the shelf's root; its first child carries the Shelf component
    Ref<Collider> PriceLable;
    Ref<Text3D> PriceLableTxt;
    Ref<ClientPos> clientPos;

    // How a product lies in the slot once it has landed, to suit the product's model.
    Vec3 productScale{1, 2.25f, 4};
    float productY = 0.05f;
    Vec3 productRotation{-90, 0, 180};

    static void describe(TypeBuilder<Placement>& t);

    void onEnable() override;
    void start() override;

    void CheckStatus();
    // The carried box's product against this slot: an equipped slot takes only its own product, an
    // empty one any while the box holds some. Lights the slot and arms the place button.
    void CheckPlace(int produckId);
    // One press of the box's place button: the first product of the opened box into the next position.
    void ProductPlacement();
    void HideNotify();
    // A customer takes the last product, hidden, into `parent`: its identifier, or 0 when empty.
    int BuyProduct(GameObject& parent);
    // The player takes the last product into the hand to open it: its identifier, or 0 when empty.
    int PikProductPlayer(GameObject& parent);
    void SetUpOutlineProducts(const Vec4& c, bool en);
    void SetPrice();

    bool placing() const { return place; }

  private:
    void findController();
    // The last product, handed to `parent` and dropped from the slot's list; null when empty.
    Ref<GameObject> takeLast(GameObject& parent);
    void land(const Ref<GameObject>& product);
    void writePrice();

    Ref<DetectCollision> detect;
    Vec4 red{1, 0, 0, 0.5f};
    Vec4 green{0, 1, 0, 0.5f};
    bool place = false;
};

}  // namespace cardgame
