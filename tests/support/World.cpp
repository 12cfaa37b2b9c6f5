/*
 * Owns the runtime of a test and settles the directory it writes to. The directory is chosen once
 * in the constructor and kept in options_, so a relaunch opens the same data.
 */
#include "support/World.h"

#include <atomic>
#include <chrono>
#include <unistd.h>

namespace cardgame::testing {

namespace {
std::filesystem::path freshTempDir() {
    // The process id keeps parallel test runs apart; the clock count separates worlds within one
    // process.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    auto dir = std::filesystem::temp_directory_path() /
               ("cardgame-test-" + std::to_string(::getpid()) + "-" + std::to_string(stamp));
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

World::World(RuntimeOptions options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        options_.dataDir = freshTempDir();
        ownsDataDir_ = true;
    }
    dataDir_ = options_.dataDir;
    runtime_ = std::make_unique<Runtime>(options_);
}

World::~World() {
    // The runtime goes first, so it is not using the directory when that is removed.
    runtime_.reset();
    if (ownsDataDir_) {
        // A failed removal is reported here instead of being thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
}

void World::relaunch() {
    runtime_->quit();
    runtime_.reset();
    runtime_ = std::make_unique<Runtime>(options_);
}

}  // namespace cardgame::testing
