#include "puzzle/LevelTemplateLoader.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "puzzle/AutoMoveAndRotate.h"
#include "puzzle/Container.h"
#include "puzzle/LevelBG.h"
#include "puzzle/Nut.h"
#include "puzzle/ParticleBurst.h"
#include "puzzle/Player.h"
#include "puzzle/PuzzleClips.h"

namespace cardgame {

namespace {

// Sizes in world units. A stack's slots run up its axis from `firstSlot`, `slotHeight` apart; the
// hover point sits `hoverGap` above the top slot.
struct SeriesLook {
    float slotHeight;
    float firstSlot;
    float hoverGap;
    float spacing;  // between stack centres in a row
    float width;    // of a stack's tap box
    Vec3 axis;      // a stack's up, in its container's frame
    Vec3 frame;     // Euler angles of a container: its axis is the world's up
    Vec3 upright;   // Euler angles that stand a Y-up model along the axis
    Vec3 spin;      // degrees per second of a travelling piece, about the axis
};

// The container's -90 and the model's +90 degrees about X cancel out, so a Y-up model still stands
// upright in the world while the slots run along the container's Z. Changing one angle means
// changing the other, and the axis and spin with them.
constexpr SeriesLook kNutLook{0.34f,     0.3f,        0.75f,      1.6f,       1.4f,
                              {0, 0, 1}, {-90, 0, 0}, {90, 0, 0}, {0, 0, 540}};
constexpr SeriesLook kCubeLook{0.82f, 0.52f, 0.8f, 1.45f, 1.3f, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 540, 0}};

const SeriesLook& lookOf(PuzzleSeries series) {
    return series == PuzzleSeries::Cube ? kCubeLook : kNutLook;
}

// One colour per kind, far enough apart to tell at a glance.
constexpr std::array<Vec4, 12> kKindColours{{
    {0.90f, 0.20f, 0.20f, 1},
    {0.20f, 0.55f, 0.95f, 1},
    {0.25f, 0.80f, 0.30f, 1},
    {0.98f, 0.80f, 0.15f, 1},
    {0.65f, 0.30f, 0.85f, 1},
    {1.00f, 0.50f, 0.10f, 1},
    {0.10f, 0.80f, 0.80f, 1},
    {0.95f, 0.45f, 0.70f, 1},
    {0.55f, 0.35f, 0.20f, 1},
    {0.95f, 0.95f, 0.95f, 1},
    {0.35f, 0.35f, 0.40f, 1},
    {0.60f, 0.85f, 0.20f, 1},
}};

// Level files allow kinds up to 63 but there are 12 colours, so they repeat: kind 12 looks the
// same as kind 0. A level that uses both would show two kinds the player cannot tell apart.
Vec4 kindColour(int kind) {
    return kKindColours[static_cast<size_t>(kind) % kKindColours.size()];
}

constexpr Vec4 kSteel{0.62f, 0.64f, 0.68f, 1};

// Position, angles and scale are all relative to the parent, so a child inherits the turn of the
// container or look frame above it.
GameObject& child(Runtime& runtime, GameObject& parent, std::string name, Vec3 position = Vec3(0),
                  Vec3 euler = Vec3(0), Vec3 scale = Vec3(1)) {
    GameObject& object = runtime.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalEulerAngles(euler);
    object.transform().setLocalScale(scale);
    return object;
}

// Returns the renderer rather than the object, so a caller can set a texture on it directly.
MeshRenderer& mesh(Runtime& runtime, GameObject& parent, std::string name, MeshShape shape, Vec4 colour,
                   Vec3 position, Vec3 scale, Vec3 euler = Vec3(0)) {
    return child(runtime, parent, std::move(name), position, euler, scale)
        .addComponent<MeshRenderer>(shape, colour);
}

// The eight nut styles, in a Y-up model frame: shape, size and a turn about the axis.
struct NutStyle {
    const char* name;
    MeshShape shape;
    Vec3 size;
    float yaw;
};
// The array length comes from Nut, so the styles have to be kept in step with its count. The
// 45-degree yaw is what makes a box read as a diamond.
constexpr std::array<NutStyle, Nut::kNutModels> kNutStyles{{
    {"Hex Nut", MeshShape::HexPrism, {0.9f, 0.3f, 0.9f}, 0},
    {"Round Nut", MeshShape::Cylinder, {0.9f, 0.3f, 0.9f}, 0},
    {"Flat Hex Nut", MeshShape::HexPrism, {1.05f, 0.22f, 1.05f}, 0},
    {"Square Nut", MeshShape::Box, {0.78f, 0.3f, 0.78f}, 0},
    {"Bead", MeshShape::Sphere, {0.85f, 0.32f, 0.85f}, 0},
    {"Washer", MeshShape::Cylinder, {1.05f, 0.18f, 1.05f}, 0},
    {"Tall Hex Nut", MeshShape::HexPrism, {0.72f, 0.33f, 0.72f}, 30},
    {"Diamond Nut", MeshShape::Box, {0.7f, 0.3f, 0.7f}, 45},
}};

// A burst of small spheres under `parent`, inactive until it plays.
GameObject& burst(Runtime& runtime, GameObject& parent, std::string name, Vec3 position, int pieces,
                  float size, Vec4 colour, float spread, float duration, const AudioClip& clip,
                  bool soundOnActivation) {
    GameObject& effect = child(runtime, parent, std::move(name), position);
    // The spheres sit under their own child, apart from the effect object that holds the script
    // and the sound, and all start at its centre.
    GameObject& particles = child(runtime, effect, "Burst");
    for (int i = 0; i < pieces; ++i)
        mesh(runtime, particles, "Particle " + std::to_string(i + 1), MeshShape::Sphere, colour, Vec3(0),
             Vec3(size));
    ParticleBurst& fx = effect.addComponent<ParticleBurst>();
    fx.particles = particles;
    fx.spread = spread;
    fx.duration = duration;
    AudioSource& sound = effect.addComponent<AudioSource>(clip);
    // With true, the sound is set to start when the effect becomes active; with false, it is left
    // for code to play.
    sound.playOnAwake = soundOnActivation;
    // Switched off last, once the spheres and components are in place.
    effect.setActive(false);
    return effect;
}

// Makes one piece with every look it can take: the nut styles, then the cube, all inactive and
// listed in nut.nuts. Its kind sets both the id and the colour, so pieces with the same id also
// look alike. The movement parts are added disabled, so a piece at rest neither spins nor hums.
GameObject& piece(Runtime& runtime, GameObject& stack, int kind, Vec3 position, const SeriesLook& look,
                  const PuzzleClips& clips) {
    GameObject& object = child(runtime, stack, "Nut", position);
    const Vec4 colour = kindColour(kind);
    Nut& nut = object.addComponent<Nut>();
    nut.nutId = kind;
    nut.cube_audio = clips.cubeTravel;
    for (const NutStyle& style : kNutStyles) {
        // Two levels are needed: the model stands the shape along the stack's axis, and the mesh
        // below it holds the size and the yaw. The yaw thus turns about the model's own Y,
        // whichever way the stack's axis points.
        GameObject& model = child(runtime, object, style.name, Vec3(0), look.upright);
        mesh(runtime, model, "Mesh", style.shape, colour, Vec3(0), style.size, {0, style.yaw, 0});
        model.setActive(false);
        // The order matters, since the list is indexed by position: styles take 0 up to kNutModels
        // - 1, and the cube pushed after the loop takes kNutModels.
        nut.nuts.push_back(model);
    }
    GameObject& cube = child(runtime, object, "Cube", Vec3(0), look.upright);
    cube.addComponent<MeshRenderer>(MeshShape::Box, colour);
    cube.transform().setLocalScale(Vec3(0.72f));
    // The cube's float while it hovers: a slow rock about the view axis.
    AnimatorDefinition rock;
    // The rock starts and ends at -7 degrees with +7 halfway at 0.4 seconds, so it can repeat
    // without a jump.
    rock.states = {
        {"Float",
         0.8f,
         true,
         1,
         {{"", AnimProperty::LocalEulerAngles, {{0, {0, 0, -7}}, {0.4f, {0, 0, 7}}, {0.8f, {0, 0, -7}}}}}}};
    cube.addComponent<Animator>(std::move(rock)).setEnabled(false);
    cube.setActive(false);
    nut.nuts.push_back(cube);
    nut.nutEffect =
        burst(runtime, object, "Effect", Vec3(0), 6, 0.12f, colour, 0.6f, 0.35f, clips.landing, false);

    AutoMoveAndRotate& spin = object.addComponent<AutoMoveAndRotate>();
    // Space::Self makes the turn follow the piece's own axes, which is why each series gives its
    // spin about its own stack axis: Z for nuts, Y for cubes.
    spin.rotateDegreesPerSecond = {look.spin, Space::Self};
    spin.setEnabled(false);
    AudioSource& sound = object.addComponent<AudioSource>(clips.travel);
    // Play on awake and looping are set before the source is disabled, so enabling it is all that
    // is left to do when a piece travels.
    sound.playOnAwake = true;
    sound.setLoop(true);
    sound.setEnabled(false);
    return object;
}

// The stack's three holders, the indicators and the completion burst, in a Y-up frame.
void visuals(Runtime& runtime, GameObject& look, Container& container, float height,
             const PuzzleClips& clips) {
    GameObject& bolt = child(runtime, look, "Bolt");
    mesh(runtime, bolt, "Base", MeshShape::Cylinder, kSteel, {0, 0.06f, 0}, {1.15f, 0.12f, 1.15f});
    // Shapes are placed by their centre, so a rod of full height sits at half of it to stand on
    // the base.
    mesh(runtime, bolt, "Rod", MeshShape::Cylinder, kSteel, {0, height / 2, 0}, {0.16f, height, 0.16f});
    mesh(runtime, bolt, "Head", MeshShape::HexPrism, kSteel, {0, height, 0}, {0.3f, 0.1f, 0.3f});
    container.bolt = bolt;

    GameObject& tube = child(runtime, look, "Tube");
    mesh(runtime, tube, "Base", MeshShape::Cylinder, {0.3f, 0.32f, 0.38f, 1}, {0, 0.05f, 0},
         {1.2f, 0.1f, 1.2f});
    mesh(runtime, tube, "Glass", MeshShape::Cylinder, {0.75f, 0.88f, 1.0f, 0.3f}, {0, height / 2, 0},
         {1.12f, height, 1.12f});
    tube.setActive(false);
    container.tube = tube;

    GameObject& tray = child(runtime, look, "WoodCube");
    mesh(runtime, tray, "Base", MeshShape::Box, {0.85f, 0.65f, 0.45f, 1}, {0, 0.05f, 0}, {1.15f, 0.1f, 1.15f})
        .texture = "wood";
    mesh(runtime, tray, "Post", MeshShape::Box, {0.75f, 0.55f, 0.38f, 1}, {0, height / 2, 0.5f},
         {0.12f, height, 0.12f})
        .texture = "wood";
    tray.setActive(false);
    container.woodCube = tray;

    // Both marks share one spot above the holder and are meant to show one at a time. The small
    // negative Z brings them towards the camera.
    const float above = height + 0.45f;
    GameObject& tick = child(runtime, look, "Correct", {0, above, -0.3f});
    mesh(runtime, tick, "Short", MeshShape::Box, {0.2f, 0.85f, 0.3f, 1}, {-0.12f, -0.05f, 0},
         {0.1f, 0.25f, 0.1f}, {0, 0, 40});
    mesh(runtime, tick, "Long", MeshShape::Box, {0.2f, 0.85f, 0.3f, 1}, {0.08f, 0.05f, 0},
         {0.1f, 0.45f, 0.1f}, {0, 0, -35});
    tick.setActive(false);
    container.correct = tick;

    GameObject& cross = child(runtime, look, "Wrong", {0, above, -0.3f});
    mesh(runtime, cross, "Bar1", MeshShape::Box, {0.9f, 0.15f, 0.15f, 1}, Vec3(0), {0.1f, 0.45f, 0.1f},
         {0, 0, 45});
    mesh(runtime, cross, "Bar2", MeshShape::Box, {0.9f, 0.15f, 0.15f, 1}, Vec3(0), {0.1f, 0.45f, 0.1f},
         {0, 0, -45});
    cross.setActive(false);
    container.wrong = cross;

    // The burst starts halfway up the stack and, unlike a piece's landing effect, sounds on
    // activation.
    container.clearEffect = burst(runtime, look, "ClearEffect", {0, height / 2, 0}, 12, 0.2f,
                                  {1, 0.85f, 0.2f, 1}, 2.2f, 0.8f, clips.complete, true);
}

// Assembles one stack under the level: the container and its timings, the hover point, the slots,
// the pieces, the visuals and the tap box. All positions are along look.axis from the container's
// origin, the foot of the stack.
GameObject& stackObjects(Runtime& runtime, GameObject& level, const LevelTemplate& source, size_t index,
                         Vec3 position, const SeriesLook& look, const PuzzleClips& clips) {
    const LevelStack& design = source.stacks[index];
    GameObject& object =
        child(runtime, level, "Container " + std::to_string(index + 1), position, look.frame);
    Container& container = object.addComponent<Container>();
    container.animUpTime = source.animUpTime;
    container.animSwitchTime = source.animSwitchTime;
    container.stackCapacity = design.capacity;
    container.confettiSound = clips.cubeConfetti;

    const auto slotAt = [&](int i) {
        return look.axis * (look.firstSlot + look.slotHeight * static_cast<float>(i));
    };
    // The top slot has index capacity - 1. For nuts with capacity 4 that is 0.3 + 0.34 * 3 = 1.32,
    // and the hover point lies at 1.32 + 0.75 = 2.07.
    const float top = look.firstSlot + look.slotHeight * static_cast<float>(design.capacity - 1);
    const float hover = top + look.hoverGap;

    GameObject& stack = child(runtime, object, "Stack");
    container.stack = stack;
    GameObject& holder = child(runtime, object, "PosHolder");
    child(runtime, holder, "Hover", look.axis * hover);
    container.PosHolder = holder;
    GameObject& slots = child(runtime, object, "Pos");
    // One slot per place, not per piece, so empty places have a position too. They are added
    // bottom to top, and index 0 is the lowest.
    for (int i = 0; i < design.capacity; ++i)
        container.Pos.push_back(
            Ref<GameObject>(child(runtime, slots, "Pos " + std::to_string(i), slotAt(i))));
    // Pieces become children of the stack in the design's order, so the last child is the top
    // piece. Each starts exactly on the slot with its own index.
    for (size_t p = 0; p < design.pieces.size(); ++p)
        piece(runtime, stack, design.pieces[p], slotAt(static_cast<int>(p)), look, clips);

    // The visuals are drawn Y-up, and this frame turns them along the stack's axis.
    GameObject& frame = child(runtime, object, "Look", Vec3(0), look.upright);
    visuals(runtime, frame, container, top + look.slotHeight * 0.6f, clips);

    // The tap box covers the stack and the hover point above it.
    BoxCollider& box = object.addComponent<BoxCollider>();
    const float height = hover + 0.4f;
    // Width goes on the two axes across the stack and height on the one along it. For nuts of
    // capacity 4 the size is (1.4, 1.4, 2.47), and the centre at 1.235 puts the box's bottom at
    // the container's origin.
    const Vec3 across = Vec3(look.width) * (Vec3(1) - look.axis);
    box.size = across + look.axis * height;
    box.center = look.axis * (height / 2);
    return object;
}

}  // namespace

// Puts the rules on the Player and lays the stacks out in a grid, first row on top. The source
// needs at least one stack, or the row arithmetic would divide by zero; parseLevelTemplate ensures
// that.
GameObject& makeLevelTemplate(Runtime& runtime, const LevelTemplate& source, PuzzleSeries series,
                              std::string name) {
    const SeriesLook& look = lookOf(series);
    const PuzzleClips& clips = PuzzleClips::of(runtime);
    GameObject& level = runtime.createTemplate(std::move(name));
    Player& player = level.addComponent<Player>();
    player.nutsCount = source.nutsCount;
    player.clearStack = source.clearStack;

    // Rows of stacks, the last row centred: one row up to three, two up to eight, then three.
    const int n = static_cast<int>(source.stacks.size());
    // Both divisions round up: 5 stacks give 3 per row, as 3 and 2; 10 give 4 per row, as 4, 4 and
    // 2.
    const int perRow = n <= 3 ? n : n <= 8 ? (n + 1) / 2 : (n + 2) / 3;
    int capacity = 1;
    // The tallest stack sets the step for all rows, so stacks of mixed capacity never reach into
    // the row above.
    for (const auto& s : source.stacks) capacity = std::max(capacity, s.capacity);
    const float stackHeight = look.firstSlot + look.slotHeight * static_cast<float>(capacity) + look.hoverGap;
    const float rowStep = stackHeight + 0.9f;
    for (int i = 0; i < n; ++i) {
        const int row = i / perRow;
        // The last row may be short, and x is centred on its real count. With 5 nut stacks the
        // first row stands at -1.6, 0 and 1.6, the second at -0.8 and 0.8.
        const int inRow = std::min(perRow, n - row * perRow);
        const float x = (static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) / 2) * look.spacing;
        stackObjects(runtime, level, source, static_cast<size_t>(i),
                     {x, -static_cast<float>(row) * rowStep, 0}, look, clips);
    }

    if (source.background) {
        const int rows = (n + perRow - 1) / perRow;
        // The middle of the whole grid. Two nut rows of capacity 4 have height 2.41 and step 3.31,
        // so they span -3.31 to 2.41 and the centre is -0.45. The Z of 6 keeps the backdrop behind
        // the stacks.
        const Vec3 behind{0, stackHeight / 2 - static_cast<float>(rows - 1) * rowStep / 2, 6};
        GameObject& backdrop = child(runtime, level, "Background", behind, {-90, 0, 0}, {60, 1, 60});
        backdrop.addComponent<MeshRenderer>(MeshShape::Plane, Vec4(1));
        LevelBG& bg = backdrop.addComponent<LevelBG>();
        // Sky pictures; the level's number for its backdrop varies their colours.
        const std::string family = " " + std::to_string(*source.background);
        bg.bgs = {"puzzle sky day" + family, "puzzle sky sunrise" + family, "puzzle sky sunset" + family};
        // Shares the sky's place and size, so one can replace the other; it starts hidden and
        // LevelBG holds the reference.
        GameObject& wood = child(runtime, level, "WoodBG", behind, {-90, 0, 0}, {60, 1, 60});
        wood.addComponent<MeshRenderer>(MeshShape::Plane, Vec4(1)).texture = "puzzle wood backdrop";
        wood.setActive(false);
        bg.WoodBG = wood;
    }
    return level;
}

void addLevelLoaders(Runtime& runtime, const std::filesystem::path& assetsDir) {
    for (PuzzleSeries series : {PuzzleSeries::Nuts, PuzzleSeries::Cube}) {
        const std::string prefix = std::string(seriesFolder(series)) + "/";
        runtime.resources().addLoader(
            prefix, [assetsDir, series, prefix](Runtime& rt, const std::string& path) -> GameObject* {
                if (!staysInside(path)) {
                    rt.log().write("Refused the level path \"" + path +
                                   "\": it leads outside the assets folder");
                    return nullptr;
                }
                const std::filesystem::path file = levelFileFor(assetsDir, path);
                if (!std::filesystem::is_regular_file(file)) return nullptr;
                return &makeLevelTemplate(rt, loadLevelTemplate(file), series, path.substr(prefix.size()));
            });
    }
}

int countLevelFiles(const std::filesystem::path& assetsDir, PuzzleSeries series) {
    const std::filesystem::path folder = assetsDir / seriesFolder(series);
    int count = 0;
    // Stops at the first missing number: with files 1, 2 and 4 the count is 2, and without a file
    // 1 it is 0.
    while (std::filesystem::is_regular_file(folder / ("Level " + std::to_string(count + 1) + ".json")))
        ++count;
    return count;
}

}  // namespace cardgame
