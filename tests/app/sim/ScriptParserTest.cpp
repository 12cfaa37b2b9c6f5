#include "sim/ScriptParser.h"

#include <gtest/gtest.h>

#include <functional>

namespace cardgame::sim {
namespace {

// Runs one line through tokenize and parseCommand. The checks are EXPECT, so a failure is recorded
// but a default Command still comes back, and a later std::get for another alternative then throws
// std::bad_variant_access.
Command parseOk(const std::string& line) {
    std::string error;
    auto tokens = tokenize(line, error);
    EXPECT_TRUE(tokens) << line << ": " << error;
    Command command;
    std::string reason;
    // The && keeps an empty tokens from being dereferenced when tokenize has already failed.
    EXPECT_TRUE(tokens && parseCommand(*tokens, command, reason)) << line << ": " << reason;
    return command;
}

// Parses a single line that must give exactly one error and returns its reason. With no error it
// returns an empty string instead of calling front() on an empty vector, so the caller's search
// for a reason fails cleanly as a test failure.
std::string parseError(const std::string& line) {
    ParsedScript parsed = parseScript("t.sim", line);
    EXPECT_EQ(parsed.errors.size(), 1u) << line;
    return parsed.errors.empty() ? "" : parsed.errors.front().reason;
}

TEST(Tokenize, WordsTextsEscapesAndComments) {
    std::string error;
    auto tokens = tokenize(R"(  type  Canvas/Name "say \"hi\" \\ # not a comment"   # a comment)", error);
    ASSERT_TRUE(tokens) << error;
    ASSERT_EQ(tokens->size(), 3u);
    EXPECT_EQ((*tokens)[1].text, "Canvas/Name");
    // The quoted flag keeps a bare word apart from a text with the same characters, which the
    // parser needs where only a text is allowed.
    EXPECT_FALSE((*tokens)[1].quoted);
    EXPECT_EQ((*tokens)[2].text, R"(say "hi" \ # not a comment)");
    EXPECT_TRUE((*tokens)[2].quoted);

    // A '#' inside a word is part of it (the #K of an OBJECT); one that starts a word is a comment.
    tokens = tokenize("press @Placement#4 #3", error);
    ASSERT_TRUE(tokens);
    // Only press and @Placement#4 are left, as #3 begins a word and is dropped as a comment.
    ASSERT_EQ(tokens->size(), 2u);
    EXPECT_EQ((*tokens)[1].text, "@Placement#4");

    // An empty pair of quotes is still one token, so a script can pass an empty text and not be
    // told that the argument is missing.
    tokens = tokenize("\"\"", error);
    ASSERT_TRUE(tokens);
    EXPECT_EQ(tokens->front().text, "");
    EXPECT_TRUE(tokens->front().quoted);
}

TEST(Tokenize, RejectsBrokenTexts) {
    for (const char* line : {R"(expect log "open)", R"(expect log "bad \n escape")",
                             R"(expect log "trailing \)", R"(type Field ab"c")"}) {
        // Declared inside the loop so that a message left by one line cannot satisfy the check for
        // the next.
        std::string error;
        EXPECT_FALSE(tokenize(line, error)) << line;
        EXPECT_FALSE(error.empty());
    }
}

TEST(ScriptParser, ParsesEveryCommand) {
    using Check = std::function<void(const Command&)>;
    const std::vector<std::pair<std::string, Check>> cases = {
        {"seed 42", [](const Command& c) { EXPECT_EQ(std::get<cmd::Seed>(c).seed, 42u); }},
        {"setting Cash -5",
         [](const Command& c) {
             EXPECT_EQ(std::get<cmd::Setting>(c).key, "Cash");
             EXPECT_EQ(std::get<cmd::Setting>(c).value, -5);
         }},
        {"reachable off", [](const Command& c) { EXPECT_FALSE(std::get<cmd::Reachable>(c).on); }},
        {"ads fill on", [](const Command& c) { EXPECT_TRUE(std::get<cmd::AdsFill>(c).on); }},
        {"ads latency 1.5", [](const Command& c) { EXPECT_EQ(std::get<cmd::AdsLatency>(c).seconds, 1.5); }},
        {"ads fail 2", [](const Command& c) { EXPECT_EQ(std::get<cmd::AdsFail>(c).count, 2); }},
        {"probe 503", [](const Command& c) { EXPECT_EQ(std::get<cmd::Probe>(c).status, 503); }},
        {"probe down", [](const Command& c) { EXPECT_FALSE(std::get<cmd::Probe>(c).status); }},
        {"launch", [](const Command& c) { EXPECT_TRUE(std::holds_alternative<cmd::Launch>(c)); }},
        {"scene 3", [](const Command& c) { EXPECT_EQ(std::get<cmd::LoadScene>(c).index, 3); }},
        {"relaunch", [](const Command& c) { EXPECT_TRUE(std::holds_alternative<cmd::Relaunch>(c)); }},
        {"quit", [](const Command& c) { EXPECT_TRUE(std::holds_alternative<cmd::Quit>(c)); }},
        {"run 8", [](const Command& c) { EXPECT_EQ(std::get<cmd::Run>(c).seconds, 8.0); }},
        {"frames 10", [](const Command& c) { EXPECT_EQ(std::get<cmd::Frames>(c).count, 10); }},
        {"pause on", [](const Command& c) { EXPECT_TRUE(std::get<cmd::Pause>(c).on); }},
        {"press Canvas/Play",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::Press>(c).object.name, "Canvas/Play"); }},
        {"press for Mainmenu.LoadCardMarket",
         [](const Command& c) {
             EXPECT_EQ(std::get<cmd::PressFor>(c).type, "Mainmenu");
             EXPECT_EQ(std::get<cmd::PressFor>(c).operation, "LoadCardMarket");
         }},
        // "for" alone is a button's name.
        {"press for", [](const Command& c) { EXPECT_EQ(std::get<cmd::Press>(c).object.name, "for"); }},
        {"tap @Stack#2", [](const Command& c) { EXPECT_EQ(std::get<cmd::Tap>(c).object.match, 2); }},
        {"aim Shelf", [](const Command& c) { EXPECT_EQ(std::get<cmd::Aim>(c).object.name, "Shelf"); }},
        {"look 1 -2 3.5",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::Look>(c).point, Vec3(1, -2, 3.5f)); }},
        {"drag Card @Table.Slot",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::Drag>(c).onto.field, "Slot"); }},
        {R"(type Name "Ann \"A\"")",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::Type>(c).text, "Ann \"A\""); }},
        {"slide Volume 0.25", [](const Command& c) { EXPECT_EQ(std::get<cmd::Slide>(c).value, 0.25f); }},
        {"key W 2", [](const Command& c) { EXPECT_EQ(std::get<cmd::Key>(c).name, "W"); }},
        {R"(key "Left Shift" 0.5)",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::Key>(c).name, "Left Shift"); }},
        {"call Board Counter.Reset",
         [](const Command& c) {
             EXPECT_TRUE(std::holds_alternative<std::monostate>(std::get<cmd::Call>(c).arg));
         }},
        {"call Board Counter.Add 3",
         [](const Command& c) { EXPECT_EQ(std::get<int>(std::get<cmd::Call>(c).arg), 3); }},
        {"call Board Counter.Scale 0.5",
         [](const Command& c) { EXPECT_EQ(std::get<float>(std::get<cmd::Call>(c).arg), 0.5f); }},
        {"call Board Counter.SetFlag false",
         [](const Command& c) { EXPECT_FALSE(std::get<bool>(std::get<cmd::Call>(c).arg)); }},
        {R"(call Board Counter.Rename "5")",
         [](const Command& c) { EXPECT_EQ(std::get<std::string>(std::get<cmd::Call>(c).arg), "5"); }},
        {R"(call Board Counter.Mark 3 "x")",
         [](const Command& c) {
             EXPECT_EQ(std::get<int>(std::get<cmd::Call>(c).arg), 3);
             EXPECT_EQ(std::get<std::string>(std::get<cmd::Call>(c).arg2), "x");
         }},
        {"call Board Counter.Add 3",
         [](const Command& c) {
             EXPECT_TRUE(std::holds_alternative<std::monostate>(std::get<cmd::Call>(c).arg2));
         }},
        {"set Board Counter.count 5",
         [](const Command& c) {
             const auto& set = std::get<cmd::Set>(c);
             EXPECT_EQ(set.object.name, "Board");
             EXPECT_EQ(set.component, "Counter");
             EXPECT_EQ(set.field, "count");
             EXPECT_EQ(set.value.text, "5");
         }},
        {"set @Player Transform.position \"(1, 2, 3)\"",
         [](const Command& c) {
             const auto& set = std::get<cmd::Set>(c);
             EXPECT_EQ(set.object.kind, ObjectSelector::Kind::Type);
             EXPECT_EQ(set.field, "position");
             EXPECT_TRUE(set.value.quoted);
         }},
        {"move Player 1 2 3",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::Move>(c).position, Vec3(1, 2, 3)); }},
        {"move Player near Shelf 1.5",
         [](const Command& c) {
             EXPECT_EQ(std::get<cmd::MoveNear>(c).other.name, "Shelf");
             EXPECT_EQ(std::get<cmd::MoveNear>(c).distance, 1.5f);
         }},
        // An object named "near" can still be moved to a point.
        {"move near 1 2 3", [](const Command& c) { EXPECT_EQ(std::get<cmd::Move>(c).object.name, "near"); }},
        {"expect setting Level >= 3",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::ExpectSetting>(c).op, Compare::GreaterEqual); }},
        {R"(expect text Canvas/HUD/CashTxt "$1,000")",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::ExpectText>(c).text, "$1,000"); }},
        {"expect active Panel false",
         [](const Command& c) { EXPECT_FALSE(std::get<cmd::ExpectActive>(c).active); }},
        {R"(expect field Board Counter.label "two words")",
         [](const Command& c) { EXPECT_TRUE(std::get<cmd::ExpectField>(c).value.quoted); }},
        {R"(expect log "Loaded")",
         [](const Command& c) { EXPECT_TRUE(std::get<cmd::ExpectLog>(c).present); }},
        {R"(expect log "Loaded" 2)",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::ExpectLog>(c).count, 2); }},
        {R"(expect log "Loaded")", [](const Command& c) { EXPECT_FALSE(std::get<cmd::ExpectLog>(c).count); }},
        {"expect log count 3",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::ExpectLogCount>(c).count, 3); }},
        // A TEXT is always quoted, so "count" in quotes is a text to look for.
        {R"(expect log "count")",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::ExpectLog>(c).text, "count"); }},
        {R"(expect nolog "Error")",
         [](const Command& c) { EXPECT_FALSE(std::get<cmd::ExpectLog>(c).present); }},
        {"expect cue @GameManager.LevelUPFx 2",
         [](const Command& c) {
             const auto& cue = std::get<cmd::ExpectCue>(c);
             ASSERT_TRUE(cue.object);
             EXPECT_EQ(cue.object->kind, ObjectSelector::Kind::TypeField);
             EXPECT_EQ(cue.count, 2);
         }},
        {"expect cue ding", [](const Command& c) { EXPECT_FALSE(std::get<cmd::ExpectCue>(c).count); }},
        {"expect scene 1", [](const Command& c) { EXPECT_EQ(std::get<cmd::ExpectScene>(c).index, 1); }},
        {"expect count Customer 4",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::ExpectCount>(c).count, 4); }},
        {"expect orientation portrait",
         [](const Command& c) { EXPECT_FALSE(std::get<cmd::ExpectOrientation>(c).landscape); }},
        {R"(expect link "https://example.com/a?b=1")",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::ExpectLink>(c).text, "https://example.com/a?b=1"); }},
        {R"(expect link "https://x" 2)",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::ExpectLink>(c).count, 2); }},
        {R"(expect nolink "https://x")",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::ExpectNoLink>(c).text, "https://x"); }},
        {"expect nolink", [](const Command& c) { EXPECT_FALSE(std::get<cmd::ExpectNoLink>(c).text); }},
        {R"(expect toast "Saved")",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::ExpectToast>(c).text, "Saved"); }},
        {"expect vibrations 0",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::ExpectVibrations>(c).count, 0); }},
        {"clear", [](const Command& c) { EXPECT_TRUE(std::holds_alternative<cmd::Clear>(c)); }},
        {"clear log", [](const Command& c) { EXPECT_TRUE(std::holds_alternative<cmd::ClearLog>(c)); }},
        // Raw input: screen points read back to the float they were written from, a step to its double.
        {"pointer down 640.5 0.1",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::PointerDown>(c).point, Vec2(640.5f, 0.1f)); }},
        {"pointer move 3 4",
         [](const Command& c) {
             EXPECT_EQ(std::get<cmd::PointerMove>(c).point, Vec2(3, 4));
             EXPECT_EQ(std::get<cmd::PointerMove>(c).seconds, 0.0);
         }},
        {"pointer move 3 4 0.25",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::PointerMove>(c).seconds, 0.25); }},
        {"pointer up", [](const Command& c) { EXPECT_FALSE(std::get<cmd::PointerUp>(c).point); }},
        {"pointer up 1 2",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::PointerUp>(c).point, Vec2(1, 2)); }},
        {"wheel 0 -0.5",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::Wheel>(c).notches, Vec2(0, -0.5f)); }},
        {R"(keydown "left shift")",
         [](const Command& c) {
             EXPECT_EQ(std::get<cmd::KeyDown>(c).name, "left shift");
             EXPECT_EQ(std::get<cmd::KeyDown>(c).seconds, 0.0);
         }},
        {"keydown w 2", [](const Command& c) { EXPECT_EQ(std::get<cmd::KeyDown>(c).seconds, 2.0); }},
        {"keyup w", [](const Command& c) { EXPECT_EQ(std::get<cmd::KeyUp>(c).name, "w"); }},
        {R"(text "a \"b\"")",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::TextInput>(c).text, R"(a "b")"); }},
        {"screen 1920 1080",
         [](const Command& c) {
             EXPECT_EQ(std::get<cmd::ScreenSize>(c).width, 1920);
             EXPECT_EQ(std::get<cmd::ScreenSize>(c).height, 1080);
         }},
        {"frame 0.016666666666666666",
         [](const Command& c) { EXPECT_EQ(std::get<cmd::Frame>(c).seconds, 1.0 / 60.0); }},
        {"ads close player", [](const Command& c) { EXPECT_FALSE(std::get<cmd::AdsClose>(c).itself); }},
    };
    for (const auto& [line, check] : cases) {
        SCOPED_TRACE(line);
        check(parseOk(line));
    }
}

TEST(ScriptParser, NamesWhatIsWrongWithAMalformedLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"prss Play", "unknown command prss (commands: seed, setting,"},
        {"expect colour Panel red",
         "unknown command \"expect colour\" (expect is followed by one of: setting,"},
        {"expect", "missing what to expect"},
        {"ads budget 3", "unknown command \"ads budget\""},
        {"run", "missing SECONDS (usage: run SECONDS)"},
        {"run soon", "SECONDS must be a number, got soon"},
        {"run -1", "SECONDS must not be negative"},
        {"run 35791395", "SECONDS must be at most 86400, got 35791395"},
        {"run 1e300", "SECONDS must be at most 86400, got 1e300"},
        {"move Player near Shelf 1e12", "D must be at most 1e+09, got 1e12"},
        {"run 1 2", "unexpected 2 (usage: run SECONDS)"},
        {"frames 1.5", "N must be a whole number, got 1.5"},
        {"seed -3", "N must be between 0 and"},
        {"setting Cash 99999999999", "VALUE must be between -2147483648 and 2147483647"},
        {"reachable yes", "the state must be on or off, got yes"},
        {"probe 42", "CODE must be an HTTP status from 100 to 599, or down"},
        {"launch now", "unexpected now (usage: launch)"},
        {"press", "missing OBJECT (usage: press OBJECT)"},
        {"press for Mainmenu", "expected Type.Operation"},
        {"tap @", "bad type name in @"},
        {"tap @Stack.", "bad field name in @Stack."},
        {"tap @Stack[2]", "a list entry needs a field"},
        {"tap @Tutorial.Arrow[x]", "bad list entry in @Tutorial.Arrow[x]"},
        {"tap Card#0", "#K counts from 1"},
        {"tap Card#two", "bad match number in Card#two"},
        {"tap Canvas//Play", "empty name in the path Canvas//Play"},
        {"look 1 2", "missing Z"},
        {"type Name Ann", "TEXT must be a text in double quotes, got Ann"},
        {"call Board Reset", "expected Component.Operation"},
        {"call Board Counter.Add three",
         "ARG must be an int, a float, true, false or a text in double quotes"},
        {"call Board Counter.Add 99999999999", "out of the range of an int"},
        {"move Player near Shelf", "missing D"},
        {"move Player near Shelf -1", "D must not be negative"},
        {"expect setting Cash == 3", "OP must be one of = != < <= > >="},
        {"expect active Panel off", "the state must be true or false, got off"},
        {"expect log Loaded", "TEXT must be a text in double quotes"},
        {"expect cue @GameManager. 2", "bad field name"},
        {"expect orientation sideways", "must be landscape or portrait"},
        {"expect count Customer", "missing N"},
        {"clear all", "unexpected all"},
        {"clear log now", "unexpected now (usage: clear log)"},
        {"call Board Counter.Mark 1 two",
         "ARG2 must be an int, a float, true, false or a text in double quotes"},
        {"call Board Counter.Mark 1 2 3", "unexpected 3"},
        {"set Board count 5", "expected Component.field"},
        {"set Board Counter.count", "missing VALUE (usage: set OBJECT Component.field VALUE)"},
        {"set", "missing OBJECT"},
        {"expect log count", "missing N"},
        {"expect log count -1", "N must be between 0 and"},
        {R"(expect log "x" many)", "COUNT must be a whole number, got many"},
        {R"(expect link "x" -2)", "COUNT must be between 0 and"},
        {"expect nolink https://x", "TEXT must be a text in double quotes"},
        {R"(expect nolink "a" "b")", "unexpected \"b\""},
        {"pointer down 10", "missing Y (usage: pointer down X Y)"},
        {"pointer down 10 up", "Y must be a number, got up"},
        {"pointer up 10", "missing Y (usage: pointer up [X Y])"},
        {"pointer left 1 2",
         "unknown command \"pointer left\" (pointer is followed by one of: down, move, up)"},
        {"pointer", "missing what the pointer does"},
        {"wheel 1 2e10", "DY must be between -1e+09 and 1e+09"},
        {"keydown", "missing NAME (usage: keydown NAME [SECONDS])"},
        {"keyup w 1", "unexpected 1 (usage: keyup NAME)"},
        {"text hello", "TEXT must be a text in double quotes, got hello"},
        {"screen 1280", "missing HEIGHT"},
        {"screen 0 720", "WIDTH must be between 1 and 16384, got 0"},
        {"frame", "missing SECONDS (usage: frame SECONDS)"},
        {"frame 0.5", "SECONDS must be at most 0.333333 (the longest frame the clock takes), got 0.5"},
        {"frame -0.01", "SECONDS must not be negative"},
        {"ads close nobody", "who closes it must be self or player, got nobody"},
    };
    for (const auto& [line, reason] : cases) {
        SCOPED_TRACE(line);
        EXPECT_NE(parseError(line).find(reason), std::string::npos) << parseError(line);
    }
}

TEST(ScriptParser, KeepsLineNumbersSkipsCommentsAndCollectsEveryError) {
    const ParsedScript parsed = parseScript("t.sim",
                                            "# a scenario\n"
                                            "\n"
                                            "launch\r\n"
                                            "   # indented comment\n"
                                            "run x\n"
                                            "run 2   # two seconds\n"
                                            "bogus\n");
    // Must stop the test on a mismatch, because the lines below index into the vector.
    ASSERT_EQ(parsed.script.lines.size(), 2u);
    EXPECT_EQ(parsed.script.lines[0].number, 3);
    // The source line ends in \r\n, so this also proves that the carriage return is cut off.
    EXPECT_EQ(parsed.script.lines[0].text, "launch");
    // Only the second accepted command, yet it keeps number 6, its place in the text.
    EXPECT_EQ(parsed.script.lines[1].number, 6);
    ASSERT_EQ(parsed.errors.size(), 2u);
    EXPECT_EQ(parsed.errors[0].line, 5);
    EXPECT_EQ(parsed.errors[1].line, 7);
}

}  // namespace
}  // namespace cardgame::sim
