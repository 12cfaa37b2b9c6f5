#include "scenes/store/Battle.h"

#include <cmath>
#include <numbers>

#include "cards/PlayFight.h"
#include "cards/PlayerCard.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClips.h"
#include "platform/nav/NavObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/PanelToggle.h"
#include "scenes/store/StoreContext.h"
#include "store/DetectCollision.h"

namespace cardgame {

namespace {

// The card art fills the middle 0.76 of its square picture's width: the face is that much wider.
constexpr float kCardArtWidth = 0.76f;
constexpr float kCardThickness = 0.04f;
constexpr float kEntranceSeconds = 1.6f;
constexpr float kEffectSeconds = 0.5f;
constexpr float kConfettiSeconds = 1.8f;
constexpr int kConfettiPieces = 28;

MeshRenderer& part(Runtime& runtime, GameObject& parent, std::string name, Vec3 at, Vec3 size, Vec4 colour,
                   MeshShape shape = MeshShape::Box) {
    GameObject& object = runtime.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(at);
    object.transform().setLocalScale(size);
    return object.addComponent<MeshRenderer>(shape, colour);
}

std::vector<std::string> names(const ContentNode& node, const char* key, size_t count) {
    std::vector<std::string> out;
    for (const ContentNode& name : node.list(key, count, count)) out.push_back(name.asNonEmptyText());
    return out;
}

// ---- the table ----

GameObject& buildTable(StoreContext& store) {
    const BattleContent& c = store.content.battle;
    Runtime& runtime = store.runtime;
    GameObject& table = runtime.createObject("BattleTable");
    table.transform().setLocalPosition({c.at.x, 0, c.at.y});
    table.transform().setLocalEulerAngles({0, c.facing, 0});
    if (c.offerAtTable) table.setTag(DetectCollision::kAIPlayer);
    BoxCollider& collider = table.addComponent<BoxCollider>();
    collider.size = c.size;
    collider.center = {0, c.size.y / 2, 0};
    table.addComponent<NavObstacle>(c.size, Vec3(0, c.size.y / 2, 0));
    const Vec3 s = c.size;
    MeshRenderer& top = part(runtime, table, "Top", {0, s.y - 0.02f, 0}, {s.x, 0.04f, s.z}, c.colour);
    top.texture = "wood";
    top.tileSize = 0.6f;
    part(runtime, table, "Cloth", {0, s.y + 0.001f, 0}, {s.x - 0.16f, 0.002f, s.z - 0.16f}, c.clothColour);
    for (int i = 0; i < 4; ++i) {
        const float x = (i % 2 ? 1 : -1) * (s.x / 2 - 0.08f), z = (i / 2 ? 1 : -1) * (s.z / 2 - 0.08f);
        part(runtime, table, "Leg " + std::to_string(i + 1), {x, (s.y - 0.04f) / 2, z}, {0.06f, s.y - 0.04f, 0.06f},
             c.colour * 0.7f);
    }
    // The opponent's seat, where the seated opponent takes its place and faces the player.
    GameObject& seat = runtime.createObject("AI_Play", &table);
    seat.transform().setLocalPosition({0, 0, -c.seatDistance});
    part(runtime, seat, "Stool", {0, 0.23f, -0.05f}, {0.42f, 0.46f, 0.42f}, c.colour * 0.8f, MeshShape::Cylinder);
    return table;
}

GameObject& buildCamera(StoreContext& store, GameObject& table) {
    const BattleContent& c = store.content.battle;
    GameObject& eye = store.runtime.createObject("BattleCam", &table);
    eye.transform().setLocalPosition({0, c.size.y + c.cameraHeight, 0});
    // Straight down, the opponent's side at the top of the screen, so a dragged card stays under
    // the pointer all over the table.
    eye.transform().setLocalEulerAngles({90, 180, 0});
    eye.addComponent<Camera>().fieldOfView = c.fieldOfView;
    return eye;
}

// ---- the cards ----

Animator& puff(GameObject& effect) {
    const AnimTrack grow{"", AnimProperty::LocalScale, {{0, Vec3(0.3f)}, {0.2f, Vec3(1.25f)}, {kEffectSeconds, Vec3(0.8f)}}};
    return effect.addComponent<Animator>(
        AnimatorDefinition{{}, {AnimStateDef{"Puff", kEffectSeconds, false, 1, {grow}}}, {}});
}

GameObject& buildEffects(Runtime& runtime, GameObject& card, const BattleContent& c, bool fire) {
    GameObject& effect = runtime.createObject(fire ? "FireParticles" : "LightParticles", &card);
    effect.transform().setLocalPosition({0, 0.06f, 0});
    const float r = c.cardSize.x * 0.45f;
    if (fire) {
        for (int i = 0; i < 7; ++i) {
            const float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / 7;
            const float d = i % 2 ? r : r * 0.55f;
            MeshRenderer& flame = part(runtime, effect, "Flame " + std::to_string(i + 1),
                                       {d * std::cos(a), 0.01f * (i % 3), d * std::sin(a)}, Vec3(0.07f + 0.02f * (i % 3)),
                                       {1, 0.45f + 0.07f * (i % 4), 0.1f, 1}, MeshShape::Sphere);
            flame.emission = {1, 0.4f, 0.05f};
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            MeshRenderer& ray = part(runtime, effect, "Ray " + std::to_string(i + 1), {0, 0.005f * i, 0},
                                     {c.cardSize.x * 1.3f, 0.01f, 0.025f}, {1, 1, 0.75f, 1});
            ray.gameObject().transform().setLocalEulerAngles({0, 45.0f * i, 0});
            ray.emission = {1, 0.95f, 0.6f};
        }
    }
    puff(effect);
    effect.setActive(false);
    return effect;
}

PlayerCard& buildCard(Runtime& runtime, GameObject& fight, const BattleContent& c, bool player, int index,
                      Vec3 at) {
    GameObject& card = runtime.createObject((player ? "PlayerCard " : "AICard ") + std::to_string(index + 1), &fight);
    card.transform().setLocalPosition(at);
    if (!player) card.setTag(PlayerCard::kAICards);
    BoxCollider& collider = card.addComponent<BoxCollider>();
    collider.size = {c.cardSize.x, kCardThickness, c.cardSize.y};
    collider.center = {0, kCardThickness / 2, 0};
    // The player's cards find the computer's they are let go on by their overlap.
    collider.isTrigger = player;
    GameObject& face = runtime.createObject("Face", &card);
    part(runtime, face, "Plate", {0, 0.003f, 0}, {c.cardSize.x + 0.03f, 0.006f, c.cardSize.y + 0.03f},
         player ? c.playerColour : c.computerColour);
    MeshRenderer& picture = part(runtime, face, "Picture", {0, 0.007f, 0},
                                 {c.cardSize.x / kCardArtWidth, 1, c.cardSize.y}, {1, 1, 1, 1}, MeshShape::Plane);
    picture.texture = (player ? c.playerCards : c.computerCards)[static_cast<size_t>(index)];
    PlayerCard& play = card.addComponent<PlayerCard>();
    play.isPlayerCard = player;
    play.FireParticles = buildEffects(runtime, card, c, true);
    play.LightParticles = buildEffects(runtime, card, c, false);
    return play;
}

// The cards come down onto the table, one after another, each from its own side.
AnimatorDefinition entrance(const std::vector<PlayerCard*>& cards) {
    AnimStateDef state{PlayFight::kEntranceState, kEntranceSeconds, false, 1, {}};
    const float step = 0.8f / static_cast<float>(cards.size());
    for (size_t i = 0; i < cards.size(); ++i) {
        const std::string face = cards[i]->gameObject().name() + "/Face";
        const Vec3 from{0, 0.3f, cards[i]->isPlayerCard ? 0.5f : -0.5f};
        const float start = step * static_cast<float>(i), land = start + 0.6f;
        state.tracks.push_back(AnimTrack{face, AnimProperty::LocalPosition,
                                         {{0, from}, {start, from}, {land, Vec3(0)}, {kEntranceSeconds, Vec3(0)}}});
        state.tracks.push_back(AnimTrack{face, AnimProperty::LocalScale,
                                         {{0, Vec3(0.01f)}, {start, Vec3(0.01f)}, {land, Vec3(1)}, {kEntranceSeconds, Vec3(1)}}});
    }
    return AnimatorDefinition{{}, {state}, {}};
}

GameObject& buildFight(StoreContext& store, GameObject& table, PlayFight& screen) {
    const BattleContent& c = store.content.battle;
    Runtime& runtime = store.runtime;
    GameObject& fight = runtime.createObject("Fight", &table);
    fight.transform().setLocalPosition({0, c.size.y + 0.004f, 0});
    std::vector<PlayerCard*> players, computers, all;
    const size_t count = c.playerCards.size();
    for (size_t i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * c.cardSpacing;
        // Seen from the player's side the rows read left to right; the camera looks from there.
        players.push_back(&buildCard(runtime, fight, c, true, static_cast<int>(i), {-x, 0, c.rowOffset}));
        computers.push_back(&buildCard(runtime, fight, c, false, static_cast<int>(i), {-x, 0, -c.rowOffset}));
    }
    std::vector<Ref<GameObject>> playerObjects, computerObjects;
    for (PlayerCard* p : players) playerObjects.emplace_back(p->gameObject());
    for (PlayerCard* p : computers) computerObjects.emplace_back(p->gameObject());
    all = players;
    all.insert(all.end(), computers.begin(), computers.end());
    for (PlayerCard* card : all) {
        card->PlayerCards = playerObjects;
        card->EnemyCards = computerObjects;
        screen.cards.emplace_back(card->gameObject());
    }
    Animator& animator = fight.addComponent<Animator>(entrance(all));
    animator.setEnabled(false);
    fight.setActive(false);
    return fight;
}

// The win's confetti: bright flakes burst from over the middle of the table and flutter down onto it.
// (A stand-in until the runtime has particle bursts; only this function makes it.)
GameObject& buildConfetti(StoreContext& store, GameObject& table) {
    const BattleContent& c = store.content.battle;
    Runtime& runtime = store.runtime;
    GameObject& confetti = runtime.createObject("winParticles", &table);
    confetti.transform().setLocalPosition({0, c.size.y + 0.01f, 0});
    static constexpr Vec4 kColours[] = {{1, 0.25f, 0.3f, 1}, {1, 0.85f, 0.2f, 1}, {0.3f, 0.8f, 1, 1},
                                        {0.45f, 1, 0.4f, 1}, {0.85f, 0.4f, 1, 1}, {1, 0.6f, 0.2f, 1}};
    AnimStateDef burst{"Burst", kConfettiSeconds, false, 1, {}};
    for (int i = 0; i < kConfettiPieces; ++i) {
        const std::string name = "Flake " + std::to_string(i + 1);
        const Vec4 colour = kColours[i % 6];
        MeshRenderer& flake = part(runtime, confetti, name, {0, 0.3f, 0}, {0.035f, 0.004f, 0.05f}, colour);
        flake.emission = Vec3(colour) * 0.5f;
        // A golden-angle spiral spreads the flakes evenly, near and far.
        const float a = static_cast<float>(i) * 2.39996f;
        const float r = 0.25f + 0.5f * std::fmod(static_cast<float>(i) * 0.618f, 1.0f);
        const Vec3 out{r * 0.8f * std::cos(a), 0.35f, r * 0.5f * std::sin(a)};
        const Vec3 down{out.x * 1.15f, 0.005f + 0.002f * (i % 3), out.z * 1.15f};
        burst.tracks.push_back(AnimTrack{name, AnimProperty::LocalPosition,
                                         {{0, Vec3(0, 0.3f, 0)}, {0.35f, out}, {kConfettiSeconds, down}}});
        const float spin = 360.0f * static_cast<float>(2 + i % 3);
        burst.tracks.push_back(AnimTrack{name, AnimProperty::LocalEulerAngles,
                                         {{0, Vec3(0, a * 57.3f, 0)},
                                          {kConfettiSeconds, Vec3(spin * 0.5f, a * 57.3f + spin, spin * 0.25f)}}});
    }
    confetti.addComponent<Animator>(AnimatorDefinition{{}, {burst}, {}});
    confetti.setActive(false);
    return confetti;
}

// ---- sounds ----

// The clip's name also tells the client what kind of sound to make ("music", "ambient", "win").
Ref<AudioSource> sound(StoreContext& store, GameObject& parent, const char* name, const char* clip, double seconds,
                       bool loop, bool active) {
    GameObject& object = store.runtime.createObject(name, &parent);
    AudioSource& source =
        object.addComponent<AudioSource>(store.runtime.service<AudioClips>().add(std::string("store/") + clip, seconds));
    source.setLoop(loop);
    source.playOnAwake = loop;
    if (loop) source.setVolume(0.4f);
    object.setActive(active);
    return Ref<AudioSource>(source);
}

// The store's music and ambience, which the battle's music replaces while it lasts, and the battle's own.
void buildSounds(StoreContext& store, PlayFight& screen) {
    GameObject& sounds = store.runtime.createObject("BattleSounds");
    screen.MainFx = sound(store, sounds, "MainFx", "store music loop", 8, true, true);
    screen.BirdsFx = sound(store, sounds, "BirdsFx", "birds ambient loop", 8, true, true);
    screen.BgFX = sound(store, sounds, "BgFX", "battle music loop", 8, true, false);
    screen.ExplosionFx = sound(store, sounds, "ExplosionFx", "card hit explosion", 0.5, false, true);
    screen.ConfettiFx = sound(store, sounds, "ConfettiFx", "battle win confetti", 1.2, false, true);
}

// ---- the screen ----

GameObject& banner(StoreContext& store, GameObject& parent, const char* name, const char* label) {
    const WidgetSet& w = store.content.battle.screen;
    Image& back = store.ui.image(name, parent, w[name]);
    back.raycastTarget = false;
    Text& text = store.ui.text(label, back.gameObject(), w[label]);
    text.raycastTarget = false;
    text.outline = store.content.battle.textOutline;
    back.gameObject().setActive(false);
    return back.gameObject();
}

void buildScreen(StoreContext& store, PlayFight& screen, GameObject& panel, PanelToggle& toggle) {
    const BattleContent& c = store.content.battle;
    const WidgetSet& w = c.screen;
    Button& leave = store.ui.button("LeaveBtn", panel, w["LeaveBtn"], toggle, "Close");
    leave.gameObject().setActive(false);
    screen.LeaveBtn = leave.gameObject();
    screen.PlayerTurn = banner(store, panel, "PlayerTurn", "PlayerTurnTxt");
    screen.AiTurn = banner(store, panel, "AiTurn", "AiTurnTxt");
    Image& status = store.ui.image("gamestatus", panel, w["gamestatus"]);
    status.raycastTarget = false;
    Text& words = store.ui.text("gamestatusTxt", status.gameObject(), w["gamestatusTxt"]);
    words.raycastTarget = false;
    words.outline = c.textOutline;
    status.gameObject().setActive(false);
    screen.gamestatus = Ref<Image>(status);
    screen.gamestatusTxt = Ref<Text>(words);
    screen.winSprire = c.winSprite;
    screen.loseSprite = c.loseSprite;
    screen.winTxt = c.winText;
    screen.loseTxt = c.loseText;
}

}  // namespace

BattleContent readBattleContent(const ContentNode& battle) {
    battle.allow({"at", "facing", "size", "colour", "clothColour", "seatDistance", "offerAtTable", "cardSize",
                  "cardSpacing", "rowOffset", "playerCards", "computerCards", "playerColour", "computerColour",
                  "cameraHeight", "fieldOfView", "playButton", "screen", "winSprite", "loseSprite", "winText",
                  "loseText", "textOutline"});
    BattleContent c;
    c.at = battle.vec2("at", -100, 100);
    c.facing = battle.real("facing", -360, 360);
    c.size = battle.vec3("size", 0.3f, 4);
    c.colour = battle.colour("colour");
    c.clothColour = battle.colour("clothColour");
    c.seatDistance = battle.real("seatDistance", 0.3f, 3);
    c.offerAtTable = battle.flag("offerAtTable");
    c.cardSize = battle.vec2("cardSize", 0.05f, 1);
    c.cardSpacing = battle.real("cardSpacing", 0.05f, 1);
    c.rowOffset = battle.real("rowOffset", 0.05f, 1);
    const size_t count = battle.list("playerCards", 1, 6).size();
    c.playerCards = names(battle, "playerCards", count);
    c.computerCards = names(battle, "computerCards", count);
    c.playerColour = battle.colour("playerColour");
    c.computerColour = battle.colour("computerColour");
    c.cameraHeight = battle.real("cameraHeight", 0.3f, 5);
    c.fieldOfView = battle.real("fieldOfView", 20, 120);
    c.playButton = readWidgetSpec(battle["playButton"]);
    c.screen = WidgetSet::read(battle.object("screen"), {"LeaveBtn", "PlayerTurn", "PlayerTurnTxt", "AiTurn",
                                                        "AiTurnTxt", "gamestatus", "gamestatusTxt"});
    c.winSprite = battle["winSprite"].asNonEmptyText();
    c.loseSprite = battle["loseSprite"].asNonEmptyText();
    c.winText = battle["winText"].asNonEmptyText();
    c.loseText = battle["loseText"].asNonEmptyText();
    c.textOutline = battle.colour("textOutline");
    return c;
}

void buildBattle(StoreContext& store) {
    GameObject& table = buildTable(store);
    // Made inactive: the battle starts when the play button shows the screen.
    GameObject& panel = store.ui.fill("PlayFight", store.canvas);
    panel.setActive(false);
    PlayFight& screen = panel.addComponent<PlayFight>();
    PanelToggle& toggle = table.addComponent<PanelToggle>();
    toggle.panel = panel;
    screen.Cam = buildCamera(store, table);
    screen.MainCam = Camera::main(store.runtime);
    screen.TouchControlls = store.hud.transform().find("TouchControlls");
    screen.Btns = store.hud;
    screen.Fight = buildFight(store, table, screen);
    screen.winParticles = buildConfetti(store, table);
    buildSounds(store, screen);
    buildScreen(store, screen, panel, toggle);

    Button& play = store.ui.button("PlayPanel", store.hud, store.content.battle.playButton, toggle, "Open");
    play.gameObject().setActive(false);
    store.detect.PlayPanel = play.gameObject();
}

}  // namespace cardgame
