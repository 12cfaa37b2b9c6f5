#pragma once

#include <string_view>
#include <vector>

namespace cardgame::client {

// The kinds of sound a clip's name asks for.
enum class SoundRecipe { Click, Chime, Fanfare, Buzz, Whoosh, Thud, Pad, Tone };

// Which recipe a clip's name picks, by the words in it (case does not matter): "click", "btn", "button",
// "tap" or "pop" click; "coin", "cash", "money", "buy", "sell", "pay", "reward" or "scan" chime; "win",
// "complete", "success", "level" or "unlock" play a fanfare; "error", "fail", "wrong", "lose" or "deny"
// buzz; "whoosh", "throw", "swipe", "door", "open", "close", "fly" or "slide" whoosh; "step", "foot",
// "drop", "place" or "put" thud; "music", "bgm", "theme", "ambient" or "loop" are a pad; anything else
// is a tone.
SoundRecipe recipeFor(std::string_view clipName);

// Mono samples in -1..1 at `sampleRate` for a clip: its recipe, with pitch, timbre and rhythm from a
// hash of the whole name, so every cue sounds different and the same name always sounds the same.
// `length` is the clip's length in seconds (0: the recipe's own); pads are made to loop seamlessly.
std::vector<float> synthesizeClip(std::string_view clipName, double length, int sampleRate);

}  // namespace cardgame::client
