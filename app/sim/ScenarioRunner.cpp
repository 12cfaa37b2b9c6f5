#include "sim/ScenarioRunner.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "scenes/SceneCatalog.h"
#include "sim/Commands.h"
#include "sim/Failure.h"
#include "sim/ScriptParser.h"
#include "sim/TemporaryDirectory.h"

namespace cardgame::sim {

ScenarioRunner::ScenarioRunner(RunnerOptions options, std::ostream& out)
    : options_(std::move(options)), out_(out) {
    if (!options_.registerScenes) options_.registerScenes = [](Runtime& r) { registerScenes(r); };
}

bool ScenarioRunner::run(const Script& script) {
    std::optional<TemporaryDirectory> temporary;
    std::filesystem::path dataDir = options_.dataDir;
    if (dataDir.empty()) {
        temporary.emplace();
        dataDir = temporary->path();
    } else {
        std::filesystem::create_directories(dataDir);
    }
    const auto failed = [&](int line, const std::string& reason) {
        out_ << script.name << ':' << line << ": " << reason << '\n';
        return false;
    };
    try {
        Session session(dataDir, options_.registerScenes);
        for (const ScriptLine& line : script.lines) {
            session.atLine(line.number);
            std::optional<std::string> failure;
            try {
                std::visit([&](const auto& command) { execute(session, command); }, line.command);
            } catch (const Failure& f) {
                failure = f.what();
            } catch (const std::exception& e) {
                failure = std::string("the game failed: ") + e.what();
            }
            // A set that failed as the command built a scene is reported first: it is the likely cause.
            if (auto late = session.takeLateFailure()) failure = std::move(late);
            if (failure) return failed(line.number, *failure);
        }
        if (const auto waiting = session.waitingSet())
            return failed(
                *waiting,
                "this set was never applied: no scene was built after it (a set goes before the line "
                "that loads its scene)");
        if (options_.finished) options_.finished(session);
    } catch (const std::exception& e) {
        // The run could not be started or ended cleanly.
        return failed(0, std::string("the run failed: ") + e.what());
    }
    return true;
}

int ScenarioRunner::runAll(const std::vector<ScriptSource>& sources) {
    std::vector<Script> scripts;
    bool malformed = false;
    for (const auto& source : sources) {
        ParsedScript parsed = parseScript(source.name, source.text);
        for (const auto& e : parsed.errors) out_ << source.name << ':' << e.line << ": " << e.reason << '\n';
        malformed = malformed || !parsed.errors.empty();
        scripts.push_back(std::move(parsed.script));
    }
    if (malformed) return 2;

    int passed = 0, failed = 0;
    for (const Script& script : scripts) {
        const bool ok = run(script);
        out_ << (ok ? "PASS " : "FAIL ") << script.name << '\n';
        ++(ok ? passed : failed);
    }
    out_ << passed << " passed, " << failed << " failed\n";
    // With three scripts of which one fails, this prints "2 passed, 1 failed" and returns 1. An
    // empty list gives 0.
    return failed == 0 ? 0 : 1;
}

int ScenarioRunner::runFiles(const std::vector<std::string>& paths) {
    std::vector<ScriptSource> sources;
    bool unreadable = false;
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            out_ << path << ":0: cannot read the script\n";
            unreadable = true;
            // Goes on to the next path so that one call reports all unreadable files. After that
            // no script is parsed or run.
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        sources.push_back({path, text.str()});
    }
    if (unreadable) return 2;
    return runAll(sources);
}

}  // namespace cardgame::sim
