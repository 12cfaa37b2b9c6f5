// What the saved settings do with a file they cannot use. Each problem is reported once and play goes
// on; nothing the player had saved is overwritten.

#include "platform/device/SettingsDatabase.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <regex>
#include <thread>

#include "SettingsFiles.h"
#include "platform/device/SavedSettings.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

namespace fs = std::filesystem;

fs::path settingsFile(const fs::path& dataDir) {
    return dataDir / "settings.db";
}

std::vector<fs::path> movedAside(const fs::path& dataDir) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dataDir))
        if (std::regex_match(entry.path().filename().string(),
                             std::regex(R"(settings\.db\.broken-\d{8}-\d{6}(-\d+)?)")))
            out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// A settings file as a previous launch left it, with one key.
void savedBefore(const fs::path& dataDir, const char* key, int value) {
    RuntimeOptions options;
    options.dataDir = dataDir;
    Runtime runtime(options);
    runtime.service<SavedSettings>().setInt(key, value);
}

TEST(SettingsDatabase, AnUnusableFileIsMovedAsideReportedAndTheGameStartsFresh) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> damages = {
        {"not a database",
         [](const fs::path& file) { writeBytes(file, std::string(8192, 'x') + "cash=100\n"); }},
        {"a damaged page that the settings table does not use",
         [](const fs::path& file) {
             savedBefore(file.parent_path(), "Cash", 100);
             long long page = 0;
             {
                 RawDatabase raw(file);
                 raw.exec("CREATE TABLE filler (n INTEGER); INSERT INTO filler VALUES (1), (2), (3)");
                 page = raw.scalar("SELECT rootpage FROM sqlite_schema WHERE name = 'filler'");
             }
             std::string bytes = fileBytes(file);
             ASSERT_GE(bytes.size(), static_cast<size_t>(page) * 4096);
             std::fill_n(bytes.begin() + (page - 1) * 4096, 4096, '\xA5');
             writeBytes(file, bytes);
         }},
        {"a settings table of another shape",
         [](const fs::path& file) {
             RawDatabase raw(file);
             raw.exec(
                 "CREATE TABLE settings (name TEXT, amount REAL); INSERT INTO settings VALUES ('Cash', 1.5)");
         }},
        {"a settings table that reads well but has no unique key",
         [](const fs::path& file) {
             RawDatabase raw(file);
             raw.exec(
                 "CREATE TABLE settings (key TEXT, value INTEGER); INSERT INTO settings VALUES ('Cash', "
                 "100)");
         }},
        {"another program's database",
         [](const fs::path& file) {
             RawDatabase raw(file);
             raw.exec(
                 "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('Cash', 100)");
         }},
    };
    World world;
    const fs::path file = settingsFile(world.dataDir());
    std::vector<std::string> spoiled;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        world.relaunch();  // closes the file the last round made
        fs::remove(file);
        damage(file);
        spoiled.push_back(fileBytes(file));

        world.relaunch();
        SavedSettings& s = world->service<SavedSettings>();
        EXPECT_EQ(s.getInt("Cash"), 0);
        EXPECT_TRUE(s.saving());
        const auto lines = settingsLines(world->log());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("is not a usable settings database"), std::string::npos) << lines[0];

        // Every file moved aside is still there, each under its own name, exactly as it was.
        const auto aside = movedAside(world.dataDir());
        ASSERT_EQ(aside.size(), spoiled.size());
        EXPECT_NE(lines[0].find(aside.back().string()), std::string::npos) << lines[0];
        std::vector<std::string> kept;
        for (const auto& path : aside) kept.push_back(fileBytes(path));
        std::sort(kept.begin(), kept.end());
        auto expected = spoiled;
        std::sort(expected.begin(), expected.end());
        EXPECT_TRUE(kept == expected) << "a file moved aside differs from what was there";

        // The fresh file works.
        s.setInt("Cash", 5);
        world.relaunch();
        EXPECT_EQ(world->service<SavedSettings>().getInt("Cash"), 5);
        EXPECT_TRUE(settingsLines(world->log()).empty());
    }
}

// Another process (a second copy of the game, a tool) holds the write lock for a while: play goes
// on, the changes wait in memory and are written once the lock is gone. A lock held for more than a
// moment (the worker's own hold is milliseconds) is reported once.
TEST(SettingsDatabase, LockedWhilePlayingKeepsTheChangesUntilTheFileIsFree) {
    World world;
    savedBefore(world.dataDir(), "Cash", 1);
    SavedSettings& s = world->service<SavedSettings>();
    RawDatabase other(s.file());
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);

    s.setInt("Cash", 2);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (settingsLines(world->log()).empty() && std::chrono::steady_clock::now() < deadline) {
        world.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    s.setInt("Day", 3);
    world->setPaused(true);
    world.frames(5);
    EXPECT_EQ(s.getInt("Cash"), 2);
    EXPECT_EQ(s.pendingChanges(), 2u);
    const auto lines = settingsLines(world->log());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("locked by another process"), std::string::npos) << lines[0];

    ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);
    world.frames(1);
    EXPECT_EQ(s.pendingChanges(), 0u);
    EXPECT_EQ(other.value("Cash"), 2);
    EXPECT_EQ(other.value("Day"), 3);
    EXPECT_EQ(settingsLines(world->log()).size(), 1u);
}

// Two holds shorter than the reporting delay, with a commit between them, are two short waits, not
// one long lock.
TEST(SettingsDatabase, TwoShortLocksAreNotReportedAsOneLongOne) {
    World world;
    SavedSettings& s = world->service<SavedSettings>();
    RawDatabase other(s.file());
    int cash = 0;
    for (int hold = 0; hold < 2; ++hold) {
        SCOPED_TRACE(hold);
        ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
        while (std::chrono::steady_clock::now() < until) {
            s.setInt("Cash", ++cash);
            world.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_EQ(s.pendingChanges(), 1u);
        ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);
        world.frames(1);
        EXPECT_EQ(s.pendingChanges(), 0u);
    }
    EXPECT_EQ(other.value("Cash"), cash);
    EXPECT_TRUE(settingsLines(world->log()).empty()) << settingsLines(world->log()).front();
}

// A process that holds the file so that it cannot even be read: the game cannot know what was saved,
// so it plays in memory and writes nothing over it.
TEST(SettingsDatabase, LockedAtStartPlaysInMemoryAndOverwritesNothing) {
    World world;
    savedBefore(world.dataDir(), "Cash", 40);
    {
        RawDatabase other(settingsFile(world.dataDir()));
        ASSERT_EQ(other.exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT"), SQLITE_OK);
        SavedSettings& s = world->service<SavedSettings>();
        EXPECT_FALSE(s.saving());
        EXPECT_EQ(s.getInt("Cash"), 0);
        s.setInt("Cash", 3);
        world.frames(3);
        world->quit();
        EXPECT_EQ(s.getInt("Cash"), 3);
        const auto lines = settingsLines(world->log());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("locked by another process"), std::string::npos) << lines[0];
    }
    world.relaunch();
    EXPECT_EQ(world->service<SavedSettings>().getInt("Cash"), 40);
}

// The data directory is read-only (another user's, a read-only disk). A child runs as an ordinary
// user, since the superuser may write anywhere.
TEST(SettingsDatabase, AReadOnlyDirectoryKeepsPlayGoingInMemoryWithOneMessage) {
    World world;
    savedBefore(world.dataDir(), "Cash", 12);
    fs::permissions(world.dataDir(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read |
                                         fs::perms::others_exec);
    const auto dataDir = world.dataDir();
    const std::string verdict = inChild([&](std::ostream& out) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            out << "cannot drop privileges";
            return;
        }
        RuntimeOptions options;
        options.dataDir = dataDir;
        Runtime runtime(options);
        SavedSettings& s = runtime.service<SavedSettings>();
        out << "loaded " << s.getInt("Cash");
        s.setInt("Cash", 13);
        runtime.runFrames(3);
        s.setInt("Day", 2);
        runtime.setPaused(true);
        runtime.quit();
        out << ", in memory " << s.getInt("Cash") << " " << s.getInt("Day") << ", saving " << s.saving();
        for (const auto& line : settingsLines(runtime.log())) out << "\n" << line;
    });
    fs::permissions(dataDir, fs::perms::owner_all, fs::perm_options::add);
    const auto firstLine = verdict.substr(0, verdict.find('\n'));
    EXPECT_EQ(firstLine, "loaded 12, in memory 13 2, saving 0") << verdict;
    EXPECT_EQ(std::count(verdict.begin(), verdict.end(), '\n'), 1) << verdict;
    EXPECT_NE(verdict.find("cannot write"), std::string::npos) << verdict;
    world.relaunch();
    EXPECT_EQ(world->service<SavedSettings>().getInt("Cash"), 12);
}

// The disk fills up while playing (here: the process may not grow files past a small size).
TEST(SettingsDatabase, AFullDiskIsReportedOnceAndPlayGoesOnInMemory) {
    World world;
    const auto dataDir = world.dataDir();
    const std::string verdict = inChild([&](std::ostream& out) {
        RuntimeOptions options;
        options.dataDir = dataDir;
        Runtime runtime(options);
        SavedSettings& s = runtime.service<SavedSettings>();
        s.setInt("Cash", 1);
        runtime.frame();
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        for (int i = 0; i < 100; ++i) s.setInt(std::string(2000, 'k') + std::to_string(i), i);
        runtime.runFrames(3);
        s.setInt("Cash", 2);
        runtime.runFrames(3);
        runtime.quit();
        out << "in memory " << s.getInt("Cash") << " " << s.getInt(std::string(2000, 'k') + "99")
            << ", saving " << s.saving();
        for (const auto& line : settingsLines(runtime.log())) out << "\n" << line;
    });
    EXPECT_EQ(verdict.substr(0, verdict.find('\n')), "in memory 2 99, saving 0") << verdict;
    EXPECT_EQ(std::count(verdict.begin(), verdict.end(), '\n'), 1) << verdict;
    EXPECT_NE(verdict.find("cannot write"), std::string::npos) << verdict;
    world.relaunch();
    EXPECT_EQ(world->service<SavedSettings>().getInt("Cash"), 1);
}

}  // namespace
}  // namespace cardgame::testing
