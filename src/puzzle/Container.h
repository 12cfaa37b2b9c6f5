#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

class GameManager_Nuts;
class MoveUndo;
class Nut;
class Player;

// One stack of a puzzle level. Two taps move a piece: the first on a stack lifts its top piece (and
// notes the run of its kind directly beneath it), the second drops it on another stack with room
// whose top piece is of the same kind, or puts it back, or is refused, which hands the selection to
// the tapped stack. The run beneath a moved piece follows it as far as the destination has room.
class Container : public Component {
  public:
    Ref<Player> player;
    Ref<GameManager_Nuts> gameManager;
    float animUpTime = 0.2f;
    float animSwitchTime = 0.15f;
    Ref<GameObject> stack;  // parent of the pieces; child 0 is the bottom piece
    int stackCapacity = 4;
    int stackNumber = 0;
    Ref<GameObject> PosHolder;  // its first child is the hover point
    std::vector<Ref<GameObject>> Pos;
    Ref<GameObject> pikObject;
    bool isClear = false;
    Ref<GameObject> clearEffect;
    std::vector<Ref<GameObject>> linkedChilds;
    Ref<GameObject> bolt;
    Ref<GameObject> tube;
    Ref<GameObject> woodCube;
    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    AudioClip confettiSound;
    Ref<MoveUndo> undo;  // the undo button's history, when the scene has one

    static constexpr float kIndicatorTime = 0.5f;

    static void describe(TypeBuilder<Container>& t);

    void start() override;
    void onTap() override;

    void EnableCorrect();
    void EnableWrong();
    void DisableAllIndicators();
    void FirstTouch();
    void SecondTouch();
    void MoveChilds();
    void ResetList();
    void SuccessCheck();

    // Pieces flying into or out of this stack whose place in it is not settled yet.
    int travelling() const { return travelling_; }

    // Where a lifted piece hovers, and where the piece at `index` (from the bottom) sits.
    Vec3 hoverPoint() const;
    Vec3 slot(int index) const;

  private:
    Routine ChildMove();
    void putBack(const Ref<GameObject>& piece);
    void reject(Container& source, const Ref<GameObject>& piece);
    void accept(Container& source, const Ref<GameObject>& piece);
    void followerAtSourceHover(Ref<GameObject> follower, Ref<Container> destination, Ref<GameObject> last);

    Ref<GameObject> pieceAt(int index) const;
    static Ref<Nut> nutOf(const Ref<GameObject>& piece);
    static Ref<Container> ofStack(const Ref<GameObject>& stack);
    bool cubeSeries() const;

    int travelling_ = 0;
};

}  // namespace cardgame
