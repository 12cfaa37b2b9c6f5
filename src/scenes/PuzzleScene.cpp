#include "scenes/PuzzleScene.h"

#include <cmath>

#include "ads/Show_InterstitialAd.h"
#include "platform/anim/Animator.h"
#include "platform/core/Assets.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Camera.h"
#include "puzzle/BG_Changer.h"
#include "puzzle/GameManager_Nuts.h"
#include "puzzle/GuageMeter.h"
#include "puzzle/LevelTemplateLoader.h"
#include "puzzle/ParticleBurst.h"
#include "puzzle/PuzzleClips.h"
#include "puzzle/StageCamera.h"
#include "puzzle/coinReward.h"
#include "platform/ui/PanelToggle.h"
#include "scenes/SceneLinks.h"
#include "scenes/UiKit.h"

namespace cardgame {

namespace {

constexpr Vec2 kReference{1080, 1920};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec4 kWhite{1, 1, 1, 1};
constexpr Vec4 kClear{0, 0, 0, 0};
constexpr Vec4 kDim{0.02f, 0.03f, 0.08f, 0.72f};
constexpr Vec4 kBlue{0.2f, 0.5f, 0.9f, 1};
constexpr Vec4 kGreen{0.15f, 0.65f, 0.3f, 1};
constexpr Vec4 kOrange{0.95f, 0.55f, 0.15f, 1};
constexpr Vec4 kGrey{0.35f, 0.37f, 0.45f, 1};

// The switch pictures: each switch decides by the sprite it shows, so the names only need to differ.
struct SwitchSprites {
    Sprite soundOn = "sound circle on", soundOff = "sound circle off", on = "switch on", off = "switch off";
    Sprite vibrationOn = "vibration circle on", vibrationOff = "vibration circle off";
};

Vec2 polar(float degrees, float radius) {
    const float r = glm::radians(degrees);
    return {radius * std::cos(r), radius * std::sin(r)};
}

// A widget on the dial, turned to face outward.
GameObject& dialPart(UiKit& ui, GameObject& parent, std::string name, Vec2 position, Vec2 size, float turn) {
    GameObject& part = ui.node(std::move(name), parent, UiKit::kCentre, position, size);
    part.transform().setLocalEulerAngles({0, 0, turn});
    return part;
}

// The bonus offer's gauge: four zones on an arc and a needle swinging over them.
void buildGauge(UiKit& ui, GameObject& parent) {
    GameObject& dial = ui.node("Gauge", parent, UiKit::kCentre, {0, 60}, {620, 320});
    ui.image("Dial", dial, UiKit::kCentre, {0, 0}, {540, 540}, {0.12f, 0.14f, 0.22f, 1}, "gauge circle")
        .raycastTarget = false;
    const char* tags[] = {"2X", "3X", "4X", "5X"};
    const float angles[] = {150, 110, 70, 30};
    const Vec4 colours[] = {
        {0.3f, 0.7f, 0.9f, 1}, {0.3f, 0.85f, 0.4f, 1}, {0.95f, 0.75f, 0.2f, 1}, {0.95f, 0.35f, 0.3f, 1}};
    for (int i = 0; i < 4; ++i) {
        GameObject& zone = dialPart(ui, dial, std::string("Zone") + tags[i], polar(angles[i], 220), {120, 70},
                                    angles[i] - 90);
        zone.setTag(tags[i]);
        zone.addComponent<BoxCollider2D>().size = {120, 70};
        Image& glow = ui.image("Highlight", zone, UiKit::kCentre, {0, 0}, {120, 70}, colours[i]);
        glow.raycastTarget = false;
        ui.text("Label", glow.gameObject(), UiKit::kCentre, {0, 0}, {120, 70}, tags[i], 40);
    }
    GameObject& needle = ui.node("Needle", dial, UiKit::kCentre, {0, 0}, {14, 250});
    needle.getComponent<RectTransform>()->pivot = {0.5f, 0};
    needle.addComponent<Image>().raycastTarget = false;
    BoxCollider2D& bar = needle.addComponent<BoxCollider2D>();
    bar.size = {10, 250};
    bar.center = {0, 125, 0};
    bar.isTrigger = true;
    AnimatorDefinition swing;
    swing.states = {
        {"Swing",
         2.4f,
         true,
         1,
         {{"", AnimProperty::LocalEulerAngles, {{0, {0, 0, 70}}, {1.2f, {0, 0, -70}}, {2.4f, {0, 0, 70}}}}}}};
    Animator& animator = needle.addComponent<Animator>(std::move(swing));
    needle.addComponent<GuageMeter>().anim = Ref<Animator>(animator);
}

// Ten coins that pop up over the offer and fly to its button.
void buildCoins(Runtime& runtime, UiKit& ui, GameObject& parent, Vec2 buttonPlace) {
    GameObject& holder = ui.fill("CoinBurst", parent);
    GameObject& pile = ui.fill("PileOfCoins", holder);
    coinReward& burst = holder.addComponent<coinReward>();
    burst.pileOfCoins = pile;
    for (int i = 0; i < 10; ++i) {
        const Vec2 place =
            polar(36.0f * static_cast<float>(i), 90 + 25 * static_cast<float>(i % 3)) + Vec2(0, 60);
        Image& coin = ui.image("Coin " + std::to_string(i + 1), pile, UiKit::kCentre, place, {70, 70},
                               {1, 0.85f, 0.25f, 1}, "coin");
        coin.raycastTarget = false;
        coin.transform().setLocalScale(Vec3(0));
        coin.transform().setLocalEulerAngles({0, 0, 15.0f * static_cast<float>(i)});
        burst.initialPos.push_back(place);
        burst.initialRotation.push_back(coin.transform().rotation());
    }
    GameObject& target = runtime.createObject("CoinTarget", &holder);
    target.transform().setLocalPosition(Vec3(buttonPlace, 0));
    burst.Target = target;
}

void buildScene(Runtime& runtime, bool isCube) {
    const SceneLinks links = loadSceneLinks();
    const PuzzleSeries series = isCube ? PuzzleSeries::Cube : PuzzleSeries::Nuts;
    addLevelLoaders(runtime, assetsDirectory());
    const PuzzleClips& clips = PuzzleClips::of(runtime);
    const SwitchSprites sprites;
    UiKit ui(runtime);

    GameObject& camera = runtime.createObject("Main Camera");
    camera.setTag(Camera::kMainTag);
    camera.addComponent<Camera>().orthographic = true;
    camera.addComponent<StageCamera>();

    GameObject& sun = runtime.createObject("Directional Light");
    sun.transform().setEulerAngles({55, -25, 0});
    sun.addComponent<Light>();

    // Far behind every level: two halves of a wall that share one random picture per visit.
    GameObject& backdrop = runtime.createObject("Backdrop");
    BG_Changer& changer = backdrop.addComponent<BG_Changer>();
    for (int side = 0; side < 2; ++side) {
        GameObject& half = runtime.createObject(side == 0 ? "WallLeft" : "WallRight", &backdrop);
        half.transform().setPosition({side == 0 ? -40.0f : 40.0f, 0, 20});
        half.transform().setEulerAngles({-90, 0, 0});
        half.transform().setLocalScale({80, 1, 120});
        (side == 0 ? changer.BG1 : changer.BG2) =
            Ref<MeshRenderer>(half.addComponent<MeshRenderer>(MeshShape::Plane, kWhite));
    }
    changer.BG = isCube ? std::vector<Sprite>{"puzzle wood hall", "puzzle wood cabin"}
                        : std::vector<Sprite>{"puzzle sky day", "puzzle sky sunset", "puzzle sky night"};

    GameObject& managerObject = runtime.createObject("GameManager_Nuts");
    GameManager_Nuts& manager = managerObject.addComponent<GameManager_Nuts>();
    manager.isCube = isCube;
    manager.total = countLevelFiles(assetsDirectory(), series);
    manager.PrivacyLink = links.privacyPolicy;
    manager.MoreGames = links.moreGames;
    manager.RateusLink = links.rateUs;
    manager.soundOn = sprites.soundOn;
    manager.soundOff = sprites.soundOff;
    manager.OnSP = sprites.on;
    manager.OffSp = sprites.off;
    manager.vibrationOn = sprites.vibrationOn;
    manager.vibrationOff = sprites.vibrationOff;
    AudioSource& music = runtime.createObject("Music", &managerObject).addComponent<AudioSource>(clips.music);
    music.setLoop(true);
    music.playOnAwake = true;
    music.setVolume(0.5f);
    manager.MusicAudioSource = Ref<AudioSource>(music);
    manager.BtnAudioSource = Ref<AudioSource>(
        runtime.createObject("BtnClick", &managerObject).addComponent<AudioSource>(clips.button));

    // The level's confetti, in front of the camera wherever it frames.
    GameObject& confetti = runtime.createObject("ConfettiFx", &camera);
    confetti.transform().setLocalPosition({0, 1, 12});
    GameObject& pieces = runtime.createObject("Burst", &confetti);
    const Vec4 confettiColours[] = {
        {0.95f, 0.3f, 0.3f, 1}, {0.3f, 0.6f, 0.95f, 1}, {0.98f, 0.85f, 0.2f, 1}, {0.3f, 0.85f, 0.4f, 1}};
    for (int i = 0; i < 24; ++i) {
        GameObject& bit = runtime.createObject("Confetti " + std::to_string(i + 1), &pieces);
        bit.transform().setLocalScale({0.25f, 0.25f, 0.05f});
        bit.transform().setLocalEulerAngles(
            {15.0f * static_cast<float>(i), 40.0f * static_cast<float>(i), 0});
        bit.addComponent<MeshRenderer>(MeshShape::Box, confettiColours[i % 4]);
    }
    ParticleBurst& confettiBurst = confetti.addComponent<ParticleBurst>();
    confettiBurst.particles = pieces;
    confettiBurst.spread = 5;
    confettiBurst.duration = 1.6f;
    confettiBurst.hideWhenDone = false;
    confetti.addComponent<AudioSource>(clips.win).playOnAwake = true;
    confetti.setActive(false);
    manager.ConfettiFx = confetti;

    GameObject& canvas = ui.canvas("Canvas", kReference);
    Text& levelText = ui.text("LevelText", canvas, UiKit::kTop, {0, -175}, {700, 90}, "LEVEL 01", 64);
    manager.levelText = Ref<Text>(levelText);

    // In game: the buttons along the top, the hints along the bottom; the stage between stays free
    // for taps.
    GameObject& inGame = ui.fill("InGameScr", canvas);
    Button& home = ui.button("HomeButton", inGame, UiKit::kTopLeft, {30, -30}, {200, 110}, "Home", manager,
                             "Home", kGrey);
    home.onClick.bind(manager, "PlayBtnSound");
    ui.button("RestartButton", inGame, UiKit::kTopRight, {-250, -30}, {280, 110}, "Restart (video)", manager,
              "WatchVideoResetLevel", kOrange);
    Button& skip = ui.button("SkipButton", inGame, UiKit::kTopRight, {-30, -30}, {200, 110}, "Skip", manager,
                             "SkipLevel", kBlue);
    skip.onClick.bind(manager, "PlayBtnSound");
    GameObject& hand1 = ui.node("Hand_Tutorial", inGame, UiKit::kBottom, {0, 40}, {1000, 140});
    ui.image("Hand", hand1, kLeft, {0, 0}, {120, 120}, kWhite, "hand circle").raycastTarget = false;
    ui.text("Hint", hand1, UiKit::kCentre, {60, 0}, {860, 140},
            "Tap a stack to lift its top piece, then tap the stack where it belongs", 40);
    hand1.setActive(false);
    manager.Hand_Tutorial = hand1;
    GameObject& hand2 = ui.node("Hand_Tutorial2", inGame, UiKit::kBottom, {0, 40}, {1000, 140});
    ui.image("Hand", hand2, kLeft, {0, 0}, {120, 120}, kWhite, "hand circle").raycastTarget = false;
    ui.text("Hint", hand2, UiKit::kCentre, {60, 0}, {860, 140},
            "Pieces of the same kind beneath it follow the piece you move", 40);
    hand2.setActive(false);
    manager.Hand_Tutorial2 = hand2;
    Text& wow = ui.text("WOW_Img", inGame, UiKit::kTop, {0, -300}, {600, 140}, "WOW!", 110,
                        TextAlign::MiddleCenter, {1, 0.85f, 0.2f, 1});
    wow.gameObject().setActive(false);
    manager.wow_Img = wow.gameObject();
    manager.InGameScr = inGame;

    // The win sequence's gift and its titles, over the stage.
    Image& gift =
        ui.image("GiftImg", canvas, UiKit::kCentre, {0, 120}, {360, 360}, {0.9f, 0.3f, 0.5f, 1}, "gift box");
    gift.raycastTarget = false;
    gift.gameObject().setActive(false);
    manager.giftImg = gift.gameObject();
    for (const char* title : {"AWESOME!", "GREAT!", "EXCELLENT!", "BRILLIANT!", "WELL DONE!"}) {
        Text& t = ui.text(std::string("Title ") + title, canvas, UiKit::kCentre, {0, -160}, {900, 150}, title,
                          100, TextAlign::MiddleCenter, {1, 0.9f, 0.3f, 1});
        t.gameObject().setActive(false);
        manager.gifts_txt.push_back(t.gameObject());
    }

    // The start panel of the prepared level.
    Image& start = ui.panel("StartPanel", canvas, kDim);
    ui.text("Title", start.gameObject(), UiKit::kCentre, {0, 420}, {1000, 160},
            isCube ? "WOOD SORT" : "NUT SORT", 120);
    Button& play = ui.button("TapToPlayButton", start.gameObject(), UiKit::kCentre, {0, 0}, {640, 200},
                             "TAP TO PLAY", manager, "TapToPlay", kGreen);
    play.onClick.bind(manager, "PlayBtnSound");
    ui.button("MenuButton", start.gameObject(), UiKit::kBottomLeft, {40, 200}, {300, 110}, "Menu", manager,
              "MainHome", kGrey);
    manager.startPanel = start.gameObject();

    // The win panel: next, retry, and the bonus offer with its gauge and coins.
    Image& win = ui.panel("WinPanel", canvas, kDim);
    Text& levelTxt = ui.text("LevelTxt", win.gameObject(), UiKit::kTop, {0, -260}, {800, 110}, "LEVEL 01", 80,
                             TextAlign::MiddleCenter);
    manager.levelTxt = Ref<Text>(levelTxt);
    ui.text("Completed", win.gameObject(), UiKit::kTop, {0, -370}, {800, 90}, "COMPLETED!", 64,
            TextAlign::MiddleCenter, {0.5f, 1, 0.6f, 1});
    Button& next = ui.button("NextButton", win.gameObject(), UiKit::kBottom, {0, 330}, {560, 170}, "NEXT",
                             manager, "NextLevel", kGreen);
    next.onClick.bind(manager, "PlayBtnSound");
    Button& retry = ui.button("RetryButton", win.gameObject(), UiKit::kBottom, {0, 160}, {400, 120}, "Retry",
                              manager, "RetryGame", kGrey);
    retry.onClick.bind(manager, "PlayBtnSound");
    GameObject& video = ui.node("VideoPanel", win.gameObject(), UiKit::kCentre, {0, 60}, {900, 700});
    ui.image("Box", video, UiKit::kCentre, {0, 0}, {900, 700}, {0.18f, 0.2f, 0.32f, 0.95f}).raycastTarget =
        false;
    buildGauge(ui, video);
    const Vec2 claimPlace{0, -250};
    Button& claim = ui.button("ClaimButton", video, UiKit::kCentre, claimPlace, {520, 130}, "BONUS (video)",
                              manager, "WatchVideoGetReward", kOrange);
    claim.onClick.bind(*video.getComponentInChildren<GuageMeter>(true), "CalculateReward");
    buildCoins(runtime, ui, video, claimPlace);
    manager.videoPanel = video;
    GameObject& bonus = ui.node("Cash", win.gameObject(), UiKit::kCentre, {0, 60}, {600, 200});
    ui.image("Coin", bonus, kLeft, {0, 0}, {150, 150}, {1, 0.85f, 0.25f, 1}, "coin").raycastTarget = false;
    ui.text("Label", bonus, UiKit::kCentre, {80, 0}, {440, 200}, "BONUS!", 90, TextAlign::MiddleCenter,
            {1, 0.9f, 0.3f, 1});
    bonus.setActive(false);
    manager.cash = bonus;
    Image& emoji = ui.image("Emoji", win.gameObject(), UiKit::kCentre, {0, 60}, {260, 260},
                            {1, 0.85f, 0.2f, 1}, "emoji circle smile");
    emoji.raycastTarget = false;
    emoji.gameObject().setActive(false);
    manager.emoji = emoji.gameObject();
    win.gameObject().addComponent<Show_InterstitialAd>();
    win.gameObject().setActive(false);
    manager.WinPanel = win.gameObject();

    // Settings: the two switches and the links, from the start panel.
    Image& settings = ui.panel("SettingsPanel", canvas, kDim);
    PanelToggle& toggle = managerObject.addComponent<PanelToggle>();
    toggle.panel = settings.gameObject();
    ui.button("SettingsButton", start.gameObject(), UiKit::kBottomRight, {-40, 200}, {300, 110}, "Settings",
              toggle, "Open", kGrey);
    Image& box =
        ui.image("Box", settings.gameObject(), UiKit::kCentre, {0, 0}, {900, 1100}, {0.95f, 0.95f, 0.97f, 1});
    ui.text("Heading", box.gameObject(), UiKit::kTop, {0, -40}, {800, 100}, "Settings", 70,
            TextAlign::MiddleCenter, {0.1f, 0.1f, 0.15f, 1});
    Button& sound = ui.button("SoundBtn", box.gameObject(), UiKit::kTop, {-150, -220}, {180, 180}, "",
                              manager, "SoundButton", kWhite);
    sound.gameObject().getComponent<Image>()->sprite = sprites.soundOn;
    manager.SoundBtn = sound.gameObject().getComponent<Image>();
    manager.SoundOnOff = Ref<Image>(
        ui.image("SoundOnOff", box.gameObject(), UiKit::kTop, {150, -250}, {200, 100}, kWhite, sprites.on));
    manager.SoundOnOff->raycastTarget = false;
    Button& vibration = ui.button("VibrationBtn", box.gameObject(), UiKit::kTop, {-150, -440}, {180, 180}, "",
                                  manager, "VibrationButton", kWhite);
    vibration.gameObject().getComponent<Image>()->sprite = sprites.vibrationOn;
    manager.VibrationBtn = vibration.gameObject().getComponent<Image>();
    manager.VibrationOnOff = Ref<Image>(ui.image("VibrationOnOff", box.gameObject(), UiKit::kTop, {150, -470},
                                                 {200, 100}, kWhite, sprites.on));
    manager.VibrationOnOff->raycastTarget = false;
    ui.button("MoreGamesButton", box.gameObject(), UiKit::kBottom, {0, 420}, {500, 100}, "More games",
              manager, "MoreApps", kGrey);
    ui.button("RateUsButton", box.gameObject(), UiKit::kBottom, {0, 300}, {500, 100}, "Rate us", manager,
              "RateUs", kGrey);
    ui.button("PrivacyButton", box.gameObject(), UiKit::kBottom, {0, 180}, {500, 100}, "Privacy policy",
              manager, "PrivacyOpen", kGrey);
    ui.button("CloseButton", box.gameObject(), UiKit::kBottom, {0, 50}, {300, 100}, "Close", toggle, "Close",
              kBlue);
    settings.gameObject().setActive(false);

    // Over everything for the first moments of a level.
    Image& loading = ui.panel("LoadingScreen", canvas, {0.05f, 0.06f, 0.1f, 1});
    ui.text("Label", loading.gameObject(), UiKit::kCentre, {0, 0}, {900, 120}, "Loading...", 72);
    loading.gameObject().setActive(false);
    manager.loadingScreen = loading.gameObject();
}

}  // namespace

void buildNutsPuzzleScene(Runtime& runtime) {
    buildScene(runtime, false);
}

void buildCubePuzzleScene(Runtime& runtime) {
    buildScene(runtime, true);
}

}  // namespace cardgame
