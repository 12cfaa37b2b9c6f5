#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "puzzle/GameManager_Nuts.h"
#include "puzzle/ParticleBurst.h"
#include "puzzle/PuzzleClips.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

// Hung on the camera, so it bursts in front of the level wherever the camera frames.
void buildConfetti(const PuzzleContext& scene) {
    const PuzzleContent::Confetti& c = scene.content.confetti;
    GameObject& confetti = scene.runtime.createObject("ConfettiFx", scene.camera);
    confetti.transform().setLocalPosition(c.position);
    GameObject& pieces = scene.runtime.createObject("Burst", &confetti);
    for (int i = 0; i < c.pieces; ++i) {
        GameObject& bit = scene.runtime.createObject("Confetti " + std::to_string(i + 1), &pieces);
        bit.transform().setLocalScale(c.pieceScale);
        bit.transform().setLocalEulerAngles(c.turnStep * static_cast<float>(i));
        bit.addComponent<MeshRenderer>(MeshShape::Box, c.colours[static_cast<size_t>(i) % c.colours.size()]);
    }
    ParticleBurst& burst = confetti.addComponent<ParticleBurst>();
    burst.particles = pieces;
    burst.spread = c.spread;
    burst.duration = c.seconds;
    burst.hideWhenDone = false;
    confetti.addComponent<AudioSource>(scene.clips.win).playOnAwake = true;
    confetti.setActive(false);
    scene.manager->ConfettiFx = confetti;
}

}  // namespace cardgame
