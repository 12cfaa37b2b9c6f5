#pragma once

#include <vector>

#include "platform/anim/AnimatorDefinition.h"
#include "platform/core/ContentReader.h"

namespace cardgame {

class GameObject;
class Runtime;
struct StoreContext;

// One way a person in the store can look: the colours of its parts and its size.
struct CharacterLook {
    Vec4 skin{0.85f, 0.68f, 0.55f, 1};
    Vec4 hair{0.2f, 0.15f, 0.1f, 1};
    Vec4 shirt{0.3f, 0.4f, 0.7f, 1};
    Vec4 trousers{0.2f, 0.2f, 0.25f, 1};
    Vec4 shoes{0.1f, 0.1f, 0.1f, 1};
    float height = 1.75f;  // metres, feet to crown
    float girth = 1;       // widens the body and limbs; 1 is an average build
};

// The "characters" section of store.json: the looks the people of the store are made in, their bag,
// and how their limbs move.
struct CharactersContent {
    std::vector<CharacterLook> looks;
    Vec4 bag{0.9f, 0.85f, 0.7f, 1};
    float strideSeconds = 0.9f;  // one full stride, both feet
    float swingDegrees = 28;     // how far a leg swings either way while walking (arms a little less)
};

CharactersContent readCharactersContent(const ContentNode& characters);

// The animator of a person: states "Idle", "Walk", "Pickup", "HandMoney", "Sit", "Cheer" and "Nod",
// from the parameters
//   "Speed" (float): above 0.1 walks, below it stands;
//   "PickupMedium" (bool): reaches out to a shelf while set;
//   "HandMoney" (bool): holds out the payment while set;
//   "Sit" (bool): sits; the state "Sit" may also be played by name. A seated person stays seated
//     until "Sit" is false and "Speed" is above 0.1;
//   "ExtraCash" (trigger): a short cheer, then idle; "ReceiveCash" (trigger): a nod, then idle.
// Every state poses every joint, so no state leaves a limb where another put it.
AnimatorDefinition humanoidAnimator(const CharactersContent& characters);

// A person of the given look (an index into `looks`, wrapping) built from primitives as a child
// "Humanoid" of `parent`, feet on the parent's origin, facing its +Z. It is the parent's child 0 when
// the parent had no children. The child carries the animator; below it: "Body" (the hips, which the
// sitting pose lowers) with "Torso", "Head", "ArmL"/"ArmR" (shoulder joints), "LegL"/"LegR" (hip
// joints) with "KneeL"/"KneeR" under them. A bag hangs from the right hand ("Body/ArmR/Bag"), with
// "ProductParent" inside it for what the person carries; hide the bag by deactivating it. Runs headless too:
// the animator poses the joints' transforms and the client only draws them.
GameObject& buildHumanoid(Runtime& runtime, const CharactersContent& characters, GameObject& parent,
                          int look);
GameObject& buildHumanoid(StoreContext& store, GameObject& parent, int look);

}  // namespace cardgame
