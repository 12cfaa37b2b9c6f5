// `run until CHECK [max SECONDS]`: how it reads, and how it runs against a scene where things
// happen over time.

#include <gtest/gtest.h>

#include <sstream>

#include "platform/scene/Runtime.h"
#include "sim/ScenarioRunner.h"
#include "sim/ScriptParser.h"

namespace cardgame::sim {
namespace {

// Counts its updates; at the 30th it sends for a latecomer, the way a spawner sends customers in.
class Ticker : public Component {
  public:
    int ticks = 0;
    static void describe(TypeBuilder<Ticker>& t) {
        t.name("Ticker");
        t.field("ticks", &Ticker::ticks);
    }
    void update() override {
        if (++ticks == 30) runtime().createObject("Latecomer");
    }
};

Command parsed(const std::string& line) {
    ParsedScript p = parseScript("t.sim", line);
    EXPECT_TRUE(p.errors.empty()) << line << ": " << (p.errors.empty() ? "" : p.errors[0].reason);
    return p.script.lines.empty() ? Command{} : p.script.lines[0].command;
}

TEST(RunUntil, ReadsAnyCheckWithOrWithoutItsWordAndAnOptionalLimit) {
    struct Case {
        const char* line;
        double seconds;
        std::function<bool(const Command&)> isCheck;
    };
    const Case cases[] = {
        {"run until field Clock Ticker.ticks 30", 60,
         [](const Command& c) { return std::get<cmd::ExpectField>(c).value.text == "30"; }},
        {"run until expect field Clock Ticker.ticks 30 max 2.5", 2.5,
         [](const Command& c) { return std::get<cmd::ExpectField>(c).field == "ticks"; }},
        {"run until active Latecomer true max 1", 1,
         [](const Command& c) { return std::get<cmd::ExpectActive>(c).active; }},
        {R"(run until log "customer left" 2 max 90)", 90,
         [](const Command& c) { return std::get<cmd::ExpectLog>(c).count == 2; }},
        // `max` belongs to the check when the check needs it.
        {"run until count max 3", 60,
         [](const Command& c) { return std::get<cmd::ExpectCount>(c).name == "max"; }},
        {"run until count max 3 max 4", 4,
         [](const Command& c) { return std::get<cmd::ExpectCount>(c).count == 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Command command = parsed(c.line);
        ASSERT_TRUE(std::holds_alternative<cmd::RunUntil>(command));
        const cmd::RunUntil& until = std::get<cmd::RunUntil>(command);
        EXPECT_EQ(until.seconds, c.seconds);
        EXPECT_TRUE(c.isCheck(until.condition->check));
    }
}

TEST(RunUntil, NamesWhatIsWrongWithTheCheckOrTheLimit) {
    const std::pair<const char*, const char*> cases[] = {
        {"run until", "missing CHECK (usage: run until CHECK [max SECONDS])"},
        {"run until expect", "missing CHECK"},
        {"run until press Play", "CHECK must be an expect command, one of: setting, text, active, field,"},
        {"run until field Clock Ticker.ticks",
         "missing VALUE (usage: expect field OBJECT Component.field VALUE)"},
        {"run until field Clock Ticker.ticks max 5",
         "missing VALUE (usage: expect field OBJECT Component.field VALUE)"},
        {"run until scene 1 max 0", "SECONDS must be more than 0, got 0"},
        {"run until scene 1 max -1", "SECONDS must not be negative"},
        {"run until scene 1 max soon", "SECONDS must be a number, got soon (usage: run until CHECK"},
        {"run until scene 1 max 1e6", "SECONDS must be at most 86400"},
    };
    for (const auto& [line, reason] : cases) {
        SCOPED_TRACE(line);
        const ParsedScript p = parseScript("t.sim", line);
        ASSERT_EQ(p.errors.size(), 1u);
        EXPECT_NE(p.errors[0].reason.find(reason), std::string::npos) << p.errors[0].reason;
    }
}

// Build index 0: Clock, with a Ticker.
std::string runScript(const std::string& text, int* exit = nullptr) {
    std::ostringstream out;
    ScenarioRunner runner({[](Runtime& r) {
                               r.sceneList().add(0, "Clock", [](Runtime& rt) {
                                   rt.createObject("Clock").addComponent<Ticker>();
                               });
                           },
                           {}},
                          out);
    const int code = runner.runAll({{"t.sim", text}});
    if (exit) *exit = code;
    return out.str();
}

TEST(RunUntil, RunsFramesUntilTheCheckHoldsAndNoFurther) {
    const std::pair<const char*, const char*> scripts[] = {
        {"stops at the frame it holds",
         "run until field Clock Ticker.ticks 45\nexpect field Clock Ticker.ticks 45\n"},
        {"runs none when it holds already",
         "run 0.5\nrun until field Clock Ticker.ticks 30 max 0.1\nexpect field Clock Ticker.ticks 30\n"},
        {"waits for an object still to come",
         "run until active Latecomer true max 1\nexpect field Clock Ticker.ticks 30\n"},
    };
    for (const auto& [what, body] : scripts) {
        SCOPED_TRACE(what);
        int exit = -1;
        const std::string out = runScript(std::string("scene 0\n") + body, &exit);
        EXPECT_EQ(exit, 0) << out;
    }
}

TEST(RunUntil, FailsWithTheChecksOwnMessageOnceTheTimeIsRun) {
    const std::pair<const char*, const char*> cases[] = {
        // The frames `run 1` would run, and not one more.
        {"run until field Clock Ticker.ticks 100 max 1",
         "t.sim:2: expected Clock Ticker.ticks = 100, found 60 (still, after running 1 s)"},
        {"run until active Nobody true max 0.25", "t.sim:2: no object is named Nobody; nearest:"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        int exit = -1;
        const std::string out = runScript(std::string("scene 0\n") + line + "\n", &exit);
        EXPECT_EQ(exit, 1);
        EXPECT_NE(out.find(message), std::string::npos) << out;
        EXPECT_NE(out.find("(still, after running"), std::string::npos) << out;
    }
}

}  // namespace
}  // namespace cardgame::sim
