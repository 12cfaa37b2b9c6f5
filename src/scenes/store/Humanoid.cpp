#include "scenes/store/Humanoid.h"

#include <string>
#include <utility>

#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"
#include "scenes/store/StoreContext.h"

namespace cardgame {

namespace {

// The figure is built for this height and scaled, whole, to its look's; the poses are in these units.
constexpr float kBuiltHeight = 1.75f;
constexpr float kHip = 0.9f;  // hip joints above the feet
constexpr float kThigh = 0.44f;
constexpr float kShin = 0.42f;  // knee to the sole's top
constexpr float kSole = 0.04f;
constexpr float kShoulder = 0.5f;  // above the hips
constexpr float kNeck = 0.58f;
constexpr float kArmOut = 4;      // degrees the arms hang away from the body
constexpr float kWalking = 0.1f;  // "Speed" above this walks

using P = AnimParameterType;
using T = AnimTest;

// Where every joint is at one moment of a state.
struct Pose {
    Vec3 body{0, kHip, 0};
    Vec3 tilt{0};  // the upper body about the hips
    Vec3 head{0};
    Vec3 armL{0, 0, -kArmOut};
    Vec3 armR{0, 0, kArmOut};
    Vec3 legL{0};
    Vec3 legR{0};
    Vec3 kneeL{0};
    Vec3 kneeR{0};
};

using Keyframes = std::vector<std::pair<float, Pose>>;

AnimStateDef state(std::string name, float length, bool loop, const Keyframes& frames) {
    AnimStateDef s{std::move(name), length, loop};
    const auto track = [&](const char* target, AnimProperty property, Vec3 Pose::*joint) {
        AnimTrack t{target, property, {}};
        for (const auto& [time, pose] : frames) t.keys.push_back({time, pose.*joint});
        s.tracks.push_back(std::move(t));
    };
    track("Body", AnimProperty::LocalPosition, &Pose::body);
    track("Body", AnimProperty::LocalEulerAngles, &Pose::tilt);
    track("Body/Head", AnimProperty::LocalEulerAngles, &Pose::head);
    track("Body/ArmL", AnimProperty::LocalEulerAngles, &Pose::armL);
    track("Body/ArmR", AnimProperty::LocalEulerAngles, &Pose::armR);
    track("Body/LegL", AnimProperty::LocalEulerAngles, &Pose::legL);
    track("Body/LegR", AnimProperty::LocalEulerAngles, &Pose::legR);
    track("Body/LegL/KneeL", AnimProperty::LocalEulerAngles, &Pose::kneeL);
    track("Body/LegR/KneeR", AnimProperty::LocalEulerAngles, &Pose::kneeR);
    return s;
}

// A stride: each leg swings forward (a turn about X below 0 brings the foot forward) with its knee
// bent, then back under the body straight; each arm swings with the opposite leg. The body rises as
// the legs pass each other.
AnimStateDef walk(const CharactersContent& c) {
    const float s = c.swingDegrees, a = c.swingDegrees * 0.8f, knee = c.swingDegrees * 1.3f;
    const float l = c.strideSeconds;
    const auto at = [&](float leftLeg, float leftKnee, float rightKnee, float rise) {
        Pose p;
        p.body.y += rise;
        p.tilt = {3, 0, 0};
        p.legL = {leftLeg * s, 0, 0};
        p.legR = {-leftLeg * s, 0, 0};
        p.kneeL = {leftKnee * knee, 0, 0};
        p.kneeR = {rightKnee * knee, 0, 0};
        p.armL.x = -leftLeg * a;
        p.armR.x = leftLeg * a;
        return p;
    };
    return state("Walk", l, true,
                 {{0, at(-1, 0.1f, 0.1f, 0)},
                  {l / 4, at(0, 0.1f, 1, 0.02f)},
                  {l / 2, at(1, 0.1f, 0.1f, 0)},
                  {l * 3 / 4, at(0, 1, 0.1f, 0.02f)},
                  {l, at(-1, 0.1f, 0.1f, 0)}});
}

// Standing, breathing a little.
AnimStateDef idle() {
    Pose in;
    in.body.y += 0.004f;
    in.head = {-2, 0, 0};
    return state("Idle", 4, true, {{0, Pose{}}, {2, in}, {4, Pose{}}});
}

// Leans to the shelf and reaches in with the right hand, holding there while picking.
AnimStateDef pickup() {
    Pose reach;
    reach.tilt = {22, 0, 0};
    reach.head = {10, 0, 0};
    reach.armR = {-80, 0, kArmOut};
    reach.armL = {-20, 0, -kArmOut};
    return state("Pickup", 1.1f, false, {{0, Pose{}}, {0.35f, reach}, {1.1f, reach}});
}

// The right hand held out over the counter with the note or the card.
AnimStateDef handMoney() {
    Pose out;
    out.armR = {-70, 0, kArmOut - 6};
    out.head = {8, 0, 0};
    return state("HandMoney", 0.4f, false, {{0, Pose{}}, {0.4f, out}});
}

// Thighs level on a seat at knee height, shins down, hands on the lap.
AnimStateDef sit() {
    Pose seated;
    seated.body = {0, kShin + kSole + 0.03f, 0};
    seated.legL = seated.legR = {-90, 0, 0};
    seated.kneeL = seated.kneeR = {90, 0, 0};
    seated.armL = {-35, 0, -kArmOut};
    seated.armR = {-35, 0, kArmOut};
    return state("Sit", 0.3f, false, {{0, seated}, {0.3f, seated}});
}

// Given more change than due: both arms up and a little hop.
AnimStateDef cheer() {
    Pose up;
    up.body.y += 0.08f;
    up.armL = {-165, 0, -15};
    up.armR = {-165, 0, 15};
    up.head = {-10, 0, 0};
    Pose landed = up;
    landed.body.y = kHip;
    return state("Cheer", 1, false, {{0, Pose{}}, {0.25f, up}, {0.5f, landed}, {0.75f, up}, {1, Pose{}}});
}

// Paid: two nods.
AnimStateDef nod() {
    Pose down;
    down.head = {18, 0, 0};
    return state("Nod", 0.8f, false,
                 {{0, Pose{}}, {0.2f, down}, {0.4f, Pose{}}, {0.6f, down}, {0.8f, Pose{}}});
}

GameObject& part(Runtime& runtime, const char* name, GameObject& parent, MeshShape shape, const Vec3& at,
                 const Vec3& size, const Vec4& colour) {
    GameObject& p = runtime.createObject(name, &parent);
    p.transform().setLocalPosition(at);
    p.transform().setLocalScale(size);
    p.addComponent<MeshRenderer>(shape, colour).gloss = 0.1f;
    return p;
}

GameObject& joint(Runtime& runtime, const char* name, GameObject& parent, const Vec3& at) {
    GameObject& j = runtime.createObject(name, &parent);
    j.transform().setLocalPosition(at);
    return j;
}

// A shoulder and the arm below it: sleeve, forearm and hand.
GameObject& arm(Runtime& runtime, const char* name, GameObject& body, float side, const CharacterLook& look) {
    const float g = look.girth;
    GameObject& shoulder = joint(runtime, name, body, {side * (0.18f * g + 0.05f), kShoulder, 0});
    shoulder.transform().setLocalEulerAngles({0, 0, side * kArmOut});
    part(runtime, "Sleeve", shoulder, MeshShape::Capsule, {0, -0.15f, 0}, {0.11f * g, 0.16f, 0.11f * g},
         look.shirt);
    part(runtime, "Forearm", shoulder, MeshShape::Capsule, {0, -0.41f, 0}, {0.08f * g, 0.15f, 0.08f * g},
         look.skin);
    part(runtime, "Hand", shoulder, MeshShape::Sphere, {0, -0.6f, 0.01f}, Vec3{0.09f * g}, look.skin);
    return shoulder;
}

// A hip joint with the thigh, the knee joint with the shin and the shoe.
void leg(Runtime& runtime, const char* name, const char* knee, GameObject& body, float side,
         const CharacterLook& look) {
    const float g = look.girth;
    GameObject& hip = joint(runtime, name, body, {side * 0.09f * g, 0, 0});
    part(runtime, "Thigh", hip, MeshShape::Capsule, {0, -kThigh / 2, 0}, {0.15f * g, kThigh / 2, 0.15f * g},
         look.trousers);
    GameObject& k = joint(runtime, knee, hip, {0, -kThigh, 0});
    part(runtime, "Shin", k, MeshShape::Capsule, {0, -kShin / 2, 0}, {0.12f * g, kShin / 2, 0.12f * g},
         look.trousers);
    part(runtime, "Shoe", k, MeshShape::Box, {0, -kShin - kSole / 2, 0.04f},
         {0.11f * g, kSole + 0.02f, 0.24f}, look.shoes);
}

// The head on the neck joint: face, hair over the crown and the back, two eyes to show which way the
// person looks.
void head(Runtime& runtime, GameObject& body, const CharacterLook& look) {
    GameObject& neck = joint(runtime, "Head", body, {0, kNeck, 0});
    part(runtime, "Neck", neck, MeshShape::Cylinder, {0, 0.02f, 0}, {0.09f, 0.08f, 0.09f}, look.skin);
    part(runtime, "Face", neck, MeshShape::Sphere, {0, 0.15f, 0}, {0.21f, 0.25f, 0.22f}, look.skin);
    part(runtime, "Hair", neck, MeshShape::Sphere, {0, 0.2f, -0.015f}, {0.225f, 0.19f, 0.225f}, look.hair);
    for (float side : {-1.0f, 1.0f})
        part(runtime, "Eye", neck, MeshShape::Sphere, {side * 0.045f, 0.16f, 0.1f}, Vec3{0.03f},
             {0.08f, 0.06f, 0.05f, 1});
}

// A shopping bag by its handles in the right hand, thin side on so it hangs along the leg.
void bag(Runtime& runtime, GameObject& rightArm, const Vec4& colour) {
    GameObject& b = joint(runtime, "Bag", rightArm, {0.03f, -0.62f, 0});
    part(runtime, "Sack", b, MeshShape::Box, {0, -0.17f, 0}, {0.1f, 0.28f, 0.26f}, colour);
    part(runtime, "Handle", b, MeshShape::Box, {0, -0.015f, 0}, {0.02f, 0.04f, 0.12f},
         Vec4(Vec3(colour) * 0.8f, colour.w));
    joint(runtime, "ProductParent", b, {0, -0.17f, 0});
}

}  // namespace

CharactersContent readCharactersContent(const ContentNode& characters) {
    characters.allow({"looks", "bag", "strideSeconds", "swingDegrees"});
    CharactersContent c;
    for (const ContentNode& l : characters.list("looks", 1, 16)) {
        l.allow({"skin", "hair", "shirt", "trousers", "shoes", "height", "girth"});
        CharacterLook look;
        look.skin = l.colour("skin");
        look.hair = l.colour("hair");
        look.shirt = l.colour("shirt");
        look.trousers = l.colour("trousers");
        look.shoes = l.colour("shoes");
        look.height = l.real("height", 1.2f, 2.2f);
        look.girth = l.real("girth", 0.6f, 1.6f);
        c.looks.push_back(look);
    }
    c.bag = characters.colour("bag");
    c.strideSeconds = characters.real("strideSeconds", 0.3f, 3);
    c.swingDegrees = characters.real("swingDegrees", 0, 60);
    return c;
}

AnimatorDefinition humanoidAnimator(const CharactersContent& characters) {
    AnimatorDefinition d;
    d.parameters = {{.name = "Speed", .type = P::Float},       {.name = "PickupMedium", .type = P::Bool},
                    {.name = "HandMoney", .type = P::Bool},    {.name = "Sit", .type = P::Bool},
                    {.name = "ExtraCash", .type = P::Trigger}, {.name = "ReceiveCash", .type = P::Trigger}};
    d.states = {idle(), walk(characters), pickup(), handMoney(), sit(), cheer(), nod()};
    // From standing or walking, in this order; the reactions may also end holding out the payment.
    for (const char* from : {"Idle", "Walk"}) {
        d.transitions.push_back({from, "Pickup", {{"PickupMedium", T::IsTrue}}});
        d.transitions.push_back({from, "HandMoney", {{"HandMoney", T::IsTrue}}});
        d.transitions.push_back({from, "Sit", {{"Sit", T::IsTrue}}});
        d.transitions.push_back({from, "Cheer", {{"ExtraCash", T::Trigger}}});
        d.transitions.push_back({from, "Nod", {{"ReceiveCash", T::Trigger}}});
    }
    d.transitions.push_back({"HandMoney", "Cheer", {{"ExtraCash", T::Trigger}}});
    d.transitions.push_back({"HandMoney", "Nod", {{"ReceiveCash", T::Trigger}}});
    d.transitions.push_back({"Idle", "Walk", {{"Speed", T::Greater, kWalking}}});
    d.transitions.push_back({"Walk", "Idle", {{"Speed", T::Less, kWalking}}});
    d.transitions.push_back({"Pickup", "Idle", {{"PickupMedium", T::IsFalse}}});
    d.transitions.push_back({"HandMoney", "Idle", {{"HandMoney", T::IsFalse}}});
    // Played by name or set by the bool, a seat is kept until the person walks off.
    d.transitions.push_back({"Sit", "Walk", {{"Sit", T::IsFalse}, {"Speed", T::Greater, kWalking}}});
    d.transitions.push_back({.from = "Cheer", .to = "Idle", .atEnd = true});
    d.transitions.push_back({.from = "Nod", .to = "Idle", .atEnd = true});
    return d;
}

GameObject& buildHumanoid(Runtime& runtime, const CharactersContent& characters, GameObject& parent,
                          int look) {
    const int count = static_cast<int>(characters.looks.size());
    const CharacterLook& l = characters.looks[static_cast<size_t>(((look % count) + count) % count)];
    const float g = l.girth;

    GameObject& person = runtime.createObject("Humanoid", &parent);
    person.transform().setLocalScale(Vec3{l.height / kBuiltHeight});
    GameObject& body = joint(runtime, "Body", person, {0, kHip, 0});
    part(runtime, "Torso", body, MeshShape::Capsule, {0, 0.3f, 0}, {0.36f * g, 0.25f, 0.22f * g}, l.shirt);
    part(runtime, "Hips", body, MeshShape::Box, {0, 0.04f, 0}, {0.34f * g, 0.16f, 0.21f * g}, l.trousers);
    head(runtime, body, l);
    arm(runtime, "ArmL", body, -1, l);
    bag(runtime, arm(runtime, "ArmR", body, 1, l), characters.bag);
    leg(runtime, "LegL", "KneeL", body, -1, l);
    leg(runtime, "LegR", "KneeR", body, 1, l);
    person.addComponent<Animator>(humanoidAnimator(characters));
    return person;
}

GameObject& buildHumanoid(StoreContext& store, GameObject& parent, int look) {
    return buildHumanoid(store.runtime, store.content.characters, parent, look);
}

}  // namespace cardgame
