#include "puzzle/PuzzleClips.h"

#include "platform/audio/AudioClips.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

const PuzzleClips& PuzzleClips::of(Runtime& runtime) {
    struct Made {
        bool ready = false;
        PuzzleClips clips;
    };
    Made& made = runtime.statics<Made>();
    if (!made.ready) {
        AudioClips& library = runtime.service<AudioClips>();
        made.clips = {
            library.add("puzzle/nut travel whoosh", 0.6),     library.add("puzzle/cube slide", 0.4),
            library.add("puzzle/piece drop", 0.25),           library.add("puzzle/stack complete", 1.2),
            library.add("puzzle/cube confetti success", 1.2), library.add("puzzle/level win", 2.0),
            library.add("puzzle/music loop", 16.0),           library.add("puzzle/btn click", 0.1),
        };
        made.ready = true;
    }
    return made.clips;
}

}  // namespace cardgame
