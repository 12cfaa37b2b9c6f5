#include "scenes/puzzle/PuzzleContent.h"

#include <algorithm>
#include <array>

namespace cardgame {

namespace {

constexpr float kWorld = 1000;   // farthest a stage part sits from the origin, in world units
constexpr float kCanvas = 4000;  // farthest a widget sits from its anchor, in canvas units

WidgetSpec widget(const ContentNode& section, std::string_view key) {
    return readWidgetSpec(section[key]);
}

// A widget whose `key` the scene sets from another value: writing it here would be ignored.
WidgetSpec widgetWithout(const ContentNode& section, std::string_view widgetKey, std::string_view key,
                         const std::string& why) {
    const ContentNode node = section[widgetKey];
    if (node.has(key)) node[key].fail(why);
    return readWidgetSpec(node);
}

std::vector<std::string> texts(const ContentNode& section, std::string_view key, size_t most) {
    std::vector<std::string> out;
    for (const ContentNode& item : section.list(key, 1, most)) out.push_back(item.asNonEmptyText());
    return out;
}

PuzzleContent::Stage readStage(const ContentNode& node) {
    node.allow({"camera", "light", "backdrop"});
    PuzzleContent::Stage stage;
    const ContentNode camera = node.object("camera");
    camera.allow({"pitch", "distance", "topMargin", "bottomMargin", "sideMargin"});
    stage.pitch = camera.real("pitch", 0, 90);
    stage.distance = camera.real("distance", 1, kWorld);
    stage.topMargin = camera.real("topMargin", 0, 0.45f);
    stage.bottomMargin = camera.real("bottomMargin", 0, 0.45f);
    stage.sideMargin = camera.real("sideMargin", 0, 0.45f);
    const ContentNode light = node.object("light");
    light.allow({"angles"});
    stage.lightAngles = light.vec3("angles", -360, 360);
    const ContentNode backdrop = node.object("backdrop");
    backdrop.allow({"left", "right", "angles", "scale", "colour"});
    stage.backdropLeft = backdrop.vec3("left", -kWorld, kWorld);
    stage.backdropRight = backdrop.vec3("right", -kWorld, kWorld);
    stage.backdropAngles = backdrop.vec3("angles", -360, 360);
    stage.backdropScale = backdrop.vec3("scale", 0.01f, kWorld);
    stage.backdropColour = backdrop.colour("colour");
    return stage;
}

PuzzleContent::Series readSeries(const ContentNode& node) {
    node.allow({"subtitle", "backdrops"});
    return {.subtitle = node["subtitle"].asNonEmptyText(), .backdrops = texts(node, "backdrops", 16)};
}

PuzzleContent::Confetti readConfetti(const ContentNode& node) {
    node.allow({"at", "pieces", "pieceScale", "turnStep", "colours", "spread", "seconds"});
    PuzzleContent::Confetti confetti;
    confetti.position = node.vec3("at", -kWorld, kWorld);
    confetti.pieces = node.integer("pieces", 1, 200);
    confetti.pieceScale = node.vec3("pieceScale", 0.001f, 10);
    confetti.turnStep = node.vec3("turnStep", -360, 360);
    for (const ContentNode& colour : node.list("colours", 1, 16))
        confetti.colours.push_back(colour.asColour());
    confetti.spread = node.real("spread", 0, 100);
    confetti.seconds = node.real("seconds", 0.05f, 10);
    return confetti;
}

PuzzleContent::InGame readInGame(const ContentNode& node) {
    node.allow({"home", "undo", "hint", "restart", "skip", "hints", "wow"});
    PuzzleContent::InGame inGame;
    inGame.home = widget(node, "home");
    inGame.undo = widget(node, "undo");
    inGame.hint = widget(node, "hint");
    inGame.restart = widget(node, "restart");
    inGame.skip = widget(node, "skip");
    inGame.wow = widget(node, "wow");
    const ContentNode hints = node.object("hints");
    hints.allow({"box", "hand", "label", "first", "second"});
    inGame.hintBox = widget(hints, "box");
    inGame.hintHand = widget(hints, "hand");
    inGame.hintLabel = widgetWithout(hints, "label", "text", "the hints' texts are \"first\" and \"second\"");
    inGame.firstHint = hints["first"].asNonEmptyText();
    inGame.secondHint = hints["second"].asNonEmptyText();
    return inGame;
}

PuzzleContent::WinSequence readWinSequence(const ContentNode& node) {
    node.allow({"gift", "title", "titles"});
    return {.gift = widget(node, "gift"),
            .title = widgetWithout(node, "title", "text", "one of \"titles\" is shown, picked at random"),
            .titles = texts(node, "titles", 20)};
}

PuzzleContent::StartPanel readStartPanel(const ContentNode& node) {
    node.allow({"colour", "title", "subtitle", "play", "menu"});
    const ContentNode title = node.object("title");
    title["text"].asNonEmptyText();
    return {
        .colour = node.colour("colour"),
        .title = readWidgetSpec(title),
        .subtitle = widgetWithout(node, "subtitle", "text",
                                  "the subtitle is the series' (series.nuts.subtitle, series.cube.subtitle)"),
        .play = widget(node, "play"),
        .menu = widget(node, "menu")};
}

PuzzleContent::WinPanel readWinPanel(const ContentNode& node) {
    node.allow({"colour", "level", "completed", "next", "retry"});
    return {.colour = node.colour("colour"),
            .level = widget(node, "level"),
            .completed = widget(node, "completed"),
            .next = widget(node, "next"),
            .retry = widget(node, "retry")};
}

PuzzleContent::Bonus readBonus(const ContentNode& node) {
    node.allow({"offer", "box", "claim", "cash", "cashCoin", "cashLabel", "emoji"});
    return {.offer = widget(node, "offer"),
            .box = widget(node, "box"),
            .claim = widget(node, "claim"),
            .cash = widget(node, "cash"),
            .cashCoin = widget(node, "cashCoin"),
            .cashLabel = widget(node, "cashLabel"),
            .emoji = widget(node, "emoji")};
}

// The gauge's needle reports the zones by these tags, as multipliers 2 to 5.
constexpr std::array<std::string_view, 4> kZoneTags{"2X", "3X", "4X", "5X"};

std::vector<PuzzleContent::Gauge::Zone> readZones(const ContentNode& node) {
    std::vector<PuzzleContent::Gauge::Zone> zones;
    for (const ContentNode& item : node.list("zones", 1, kZoneTags.size())) {
        item.allow({"tag", "angle", "colour"});
        const std::string tag = item.text("tag");
        if (std::find(kZoneTags.begin(), kZoneTags.end(), tag) == kZoneTags.end())
            item["tag"].fail("\"" + tag + "\" is not a zone's tag (2X, 3X, 4X or 5X)");
        if (std::any_of(zones.begin(), zones.end(), [&](const auto& z) { return z.tag == tag; }))
            item["tag"].fail("\"" + tag + "\" is the tag of an earlier zone too");
        zones.push_back({tag, item.real("angle", 0, 180), item.colour("colour")});
    }
    return zones;
}

PuzzleContent::Gauge readGauge(const ContentNode& node) {
    node.allow(
        {"frame", "dial", "zoneRadius", "zone", "zones", "needle", "needlePivot", "triggerWidth", "swing"});
    PuzzleContent::Gauge gauge;
    gauge.frame = widget(node, "frame");
    gauge.dial = widget(node, "dial");
    gauge.zoneRadius = node.real("zoneRadius", 0, kCanvas);
    const ContentNode zone = node.object("zone");
    zone.allow({"size", "font"});
    gauge.zoneSize = zone.vec2("size", 1, kCanvas);
    gauge.zoneFont = zone.real("font", 4, 400);
    gauge.zones = readZones(node);
    gauge.needle = widget(node, "needle");
    gauge.needlePivot = node.vec2("needlePivot", 0, 1);
    gauge.triggerWidth = node.real("triggerWidth", 1, kCanvas);
    const ContentNode swing = node.object("swing");
    swing.allow({"degrees", "seconds"});
    gauge.swingDegrees = swing.real("degrees", 0, 180);
    gauge.swingSeconds = swing.real("seconds", 0.1f, 60);
    return gauge;
}

PuzzleContent::Coins readCoins(const ContentNode& node) {
    node.allow({"count", "coin", "radius", "radiusStep", "rings", "angleStep", "turnStep", "sparkle"});
    PuzzleContent::Coins coins;
    coins.count = node.integer("count", 1, 50);
    coins.coin = widget(node, "coin");
    coins.radius = node.real("radius", 0, kCanvas);
    coins.radiusStep = node.real("radiusStep", 0, kCanvas);
    coins.rings = node.integer("rings", 1, 10);
    coins.angleStep = node.real("angleStep", -360, 360);
    coins.turnStep = node.real("turnStep", -360, 360);
    coins.sparkle = ParticleSpec::read(node.object("sparkle"));
    return coins;
}

void readSwitchSprites(const ContentNode& node, PuzzleContent::Settings& settings) {
    node.allow({"soundOn", "soundOff", "vibrationOn", "vibrationOff", "on", "off"});
    const auto pair = [&](const char* onKey, const char* offKey, Sprite& on, Sprite& off) {
        on = node[onKey].asNonEmptyText();
        off = node[offKey].asNonEmptyText();
        if (on == off)
            node[offKey].fail("must differ from " + std::string(onKey) +
                              ": a switch tells on from off by its picture");
    };
    pair("soundOn", "soundOff", settings.soundOn, settings.soundOff);
    pair("vibrationOn", "vibrationOff", settings.vibrationOn, settings.vibrationOff);
    pair("on", "off", settings.on, settings.off);
}

// One switch's row: the whole row is its button, so the face, the name and the on/off picture all work.
PuzzleContent::Settings::Switch readSwitch(const ContentNode& node) {
    node.allow({"row", "face", "label", "state"});
    const std::string shown = "a switch shows the pictures of \"sprites\"";
    const ContentNode label = node.object("label");
    label["text"].asNonEmptyText();
    return {.row = widget(node, "row"),
            .face = widgetWithout(node, "face", "sprite", shown),
            .label = readWidgetSpec(label),
            .state = widgetWithout(node, "state", "sprite", shown)};
}

PuzzleContent::Settings readSettings(const ContentNode& node) {
    node.allow({"colour", "open", "box", "heading", "sound", "vibration", "moreGames", "rateUs", "privacy",
                "close", "sprites"});
    PuzzleContent::Settings settings;
    settings.colour = node.colour("colour");
    settings.open = widget(node, "open");
    settings.box = widget(node, "box");
    settings.heading = widget(node, "heading");
    settings.sound = readSwitch(node.object("sound"));
    settings.vibration = readSwitch(node.object("vibration"));
    settings.moreGames = widget(node, "moreGames");
    settings.rateUs = widget(node, "rateUs");
    settings.privacy = widget(node, "privacy");
    settings.close = widget(node, "close");
    readSwitchSprites(node.object("sprites"), settings);
    return settings;
}

PuzzleContent::Loading readLoading(const ContentNode& node) {
    node.allow({"colour", "label"});
    return {.colour = node.colour("colour"), .label = widget(node, "label")};
}

PuzzleContent::ModeSelection readModeSelection(const ContentNode& node) {
    node.allow({"background", "mainPanel", "loadingPanel", "title", "nuts", "screw", "cube", "loadingLabel",
                "barBack", "barFill"});
    return {.background = node.colour("background"),
            .mainPanel = node.colour("mainPanel"),
            .loadingPanel = node.colour("loadingPanel"),
            .title = widget(node, "title"),
            .nuts = widget(node, "nuts"),
            .screw = widget(node, "screw"),
            .cube = widget(node, "cube"),
            .loadingLabel = widget(node, "loadingLabel"),
            .barBack = widget(node, "barBack"),
            .barFill = widget(node, "barFill")};
}

}  // namespace

PuzzleContent readPuzzleContent(const ContentNode& root) {
    root.allow({"canvas", "stage", "series", "sound", "confetti", "levelLabel", "inGame", "winSequence",
                "startPanel", "winPanel", "bonus", "gauge", "coins", "settings", "loading", "modeSelection"});
    PuzzleContent content;
    const ContentNode canvas = root.object("canvas");
    canvas.allow({"referenceResolution"});
    content.referenceResolution = canvas.vec2("referenceResolution", 100, 10000);
    content.stage = readStage(root.object("stage"));
    const ContentNode series = root.object("series");
    series.allow({"nuts", "cube"});
    content.nuts = readSeries(series.object("nuts"));
    content.cube = readSeries(series.object("cube"));
    const ContentNode sound = root.object("sound");
    sound.allow({"musicVolume"});
    content.musicVolume = sound.real("musicVolume", 0, 1);
    content.confetti = readConfetti(root.object("confetti"));
    content.levelLabel = widget(root, "levelLabel");
    content.inGame = readInGame(root.object("inGame"));
    content.winSequence = readWinSequence(root.object("winSequence"));
    content.startPanel = readStartPanel(root.object("startPanel"));
    content.winPanel = readWinPanel(root.object("winPanel"));
    content.bonus = readBonus(root.object("bonus"));
    content.gauge = readGauge(root.object("gauge"));
    content.coins = readCoins(root.object("coins"));
    content.settings = readSettings(root.object("settings"));
    content.loading = readLoading(root.object("loading"));
    content.modeSelection = readModeSelection(root.object("modeSelection"));
    return content;
}

PuzzleContent loadPuzzleContent() {
    return readPuzzleContent(ContentReader::asset("puzzle.json"));
}

}  // namespace cardgame
