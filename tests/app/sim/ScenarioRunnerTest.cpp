#include "sim/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "TestScenes.h"
#include "platform/core/Random.h"
#include "sim/TemporaryDirectory.h"

namespace cardgame::sim {
namespace {

struct Outcome {
    // Starts at a value that none of the tests expects, so it cannot be mistaken for a result of
    // the runner.
    int exit = -1;
    std::string output;
};

// Each call builds its own runner and stream, so results never mix between calls. Several scripts
// passed together share one runner, which is what the tests of totals and isolation need.
Outcome runScripts(const std::vector<ScriptSource>& scripts) {
    std::ostringstream out;
    // The callback registers the test scenes on whichever runtime the runner hands it, so the
    // runner itself needs no knowledge of them.
    ScenarioRunner runner({[](Runtime& r) { testing::registerTestScenes(r); }, {}}, out);
    Outcome o;
    o.exit = runner.runAll(scripts);
    o.output = out.str();
    return o;
}

// The fixed name t.sim is the prefix that the expected messages in the tables below carry.
Outcome runScript(const std::string& text) {
    return runScripts({{"t.sim", text}});
}

// Scripts that must pass: each command against the test scenes.
TEST(ScenarioRunner, EveryCommandWorksOnTheTestScene) {
    const std::vector<std::pair<std::string, std::string>> scripts = {
        {"flow",
         "launch\nexpect scene 0\nframes 3\nrun 0.5\nscene 1\nexpect scene 1\nexpect count Other 1\n"},
        {"call and fields",
         "launch\n"
         "call Board Counter.Add 3\ncall Board Counter.Add 4\nexpect field Board Counter.count 7\n"
         "call Board Counter.Scale 2\nexpect field Board Counter.speed 3\nexpect field Board Counter.speed "
         "3.0\n"
         "call Board Counter.Scale 0.1\nexpect field @Counter Counter.speed 0.3\n"
         "call @Counter Counter.Rename \"two words\"\nexpect field Board Counter.label \"two words\"\n"
         "call Board Counter.SetFlag false\nexpect field Board Counter.flag false\n"
         "call Board Counter.Reset\nexpect field Board Counter.count 0\n"
         "expect field Board Counter.spot \"(1, 2, 3)\"\nexpect field Board Counter.spot 1,2,3\n"
         "expect field Board Counter.grid \"(4, 5)\"\nexpect field Board Counter.grid \"(4, 5, 0)\"\n"
         "expect field Board Counter.target Board/Slot\nexpect field Board Counter.target Slot\n"
         "expect field Board Counter.nothing null\n"
         "expect field Board Counter.items \"[Board/Slot, Board/Slot, Board/Slot]\"\n"
         "expect field Board/Slot#2 Tile.number 2\nexpect field @Counter.items[2] Tile.number 3\n"},
        {"two arguments",
         "launch\ncall Board Counter.Mark 4 \"four\"\nexpect field Board Counter.count 4\n"
         "expect field Board Counter.label \"four\"\n"},
        {"move",
         "launch\nmove Board 1 2 3\nexpect field Board Counter.position \"(1, 2, 3)\"\n"
         "move Board 0 7 0\nmove Board near Far 2\nexpect field Board Counter.position \"(8, 7, 0)\"\n"},
        // World and local placement; Euler degrees read in [0, 360) and compare around the circle.
        {"transform",
         "launch\nmove Board 1 2 3\nexpect field Board Transform.position \"(1, 2, 3)\"\n"
         "expect field Board/Slot#2 Transform.localPosition 1,0,5\n"
         "expect field Board/Slot#2 Transform.position 2,2,8\nexpect field Board Transform.scale 1,1,1\n"
         "aim Far\nexpect field Body Transform.rotation \"(0, 90, 0)\"\n"
         "expect field Body Transform.rotation \"(360, -270, 0)\"\naim Crate\n"
         "expect field Eye Transform.localRotation \"(352.875, 0, 0)\"\n"
         "expect field Eye Transform.localRotation \"(-7.12502, 0, 0)\"\n"},
        // A set waits for the next scene built, and is in place by its start calls.
        {"set",
         "set Board Counter.count 7\nset Board Counter.label \"set\"\nset Board Counter.speed 0.1\n"
         "set Board Counter.flag false\nset Board Counter.spot 4,5,6\nset Board/Slot#3 Tile.number 9\n"
         "set Board Transform.position 0,1,0\nset Board Transform.rotation 0,90,0\n"
         "set Board Transform.scale 2,2,2\nlaunch\nexpect field Board Counter.count 7\n"
         "expect field Board Counter.label \"set\"\nexpect field Board Counter.speed 0.1\n"
         "expect field Board Counter.flag false\nexpect field Board Counter.spot 4,5,6\n"
         "expect field @Counter.items[2] Tile.number 9\nframes 1\nexpect field Board Counter.countAtStart 7\n"
         "expect field Board/Slot#2 Transform.position 10,1,-2\n"
         "expect field Board/Slot#2 Transform.scale 2,2,2\n"
         "set Board Counter.count 3\nexpect field Board Counter.count 7\nrelaunch\n"
         "expect field Board Counter.count 3\nset Board Counter.count 5\nscene 0\n"
         "expect field Board Counter.count 5\n"},
        {"active and count",
         "launch\nexpect active Board true\nexpect active Panel false\nexpect active Panel/Label false\n"
         "expect count Slot 3\nexpect count Goal 1\nexpect count Label 0\nexpect count Nobody 0\n"},
        {"log and pause",
         "launch\npause on\nexpect log \"paused\"\npause off\nexpect log \"resumed\"\n"
         "expect nolog \"quit\"\n"},
        // Log lines count across a relaunch, from the last clear log on.
        {"log counts",
         "launch\nexpect log count 0\npause on\npause off\nexpect log count 2\nexpect log \"paused\" 1\n"
         "expect log \"e\" 2\nexpect log \"quit\" 0\nclear log\nexpect log count 0\nexpect nolog \"paused\"\n"
         "pause on\nrelaunch\nexpect log count 2\nexpect log \"quit with count 0\" 1\nclear log\n"
         "expect log count 0\npause on\nexpect log count 1\n"},
        {"relaunch",
         "launch\ncall Board Counter.Add 5\nrelaunch\nexpect log \"quit with count 5\"\n"
         "expect scene 0\nexpect field Board Counter.count 0\n"},
        {"cues",
         "launch\ncall Speaker AudioSource.Play\ncall Speaker AudioSource.Play\nexpect cue Speaker 2\n"
         "expect cue ding\nexpect cue ding 2\nexpect cue @AudioSource\nclear\nexpect cue ding 0\n"
         "call Speaker AudioSource.Play\nrelaunch\nexpect cue Speaker 1\n"},
        // The body turns about the vertical and the camera on it pitches.
        {"camera",
         "launch\naim Far\nexpect field Eye Watcher.forward \"(1, 0, 0)\"\n"
         "expect field Eye Watcher.bodyForward \"(1, 0, 0)\"\n"
         "aim Crate\nexpect field Eye Watcher.forward \"(0, 0.124035, 0.992278)\"\n"
         "expect field Eye Watcher.bodyForward \"(0, 0, 1)\"\nlook 0 0 -5\n"
         "expect field Eye Watcher.forward \"(0, 0, -1)\"\nlook 0 10 0\n"
         "expect field Eye Watcher.forward \"(0, 1, 0)\"\nexpect field Eye Watcher.bodyForward \"(0, 0, "
         "-1)\"\n"},
        // The key goes down in the first frame and comes up once it has been held for half a second.
        {"key",
         "launch\nkey W 0.5\nexpect field Eye Watcher.heldFrames 30\nrun 1\n"
         "expect field Eye Watcher.heldFrames 30\n"},
        {"widgets",
         "launch\npress Plus\npress Canvas/Plus\nexpect field Board Counter.count 20\n"
         "press for Counter.Reset\nexpect field Board Counter.count 0\n"
         "expect text Title \"Welcome\"\nexpect text Far \"Far away\"\n"
         "type Name \"Ann \\\"A\\\"\"\nexpect field Board Counter.label \"Ann \\\"A\\\"\"\nexpect text Name "
         "\"Ann \\\"A\\\"\"\n"
         "slide Volume 0.25\nexpect field Volume Slider.value 0.25\nslide Volume 7\n"
         "expect field Volume Slider.value 1\nslide Volume -2\nexpect field Volume Slider.value 0\n"},
        // Each goes through the screen: a press on what covers the widgets, and typing that replaces
        // the text one character (not byte) at a time.
        {"widgets on the screen",
         "launch\npress Show\nexpect active Sheet true\npress Shut\nexpect active Sheet false\n"
         "press Plus\nexpect field Board Counter.count 10\ntype Name \"Zoë\"\ntype Name \"Bo\"\n"
         "expect field Board Counter.label \"Bo\"\n"},
        // A tap is a press and release; a drag presses and releases without the tap.
        {"pointer",
         "launch\ntap Crate\nexpect field Crate Touchable.taps 1\nexpect field Crate Touchable.ups 1\n"
         "drag Crate Hidden\nexpect field Crate Touchable.downs 2\nexpect field Crate Touchable.ups 2\n"
         "expect field Crate Touchable.taps 1\nexpect field Hidden Touchable.downs 0\n"},
        {"settings",
         "setting Cash 5\nlaunch\nexpect setting Cash = 5\ncall Phone Gadget.Save 7\n"
         "expect setting Cash >= 7\nexpect setting Cash > 6\nexpect setting Cash <= 7\n"
         "expect setting Cash < 8\nexpect setting Cash != 5\nrelaunch\nexpect setting Cash = 7\n"
         "expect setting Unwritten = 0\nsetting \"Two words\" -3\nexpect setting \"Two words\" = -3\n"},
        {"reachability",
         "reachable off\nlaunch\nexpect field Phone Gadget.online false\nreachable on\n"
         "expect field Phone Gadget.online true\nreachable off\nrelaunch\n"
         "expect field Phone Gadget.online false\n"},
        // What the device recorded counts across a relaunch, until a clear.
        {"device records",
         "launch\nexpect orientation landscape\ncall Phone Gadget.Portrait\nexpect orientation portrait\n"
         "call Phone Gadget.Open \"https://example.com/a?b=1\"\nexpect link \"https://example.com/a?b=1\"\n"
         "call Phone Gadget.Toast \"Saved\"\nexpect toast \"Saved\"\ncall Phone Gadget.Buzz\n"
         "call Phone Gadget.Buzz\nexpect vibrations 2\nrelaunch\nexpect vibrations 2\ncall Phone "
         "Gadget.Buzz\n"
         "expect vibrations 3\nexpect toast \"Saved\"\nclear\nexpect vibrations 0\nexpect nolog \"never\"\n"},
        {"links",
         "launch\nexpect nolink\ncall Phone Gadget.Open \"a\"\ncall Phone Gadget.Open \"a\"\n"
         "expect link \"a\" 2\nexpect link \"a\"\nexpect nolink \"b\"\nexpect link \"b\" 0\nrelaunch\n"
         "expect link \"a\" 2\nclear\nexpect nolink\nexpect nolink \"a\"\n"},
        // The advert network keeps what the script said across a relaunch; failures are used up.
        {"ads",
         "ads fill off\nads latency 2\nads fail 3\nlaunch\nexpect field Phone Gadget.adFill false\n"
         "expect field Phone Gadget.adLoadSeconds 2\nexpect field Phone Gadget.adFailuresLeft 3\n"
         "ads fill on\nrelaunch\nexpect field Phone Gadget.adFill true\n"
         "expect field Phone Gadget.adLoadSeconds 2\nexpect field Phone Gadget.adFailuresLeft 3\n"},
        // The probe asks the runner's own server, which answers what the script says, across relaunches.
        {"probe",
         "launch\ncall Phone Gadget.Probe\nframes 2\nexpect field Phone Gadget.probeStatus 200\n"
         "probe 503\ncall Phone Gadget.Probe\nframes 2\nexpect field Phone Gadget.probeStatus 503\n"
         "probe down\ncall Phone Gadget.Probe\nframes 2\nexpect field Phone Gadget.probeStatus -1\n"
         "relaunch\ncall Phone Gadget.Probe\nframes 2\nexpect field Phone Gadget.probeStatus -1\n"
         "probe 204\nreachable off\ncall Phone Gadget.Probe\nframes 2\n"
         "expect field Phone Gadget.probeStatus -1\nreachable on\ncall Phone Gadget.Probe\nframes 2\n"
         "expect field Phone Gadget.probeStatus 204\n"},
    };
    for (const auto& [name, text] : scripts) {
        const Outcome o = runScripts({{name, text}});
        EXPECT_EQ(o.exit, 0) << name << ":\n" << o.output;
        EXPECT_NE(o.output.find("PASS " + name + "\n1 passed, 0 failed"), std::string::npos) << o.output;
    }
}

TEST(ScenarioRunner, SeedMakesTheRunRepeatAndCarriesIntoARelaunch) {
    // A separate generator with the script's seed predicts the number. This holds as long as
    // Counter.Roll draws from the same range and nothing in the scene draws before it.
    Random expected(1234);
    const int first = expected.range(0, 1000000);
    const std::string roll =
        "call Board Counter.Roll\nexpect field Board Counter.rolled " + std::to_string(first) + "\n";
    // The same number is expected after the relaunch, so the seed is applied again at that point.
    // If the sequence simply went on, the second roll would be the generator's next value and the
    // check would fail.
    const Outcome o = runScript("seed 1234\nlaunch\n" + roll + "relaunch\n" + roll);
    EXPECT_EQ(o.exit, 0) << o.output;
}

TEST(ScenarioRunner, AFailedCheckNamesTheLineWhatWasExpectedAndWhatWasFound) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"expect field Board Counter.count 2", "t.sim:3: expected Board Counter.count = 2, found 1"},
        {"expect field Board Counter.label \"bye\"",
         "t.sim:3: expected Board Counter.label = \"bye\", found \"hello\""},
        {"expect active Panel/Label true",
         "t.sim:3: expected Panel/Label active, found inactive (its parent Panel is inactive)"},
        {"expect active Board false", "t.sim:3: expected Board inactive, found active"},
        {"expect scene 1", "t.sim:3: expected scene 1, found scene 0 (Board)"},
        {"expect count Slot 2", "t.sim:3: expected 2 active objects named or tagged Slot, found 3"},
        {"expect log \"never\"",
         "t.sim:3: expected a log line containing \"never\", found none among 0 lines"},
        {"expect cue ding",
         "t.sim:3: expected clip \"ding\" played at least once, found 0 times (plays since the last clear: "
         "none)"},
        {"expect text Title \"Bye\"", "t.sim:3: expected text \"Bye\" on Canvas/Title, found \"Welcome\""},
        {"expect text Panel/Label \"Paused\"",
         "t.sim:3: expected text \"Paused\" on Panel/Label, found it hidden (its text is \"Paused\")"},
        {"expect setting Cash > 1", "t.sim:3: expected setting Cash > 1, found 0"},
        {"expect link \"https://x\"",
         "t.sim:3: expected link \"https://x\" opened, found links opened: none"},
        {"expect toast \"Hi\"", "t.sim:3: expected toast \"Hi\", found toasts shown: none"},
        {"expect vibrations 1", "t.sim:3: expected 1 vibration, found 0"},
        {"expect orientation portrait", "t.sim:3: expected orientation portrait, found landscape"},
        {"expect log count 3", "t.sim:3: expected 3 log lines since the last clear log, found 0"},
        {"expect log \"x\" 2", "t.sim:3: expected 2 log lines containing \"x\", found 0 among 0 lines"},
        {"expect link \"https://x\" 2",
         "t.sim:3: expected link \"https://x\" opened 2 times, found 0 times (links opened: none)"},
        {"call Phone Gadget.Open \"a\"\nexpect nolink \"a\"",
         "t.sim:4: expected link \"a\" not opened, found it opened once (links opened: \"a\")"},
        {"call Phone Gadget.Open \"a\"\nexpect nolink",
         "t.sim:4: expected no link opened, found links opened: \"a\""},
        {"expect field Board Transform.position 1,2,3",
         "t.sim:3: expected Board Transform.position = 1,2,3, found (0, 0, 0)"},
        {"expect cue Speaker 3",
         "t.sim:3: expected a cue from Speaker played 3 times, found 0 times (plays since the last clear: "
         "none)"},
    };
    for (const auto& [check, message] : cases) {
        const Outcome o =
            runScript("launch\ncall Board Counter.Add 1\n" + check + "\ncall Board Counter.Add 1\n");
        EXPECT_EQ(o.exit, 1) << check;
        EXPECT_NE(o.output.find(message + "\n"), std::string::npos) << o.output;
        EXPECT_NE(o.output.find("FAIL t.sim\n0 passed, 1 failed\n"), std::string::npos) << o.output;
    }
    // The script stops at the failure: the quit log of a later line never happens.
    const Outcome stopped =
        runScript("launch\nexpect nolog \"x\"\nexpect scene 1\npause on\nexpect log \"paused\"\n");
    EXPECT_EQ(stopped.output.find("t.sim:5"), std::string::npos) << stopped.output;
}

TEST(ScenarioRunner, ACommandThatCannotBeCarriedOutFailsTheScript) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"call Nobody Counter.Reset", "t.sim:2: no object is named Nobody; nearest:"},
        {"call Slot Tile.number", "t.sim:2: Slot matches 3 objects; add #K: #1 Board/Slot"},
        {"call Board Tile.Add 1", "t.sim:2: Board has no Tile component; it carries Counter"},
        {"call Board Counter.Jump", "t.sim:2: Counter has no registered operation Jump; it has Add, Scale"},
        {"call Board Counter.Add", "t.sim:2: Counter.Add takes an int (give it as ARG)"},
        {"call Board Counter.Add 1.5", "t.sim:2: Counter.Add takes an int, got 1.5"},
        {"call Board Counter.Rename 5", "t.sim:2: Counter.Rename takes a text in quotes, got 5"},
        {"call Board Counter.Reset 5", "t.sim:2: Counter.Reset takes no argument, got 5"},
        {"call Board Counter.Mark",
         "t.sim:2: Counter.Mark takes an int and a text in quotes (give them as ARG ARG2)"},
        {"call Board Counter.Mark 1",
         "t.sim:2: Counter.Mark takes an int and a text in quotes, got only 1 (give them as ARG ARG2)"},
        {"call Board Counter.Mark \"a\" \"b\"",
         "t.sim:2: Counter.Mark takes an int and a text in quotes, got \"a\" \"b\""},
        {"call Board Counter.Add 1 2", "t.sim:2: Counter.Add takes an int, got 1 2"},
        {"expect field Board Transform.bogus 1",
         "t.sim:2: Transform has no field bogus; it has position, rotation, scale, localPosition, "
         "localRotation, "
         "localScale"},
        // A set that cannot be applied is reported after the line that built its scene.
        {"set Nobody Counter.count 1\nscene 0",
         "t.sim:3: the set on line 2 failed as scene 0 was built: no object is named Nobody"},
        {"set Board Counter.count many\nscene 0",
         "t.sim:3: the set on line 2 failed as scene 0 was built: "
         "Counter.count takes a whole number, got many"},
        {"set Board Counter.count 99999999999\nscene 0",
         "99999999999 does not fit Counter.count (its value is 0)"},
        {"set Board Transform.position 1\nscene 0",
         "Transform.position takes a vector such as \"(1, 2, 3)\", got 1"},
        {"set Board Counter.items x\nscene 0",
         "Counter.items cannot be set from a script (it is computed, a reference or an event)"},
        {"set Board Counter.position 1,2,3\nscene 0", "Counter.position cannot be set from a script"},
        {"set Board Counter.count 1\nrun 1",
         "t.sim:2: this set was never applied: no scene was built after it (a set goes before the line that "
         "loads its scene)"},
        {"expect field Board Counter.bogus 1",
         "t.sim:2: Counter has no registered field bogus; it has count,"},
        {"launch", "t.sim:2: the application is already running (relaunch starts it again)"},
        {"scene 7", "t.sim:2: there is no scene with build index 7 (the build has: 0 Board, 1 Second)"},
        {"move Board near Board 1", "t.sim:2: Board stands straight above or below Board"},
        {"aim Eye", "t.sim:2: the main camera stands at that point"},
        {"press Locked", "t.sim:2: cannot press Canvas/Locked: it is not interactable"},
        {"press Secret", "t.sim:2: cannot press Canvas/Secret: its object is not active in the hierarchy"},
        {"press Board", "t.sim:2: Board is not a button (it carries Counter)"},
        {"press for Counter.Add", "t.sim:2: 2 active buttons run Counter.Add: Canvas/Plus, Canvas/Again"},
        {"press for Counter.Roll", "t.sim:2: no active button runs Counter.Roll"},
        {"press for Counter.SetFlag", "t.sim:2: cannot press Canvas/Locked: it is not interactable"},
        {"press Ghost",
         "t.sim:2: nothing on the screen takes the pointer at Canvas/Ghost (no widget there is a raycast "
         "target)"},
        // Whatever lies on top of a control takes the press, and the failure names it.
        {"press Show\npress Plus", "t.sim:3: Sheet (Canvas/Sheet) covers Canvas/Plus"},
        {"call Canvas Curtain.Open\npress for Counter.Reset",
         "t.sim:3: Sheet (Canvas/Sheet) covers Canvas/Reset"},
        {"press Show\ntype Name \"x\"", "t.sim:3: Sheet (Canvas/Sheet) covers Canvas/Name"},
        {"press Show\nslide Volume 1", "t.sim:3: Sheet (Canvas/Sheet) covers Canvas/Volume"},
        {"press Show\ntap Crate", "t.sim:3: Sheet (Canvas/Sheet) covers Crate"},
        {"press Show\npress Locked", "t.sim:3: cannot press Canvas/Locked: it is not interactable"},
        {"press Shut", "t.sim:2: cannot press Canvas/Sheet/Shut: its object is not active in the hierarchy"},
        {"type Title \"x\"", "t.sim:2: Canvas/Title is not an input field (it carries RectTransform, Text)"},
        {"slide Name 1",
         "t.sim:2: Canvas/Name is not a slider (it carries RectTransform, Image, InputField)"},
        {"expect text Board \"x\"", "t.sim:2: Board shows no text"},
        {"tap Far", "t.sim:2: Far has no enabled collider to touch"},
        {"tap Panel", "t.sim:2: Panel is not active"},
        {"tap Back", "t.sim:2: Back is behind the main camera"},
        {"tap Hidden", "t.sim:2: Crate is in front of Hidden"},
        {"drag Hidden Far", "t.sim:2: Crate is in front of Hidden"},
        {"drag Crate Back", "t.sim:2: Back is behind the main camera"},
    };
    for (const auto& [line, message] : cases) {
        const Outcome o = runScript("launch\n" + line + "\n");
        EXPECT_EQ(o.exit, 1) << line;
        EXPECT_NE(o.output.find(message), std::string::npos) << line << "\n" << o.output;
    }
}

// The build's store: what lies over the HUD takes a press meant for the HUD, as it does a player's
// tap. The day stays as it was (the second script reads the saved settings the first left).
TEST(ScenarioRunner, InTheStoreWhatCoversTheHudTakesThePress) {
    TemporaryDirectory data;
    std::ostringstream out;
    ScenarioRunner runner({{}, data.path()}, out);
    const int exit = runner.runAll(
        {{"panel.sim",
          "ads fill off\nsetting FirstOpen 1\nscene 2\nrun 1\npress SettingsButton\npress EndDayButton\n"},
         {"day.sim", "expect setting Day = 1\n"},
         {"advert.sim",
          "reachable on\nprobe 200\nsetting FirstOpen 1\nscene 2\nrun 9\npress FreeCashButton\nrun 1\n"
          "key W 1\n"},
         {"advert press.sim",
          "reachable on\nprobe 200\nsetting FirstOpen 1\nscene 2\nrun 9\npress FreeCashButton\nrun 1\n"
          "press EndDayButton\n"}});
    EXPECT_EQ(exit, 1);
    const std::string o = out.str();
    EXPECT_NE(o.find("panel.sim:6: SettingPanel (Canvas/SettingPanel) covers Canvas/HUD/EndDayButton\n"),
              std::string::npos)
        << o;
    EXPECT_NE(o.find("PASS day.sim\n"), std::string::npos) << o;
    EXPECT_NE(o.find("advert.sim:8: keys reach nobody now: FullScreenAd (Adverts/FullScreenAd) covers the "
                     "screen; it is a full-screen advert (Rewarded) whose countdown ends in 14 s\n"),
              std::string::npos)
        << o;
    EXPECT_NE(
        o.find("advert press.sim:8: FullScreenAd (Adverts/FullScreenAd) covers Canvas/HUD/EndDayButton; "
               "it is a full-screen advert (Rewarded) whose countdown ends in 14 s\n"),
        std::string::npos)
        << o;
}

TEST(ScenarioRunner, AMalformedLineExitsWithTwoBeforeAnythingRuns) {
    const Outcome o =
        runScripts({{"good.sim", "launch\nexpect scene 5\n"}, {"bad.sim", "launch\nrun soon\n\npress\n"}});
    EXPECT_EQ(o.exit, 2);
    // Compared in full, so a PASS or FAIL line or a line of totals would break the test.
    EXPECT_EQ(o.output,
              "bad.sim:2: SECONDS must be a number, got soon (usage: run SECONDS)\n"
              "bad.sim:4: missing OBJECT (usage: press OBJECT)\n");
}

// A failing script does not stop the ones after it: c.sim still runs and, being empty, passes. The
// failure message comes before its script's FAIL line, and the totals come last.
TEST(ScenarioRunner, ReportsEachScriptAndTheTotals) {
    const Outcome o =
        runScripts({{"a.sim", "launch\n"}, {"b.sim", "launch\nexpect scene 1\n"}, {"c.sim", ""}});
    // One failure among three scripts is enough for a non-zero exit code.
    EXPECT_EQ(o.exit, 1);
    EXPECT_EQ(o.output,
              "PASS a.sim\n"
              "b.sim:2: expected scene 1, found scene 0 (Board)\n"
              "FAIL b.sim\n"
              "PASS c.sim\n"
              "2 passed, 1 failed\n");
}

// The second script never launches, so it must find no scene, even though the first one left an
// application running and paused.
TEST(ScenarioRunner, EachScriptStartsFresh) {
    // The second script sees none of the first's changes: a fresh run (and data directory) each.
    const Outcome o = runScripts({{"a.sim", "launch\ncall Board Counter.Add 2\npause on\n"},
                                  {"b.sim", "expect nolog \"paused\"\nexpect scene 0\n"}});
    EXPECT_NE(o.output.find("b.sim:2: expected scene 0, found no scene loaded"), std::string::npos)
        << o.output;
}

// Past a stocked shelf to the next one's shopping point, the way goes round it; the check wants a
// carved obstacle to go round.
TEST(ScenarioRunner, InTheStoreAPathGoesRoundAShelf) {
    TemporaryDirectory data;
    std::ostringstream out;
    ScenarioRunner runner({{}, data.path()}, out);
    const std::string walk = "ads fill off\nscene 2\nrun 1\nmove Player -5 0 2.4\nrun 0.2\n"
                             "expect path Player \"Shelves/Small_Shelf 4/ShoppingPoint/ClientPos\" around ";
    const int exit = runner.runAll({{"round.sim", walk + "\"Shelves/Small_Shelf 3\"\n"},
                                    {"nothing carved.sim", walk + "Player\n"}});
    EXPECT_EQ(exit, 1);
    const std::string o = out.str();
    EXPECT_NE(o.find("PASS round.sim\n"), std::string::npos) << o;
    EXPECT_NE(o.find("nothing carved.sim:6: "), std::string::npos) << o;
    EXPECT_NE(o.find("no carved obstacle"), std::string::npos) << o;
}

}  // namespace
}  // namespace cardgame::sim
