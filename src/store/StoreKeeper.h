#pragma once

#include <vector>

#include "platform/scene/Runtime.h"
#include "store/StoreSnapshot.h"

namespace cardgame {

class CardBoardBox;

// Keeps the store scene (with its collection book) in the run's StoreMemory: when the scene ends, when the
// application is paused or quits, and every few seconds of play while it changes. A box in the hands is kept
// lying at the delivery point, and a shelf on the move at the shelves' delivery point.
class StoreKeeper : public Component {
  public:
    static constexpr float kKeepSeconds = 3;

    Ref<GameObject> boxDeliveryPoint;    // where boxes wait ("DeliveryPoint")
    Ref<GameObject> shelfDeliveryPoint;  // where bought shelves arrive
    float boxSpacing = 0.9f;             // between two boxes waiting at the delivery point
    std::string authoredName;            // the name board's own text: not kept

    static void describe(TypeBuilder<StoreKeeper>& t);
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    // Writes the store as it stands into the run's memory (and its file, when that changed), waiting
    // a moment for the file's lock: the scene ends, the application pauses or quits.
    void Keep();
    // The store as it stands.
    StoreSnapshot capture();

    // A restored box's countdown and lid are set once its activation has run: activation starts a
    // rewarded box's countdown from the top and a closed lid.
    void resumeBox(const Ref<CardBoardBox>& box, const StoreSnapshot::Box& kept);

  private:
    void keep(bool final);
    void captureShelves(StoreSnapshot& s);
    void captureBoxes(StoreSnapshot& s);

    struct Resumed {
        Ref<CardBoardBox> box;
        bool open = false;
        bool rewarded = false;
        float seconds = 0;
    };
    std::vector<Resumed> resumed;
    double sinceKept = 0;
};

}  // namespace cardgame
