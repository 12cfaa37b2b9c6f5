/*
 * Prints the records stored in two files under a single data directory. The constructor binds
 * --data-dir to a member, so run() depends on the application having parsed its command line
 * first. run() resolves the directory once and hands each file to list(), events before
 * attribution reports.
 */
#include "EventsCommand.h"

#include <cstdio>
#include <filesystem>

#include "platform/device/DataDirectory.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/EventStore.h"

namespace cardgame {

namespace {

void list(const std::filesystem::path& file, const char* what) {
    // A missing file is reported but is not an error: run() goes on to the next file and still
    // returns 0.
    if (!std::filesystem::exists(file)) {
        std::printf("%s: none (%s does not exist)\n", what, file.string().c_str());
        return;
    }
    const auto events = EventStore::readAll(file);
    std::printf("%s: %zu in %s\n", what, events.size(), file.string().c_str());
    for (const auto& e : events)
        std::printf("  %s  %9.3f s  %s%s%s\n", e.loggedAt.c_str(), e.runSeconds, e.name.c_str(),
                    e.values.empty() ? "" : "  ", describeValues(e.values).c_str());
}

}  // namespace

EventsCommand::EventsCommand(CLI::App& app) {
    command_ = app.add_subcommand("events", "list the stored analytics events and attribution reports");
    command_->add_option("--data-dir", dataDir_,
                         "where the game keeps its data (default: the user's data directory)");
}

int EventsCommand::run() const {
    const std::filesystem::path dir = DataDirectory::resolve(dataDir_);
    // With an empty dir the joins below would give paths relative to the working directory, so the
    // command stops here with exit code 1.
    if (dir.empty()) {
        std::fprintf(stderr,
                     "cardgame events: no data directory (set HOME or XDG_DATA_HOME, or pass --data-dir)\n");
        return 1;
    }
    list(dir / Analytics::kFileName, "analytics events");
    list(dir / Attribution::kFileName, "attribution reports");
    return 0;
}

}  // namespace cardgame
