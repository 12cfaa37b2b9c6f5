#pragma once

#include "platform/audio/AudioClip.h"

namespace cardgame {

class Runtime;

// The sort puzzle's sounds, by the names the audio backend makes them from.
struct PuzzleClips {
    AudioClip travel;        // a nut on its way (loops while it travels)
    AudioClip cubeTravel;    // a cube on its way
    AudioClip landing;       // a piece dropping into its slot
    AudioClip complete;      // a stack holding its full set
    AudioClip cubeConfetti;  // the same in the cube series
    AudioClip win;           // the level's confetti
    AudioClip music;
    AudioClip button;

    // Adds them to the run's clip library on first use.
    static const PuzzleClips& of(Runtime& runtime);
};

}  // namespace cardgame
