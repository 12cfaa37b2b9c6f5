#pragma once

// Every binding of the runner to the runtime's services lives here, one small function per need, so
// the commands stay the same while the services behind them change. A function that cannot do what
// the script asks throws Failure.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Runtime.h"

namespace cardgame::sim::adapters {

// ---- a run ----
// Settles a new run before its first scene: the connectivity probe asks the runner's server.
void prepareRun(Runtime& runtime, const std::string& probeUrl);

// ---- saved settings ----
void writeSetting(Runtime& runtime, const std::string& key, int value);
int readSetting(Runtime& runtime, const std::string& key);

// ---- device ----
void setReachable(Runtime& runtime, bool reachable);
bool landscape(Runtime& runtime);

// ---- the advert stand-in ----
void setAdFill(Runtime& runtime, bool fill);
void setAdLoadSeconds(Runtime& runtime, double seconds);
void failAdLoads(Runtime& runtime, int count);
void setAdClosesItself(Runtime& runtime, bool closes);
// Forced load failures the run's network has not used yet (0 when it never started).
int adFailuresLeft(Runtime& runtime);

// ---- widgets ----
// Each plays a player's part through the pointer (and, typing, the keyboard) at the widget's place on
// the screen, so the press goes where the widgets' hit test sends it. A Failure says why a player
// could not do it: the control cannot be used, it is off the screen, or something else is on top
// there (named with its path).
// Taps the button at its centre.
void press(Runtime& runtime, GameObject& button);
// The active buttons whose click runs Type.Operation.
std::vector<GameObject*> buttonsRunning(Runtime& runtime, const std::string& type,
                                        const std::string& operation);
// The text an object shows (a text, a 3D text or an input field, in that order), and whether it is
// shown at all (the widget enabled on an active object); none when it carries none of them.
struct ShownText {
    std::string text;
    bool shown = false;
};
std::optional<ShownText> textOf(GameObject& object);
// Taps the field, deletes its text with Backspace, types the text and ends editing with Return.
void typeInto(Runtime& runtime, GameObject& field, const std::string& text);
// Presses the handle (or the drag area at the value) and moves the pointer to the value's place.
void slide(Runtime& runtime, GameObject& slider, float value);

// ---- pointer, keys, camera ----
void tap(Runtime& runtime, GameObject& object);
void drag(Runtime& runtime, GameObject& object, GameObject& onto);
void holdKey(Runtime& runtime, const std::string& key, double seconds);
// Turns the main camera to look at a world point.
void lookAt(Runtime& runtime, const Vec3& point);
// The point a player aims at: the middle of its collider's bounds, else its position.
Vec3 centreOf(GameObject& object);
// Puts an object at a world position at once (its physics body with it).
void teleport(GameObject& object, const Vec3& position);

// ---- a transform's placement, read and written like a component's fields ----
struct TransformField {
    const char* name;
    bool local;   // in the parent's space, else in the world
    bool angles;  // Euler degrees, each in [0, 360) as the runtime reads them back
    Vec3 (*get)(const Transform&);
    void (*set)(Transform&, const Vec3&);
};
// position, rotation, scale (the world scale, as the parents' scales make it), then localPosition,
// localRotation, localScale.
const std::vector<TransformField>& transformFields();

// ---- what the run recorded: plays, links, toasts, vibrations ----
struct CuePlay {
    std::string clip;
    std::string source;  // path of the playing source's object
};
struct Records {
    std::vector<CuePlay> plays;
    std::vector<std::string> links;
    std::vector<std::string> toasts;
    int vibrations = 0;

    void append(const Records& more);
};
// What the run has recorded since its last clear; empty for the services that are not there.
Records records(Runtime& runtime);
void clearRecords(Runtime& runtime);
// Whether plays are recorded at all (not once the client's speakers replace the recorder).
bool recordsPlays(Runtime& runtime);
// Whether the object carries an audio source.
bool hasAudioSource(GameObject& object);

// ---- the dump ----
// Lines a dump shows for a component beyond its registered fields and operations (a button's
// bindings, when they are not a field); empty for most.
std::vector<std::string> dumpExtras(const Component& component);

}  // namespace cardgame::sim::adapters
