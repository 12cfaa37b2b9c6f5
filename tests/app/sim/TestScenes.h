#pragma once

#include <string>
#include <vector>

#include "platform/scene/Runtime.h"

namespace cardgame::testing {

// A component with one registered field of every kind a script reads, and operations of every
// argument kind a script passes, one of them with two.
class Counter : public Component {
  public:
    int count = 0;
    float speed = 1.5f;
    std::string label = "hello";
    bool flag = true;
    Vec3 spot{1, 2, 3};
    Vec2 grid{4, 5};
    int rolled = -1;
    int countAtStart = -1;  // what count held at the start call
    Ref<GameObject> target;
    std::vector<Ref<GameObject>> items;
    Ref<GameObject> nothing;

    static void describe(TypeBuilder<Counter>& t);

    void Add(int n) { count += n; }
    void Scale(float f) { speed *= f; }
    void Rename(std::string text) { label = std::move(text); }
    void SetFlag(bool on) { flag = on; }
    void Reset() { count = 0; }
    void Mark(int n, std::string text) {
        count += n;
        label = std::move(text);
    }
    void Roll() { rolled = runtime().random().range(0, 1000000); }

    void start() override { countAtStart = count; }
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
};

// Small marker types for the @Type forms.
class Tile : public Component {
  public:
    int number = 0;
    static void describe(TypeBuilder<Tile>& t);
};

// Reads what the player's part of a script did: the camera's and its body's facing, and keys held.
class Watcher : public Component {
  public:
    int heldFrames = 0;
    static void describe(TypeBuilder<Watcher>& t);
    void update() override;
};

// Counts the pointer calls its collider gets.
class Touchable : public Component {
  public:
    int taps = 0, downs = 0, ups = 0;
    static void describe(TypeBuilder<Touchable>& t);
    void onTap() override { ++taps; }
    void onPointerDown() override { ++downs; }
    void onPointerUp() override { ++ups; }
};

// Opens and closes a cover over every widget, as a settings panel covers a HUD.
class Curtain : public Component {
  public:
    Ref<GameObject> cover;
    static void describe(TypeBuilder<Curtain>& t);
    void Open() { cover->setActive(true); }
    void Close() { cover->setActive(false); }
};

// Works the device services the way game code does.
class Gadget : public Component {
  public:
    long probeStatus = 0;  // -1 when the last probe got no answer

    static void describe(TypeBuilder<Gadget>& t);
    // Asks the connectivity probe's address, as the game's internet check does.
    void Probe();
    void Save(int cash);
    void Open(std::string url);
    void Toast(std::string text);
    void Buzz();
    void Portrait();
};

// Build index 0 "Board": Board (Counter; target = its second Slot; items = the three Slots), its
// three children all named Slot (each a Tile), an inactive Panel with a Label (text "Paused"), Far
// at (10, 0, 0) tagged Goal with a 3D text "Far away", a Canvas of widgets bound to the Counter
// (buttons Plus: Add 10, Again: Add 1, Reset, Locked: not interactable, Secret: hidden; the text
// Title "Welcome"; the input field Name, whose end of edit renames; the slider Volume; the button
// Show, which opens the Canvas's Curtain; the button Ghost, which shows no image; last, the inactive
// Sheet over the whole screen, with its button Shut that closes it), Speaker (an AudioSource with
// the clip "ding"), boxes with a Touchable in the camera's view (Crate, a unit box at (0, 0, 8) with
// its collider's centre raised by 1; Hidden, straight behind it at (0, 1, 12); Back, behind the
// camera), Phone (a Gadget), and Eye: the main camera at the origin looking along +Z, with a
// Watcher. Build index 1 "Second": one object, Other.
void registerTestScenes(Runtime& runtime);

}  // namespace cardgame::testing
