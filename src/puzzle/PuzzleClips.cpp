/*
 * Registers the puzzle's sounds once per runtime and returns the same set on later calls.
 */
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
        // The values fill PuzzleClips by position, so their order must follow the struct's
        // members.
        made.clips = {
            library.add("puzzle_nut_travel_whoosh", 0.6),     library.add("puzzle_cube_slide", 0.4),
            library.add("puzzle_piece_drop", 0.25),           library.add("puzzle_stack_complete", 1.2),
            library.add("puzzle_cube_confetti_success", 1.2), library.add("puzzle_level_win", 2.0),
            library.add("puzzle_music_loop", 16.0),           library.add("puzzle_btn_click", 0.1),
        };
        // Set last, so a failed registration is tried again on the next call.
        made.ready = true;
    }
    return made.clips;
}

}  // namespace cardgame
