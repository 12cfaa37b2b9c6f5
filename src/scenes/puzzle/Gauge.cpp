#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "puzzle/GuageMeter.h"
#include "scenes/puzzle/Polar.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

namespace {

// A zone on the arc, turned to face outward, tagged with its multiplier.
void buildZone(const PuzzleContext& scene, GameObject& dial, const PuzzleContent::Gauge::Zone& z) {
    const PuzzleContent::Gauge& c = scene.content.gauge;
    GameObject& zone =
        scene.ui.node("Zone" + z.tag, dial, UiKit::kCentre, polar(z.angle, c.zoneRadius), c.zoneSize);
    zone.transform().setLocalEulerAngles({0, 0, z.angle - 90});
    zone.setTag(z.tag);
    zone.addComponent<BoxCollider2D>().size = c.zoneSize;
    Image& glow = scene.ui.image("Highlight", zone, UiKit::kCentre, {0, 0}, c.zoneSize, z.colour);
    glow.raycastTarget = false;
    scene.ui.text("Label", glow.gameObject(), UiKit::kCentre, {0, 0}, c.zoneSize, z.tag, c.zoneFont);
}

// Swings from one side to the other and back; its trigger runs along its length.
void buildNeedle(const PuzzleContext& scene, GameObject& dial) {
    const PuzzleContent::Gauge& c = scene.content.gauge;
    GameObject& needle = scene.ui.node("Needle", dial, c.needle);
    needle.getComponent<RectTransform>()->pivot = c.needlePivot;
    needle.addComponent<Image>().raycastTarget = false;
    BoxCollider2D& bar = needle.addComponent<BoxCollider2D>();
    const float length = c.needle.size.y;
    bar.size = {c.triggerWidth, length};
    bar.center = {0, length / 2, 0};
    bar.isTrigger = true;
    const float t = c.swingSeconds;
    const Vec3 left{0, 0, c.swingDegrees}, right{0, 0, -c.swingDegrees};
    AnimTrack track{.property = AnimProperty::LocalEulerAngles,
                    .keys = {{0, left}, {t / 2, right}, {t, left}}};
    AnimatorDefinition swing;
    swing.states = {{.name = "Swing", .length = t, .loop = true, .speed = 1, .tracks = {std::move(track)}}};
    Animator& animator = needle.addComponent<Animator>(std::move(swing));
    needle.addComponent<GuageMeter>().anim = Ref<Animator>(animator);
}

}  // namespace

void buildGauge(const PuzzleContext& scene, GameObject& offer) {
    GameObject& dial = scene.ui.node("Gauge", offer, scene.content.gauge.frame);
    scene.ui.image("Dial", dial, scene.content.gauge.dial).raycastTarget = false;
    for (const PuzzleContent::Gauge::Zone& zone : scene.content.gauge.zones) buildZone(scene, dial, zone);
    buildNeedle(scene, dial);
}

}  // namespace cardgame
