#include "platform/device/SavedSettings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <functional>
#include <thread>

#include "SettingsFiles.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

SavedSettings& settingsOf(World& world) {
    return world->service<SavedSettings>();
}

TEST(SavedSettings, WritesReadBackAtOnceAndUnwrittenKeysReadZero) {
    World world;
    SavedSettings& s = settingsOf(world);
    EXPECT_EQ(s.getInt("Cash"), 0);
    EXPECT_FALSE(s.hasKey("Cash"));

    s.setInt("Cash", 150);
    EXPECT_EQ(s.getInt("Cash"), 150);
    EXPECT_TRUE(s.hasKey("Cash"));
    EXPECT_EQ(s.getInt("cash"), 0) << "keys are case-sensitive";

    s.setInt("Cash", s.getInt("Cash") - 200);  // plain integer arithmetic: no clamping
    EXPECT_EQ(s.getInt("Cash"), -50);

    s.deleteKey("Cash");
    EXPECT_EQ(s.getInt("Cash"), 0);
    EXPECT_FALSE(s.hasKey("Cash"));

    s.setInt("Day", 1);
    s.setInt("Level", 3);
    s.deleteAll();
    EXPECT_FALSE(s.hasKey("Day"));
    EXPECT_EQ(s.getInt("Level"), 0);
    EXPECT_TRUE(s.saving());
    EXPECT_TRUE(settingsLines(world->log()).empty());
}

TEST(SavedSettings, CommittedStateSurvivesARelaunch) {
    World world;
    {
        SavedSettings& s = settingsOf(world);
        s.setInt("Min", INT_MIN);
        s.setInt("Max", INT_MAX);
        s.setInt("Gone", 4);
        s.setInt("Back", 5);
        world.frames(1);
        s.deleteKey("Gone");
        s.setInt("Day", 9);
        // Deleted and set again to the same value before the commit: the value stays.
        s.deleteKey("Back");
        s.setInt("Back", 5);
        EXPECT_EQ(s.getInt("Back"), 5);
        world.frames(1);
    }
    world.relaunch();
    {
        SavedSettings& s = settingsOf(world);
        EXPECT_EQ(s.getInt("Min"), INT_MIN);
        EXPECT_EQ(s.getInt("Max"), INT_MAX);
        EXPECT_FALSE(s.hasKey("Gone"));
        EXPECT_EQ(s.getInt("Back"), 5);
        EXPECT_EQ(s.getInt("Day"), 9);
        // A wipe and the writes after it in the same frame land in that order.
        s.deleteAll();
        s.setInt("Day", 1);
        world.frames(1);
    }
    world.relaunch();
    SavedSettings& s = settingsOf(world);
    EXPECT_FALSE(s.hasKey("Min"));
    EXPECT_FALSE(s.hasKey("Max"));
    EXPECT_EQ(s.getInt("Day"), 1);
}

TEST(SavedSettings, KeysFullOfQuotesAndSqlAreJustKeys) {
    const std::vector<std::string> keys = {
        "'",
        "\"",
        "'; DROP TABLE settings; --",
        "Robert'); DELETE FROM settings WHERE ('1'='1",
        "?1",
        ":value",
        "%_*",
        "",
        "key with spaces\tand a tab\nand a line",
        "clé ключ 鍵",
    };
    World world;
    settingsOf(world).setInt("Cash", 77);
    for (size_t i = 0; i < keys.size(); ++i) settingsOf(world).setInt(keys[i], static_cast<int>(i) + 1);
    world.frames(1);
    world.relaunch();
    SavedSettings& s = settingsOf(world);
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(s.getInt(keys[i]), static_cast<int>(i) + 1) << keys[i];
    EXPECT_EQ(s.getInt("Cash"), 77);
    for (const auto& key : keys) s.deleteKey(key);
    world.frames(1);
    world.relaunch();
    for (const auto& key : keys) EXPECT_FALSE(settingsOf(world).hasKey(key)) << key;
    EXPECT_EQ(settingsOf(world).getInt("Cash"), 77);
}

// The end of a frame, a pause and a quit each put the writes on disk at once, where another
// connection sees them; until then they are only in memory.
TEST(SavedSettings, EndOfFramePauseAndQuitCommitAtOnce) {
    const std::vector<std::pair<const char*, std::function<void(World&)>>> triggers = {
        {"end of frame", [](World& w) { w.frames(1); }},
        {"pause", [](World& w) { w->setPaused(true); }},
        {"quit", [](World& w) { w->quit(); }},
    };
    for (const auto& [name, trigger] : triggers) {
        World world;
        SavedSettings& s = settingsOf(world);
        s.setInt("Energy", 10);
        RawDatabase other(s.file());
        EXPECT_EQ(other.value("Energy"), std::nullopt) << name;
        EXPECT_EQ(s.pendingChanges(), 1u) << name;
        trigger(world);
        EXPECT_EQ(other.value("Energy"), 10) << name;
        EXPECT_EQ(s.pendingChanges(), 0u) << name;
    }
}

// Another connection holding the write lock for a moment (a checkpoint, a tool) does not stop a pause
// or a quit from putting the writes on disk at once: they wait the lock out.
TEST(SavedSettings, PauseAndQuitWaitOutABriefLock) {
    const std::vector<std::pair<const char*, std::function<void(World&)>>> triggers = {
        {"pause", [](World& w) { w->setPaused(true); }},
        {"quit", [](World& w) { w->quit(); }},
    };
    for (const auto& [name, trigger] : triggers) {
        World world;
        SavedSettings& s = settingsOf(world);
        RawDatabase other(s.file());
        ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK) << name;
        s.setInt("Energy", 10);
        std::thread release([&other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            other.exec("COMMIT");
        });
        trigger(world);
        release.join();
        EXPECT_EQ(s.pendingChanges(), 0u) << name;
        EXPECT_EQ(other.value("Energy"), 10) << name;
    }
}

// The log stays small. Once commits pause (as they do between real frames) the worker copies it back
// into the database and starts it over; a scene load empties even what a burst that never paused left.
TEST(SavedSettings, TheLogStartsOverWhenWritesPauseAndAtSceneLoads) {
    World world;
    world->sceneList().add(0, "Empty", [](Runtime&) {});
    SavedSettings& s = settingsOf(world);
    const auto wal = std::filesystem::path(s.file().string() + "-wal");
    constexpr int kBursts = 4, kFramesPerBurst = 1100;  // a burst is long enough to ask for a checkpoint
    int frame = 0;
    const auto burst = [&] {
        for (int i = 0; i < kFramesPerBurst; ++i, ++frame) {
            s.setInt("Frame" + std::to_string(frame % 100), frame);
            world.frames(1);
        }
    };
    for (int round = 0; round < kBursts; ++round) {
        burst();
        // A write now and then, as a game makes between its frames.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            s.setInt("Probe", s.getInt("Probe") + 1);
            world.frames(1);
        } while (s.logPages() > 4 && std::chrono::steady_clock::now() < deadline);
        EXPECT_LE(s.logPages(), 4) << round;
    }
    // Every commit appends at least one 4 KiB page; the file holds one burst's worth, not all of them.
    EXPECT_LT(std::filesystem::file_size(wal), 2 * kFramesPerBurst * 4096u);

    burst();
    world->loadScene(0);
    world.frames(1);
    // Emptied, then started over with one page (see WalCheckpointer::startLogOver).
    EXPECT_LE(std::filesystem::file_size(wal), 32u + (24 + 4096));
    world.relaunch();
    EXPECT_EQ(settingsOf(world).getInt("Frame99"), frame - 1);
}

// A child writes a growing counter frame after frame and reports each frame it finished; killed
// without warning, every value it reported is in the file.
TEST(SavedSettings, AKilledProcessLosesNothingItCommitted) {
    World world;  // owns the data directory; its own settings are never opened
    const auto dataDir = world.dataDir();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        RuntimeOptions options;
        options.dataDir = dataDir;
        Runtime runtime(options);
        SavedSettings& s = runtime.service<SavedSettings>();
        for (int value = 1;; ++value) {
            s.setInt("Counter", value);
            s.setInt("Frame" + std::to_string(value), value);
            runtime.frame();
            if (::write(fds[1], &value, sizeof value) != sizeof value) ::_exit(1);
        }
    }
    ::close(fds[1]);
    int reported = 0;
    for (int value; reported < 1500 && ::read(fds[0], &value, sizeof value) == sizeof value;)
        reported = value;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    for (int value; ::read(fds[0], &value, sizeof value) == sizeof value;) reported = value;
    ::close(fds[0]);
    ASSERT_GE(reported, 1500);

    RuntimeOptions options;
    options.dataDir = dataDir;
    Runtime relaunched(options);
    SavedSettings& s = relaunched.service<SavedSettings>();
    const int counter = s.getInt("Counter");
    EXPECT_TRUE(counter == reported || counter == reported + 1) << counter << " after reporting " << reported;
    int missing = 0;
    for (int value = 1; value <= reported; ++value)
        missing += s.getInt("Frame" + std::to_string(value)) != value;
    EXPECT_EQ(missing, 0);
    EXPECT_TRUE(settingsLines(relaunched.log()).empty());
}

}  // namespace
}  // namespace cardgame::testing
