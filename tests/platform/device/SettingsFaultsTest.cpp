// Saved settings under faults: whatever the game finds in its data directory, or meets while it quits,
// nothing the player saved is dropped, misread or overwritten, and the player is told what happened.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "SettingsFiles.h"

namespace cardgame::testing {
namespace {

namespace fs = std::filesystem;

// Replaces the one place `from` occurs in the file by `to`, of the same length.
void replaceOnce(const fs::path& file, const std::string& from, const std::string& to) {
    std::string bytes = fileBytes(file);
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    ASSERT_EQ(bytes.find(from, at + 1), std::string::npos) << from << " occurs more than once";
    bytes.replace(at, from.size(), to);
    writeBytes(file, bytes);
}

// ---- a file that is not a usable settings database ----

class UnusableFile;

struct Unusable {
    const char* name;
    std::function<void(UnusableFile&)> make;  // leaves the file in the data directory
    const char* why;                          // the reason the message gives
};

void PrintTo(const Unusable& u, std::ostream* os) {
    *os << u.name;
}

class UnusableFile : public SettingsFileTest, public ::testing::WithParamInterface<Unusable> {
  public:
    using SettingsFileTest::dataDir;
    using SettingsFileTest::file;
    using SettingsFileTest::savedBefore;
};

// A settings file as a clean quit leaves it, with one byte of its header changed.
void headerByte(UnusableFile& t, size_t offset, char value) {
    t.savedBefore({{"Cash", 100}});
    std::string bytes = fileBytes(t.file());
    bytes[offset] = value;
    writeBytes(t.file(), bytes);
}

const Unusable kUnusable[] = {
    {"AFifo", [](UnusableFile& t) { ASSERT_EQ(::mkfifo(t.file().c_str(), 0600), 0); },
     "it is a FIFO, not a regular file"},
    {"ADirectory", [](UnusableFile& t) { fs::create_directory(t.file()); },
     "it is a directory, not a regular file"},
    {"AFifoForItsLog",
     [](UnusableFile& t) {
         t.savedBefore({{"Cash", 100}});
         ASSERT_EQ(::mkfifo(t.file("-wal").c_str(), 0600), 0);
     },
     "its -wal file is a FIFO, not a regular file"},
    {"UnsupportedFileFormat", [](UnusableFile& t) { headerByte(t, 47, 5); },  // schema format 5
     "it cannot be read: unsupported file format"},
    {"NewerWriteVersion", [](UnusableFile& t) { headerByte(t, 18, 3); },
     "it is in a newer file format (write version 3), which this game cannot write"},
    {"NewerReadVersion", [](UnusableFile& t) { headerByte(t, 19, 3); },
     "it is in a newer file format (read version 3), which this game cannot read"},
    {"RowsOutOfKeyOrder",
     [](UnusableFile& t) {
         t.savedBefore({{"Cash", 100}, {"Day", 3}});
         // "Zash" now comes first: the table still reads, but a look-up of a key can miss it.
         replaceOnce(t.file(), "Cash", "Zash");
         ASSERT_EQ(firstRow(t.file(), "PRAGMA quick_check"), "ok") << "the quick check passes this file";
     },
     "integrity check: row not in PRIMARY KEY order"},
    {"DamagedWithItsLogBeside",
     [](UnusableFile& t) {
         // A crash leaves the last commit in the log, and a page of the file itself is damaged.
         t.savedBefore({{"Cash", 100}});
         const fs::path scratch = t.dataDir() / "scratch" / "settings.db";
         fs::create_directories(scratch.parent_path());
         fs::copy_file(t.file(), scratch);
         long long page = 0;
         {
             RawDatabase raw(scratch);
             raw.exec("CREATE TABLE filler (n INTEGER); INSERT INTO filler VALUES (1), (2), (3)");
             page = raw.scalar("SELECT rootpage FROM sqlite_schema WHERE name = 'filler'");
             raw.exec("PRAGMA wal_checkpoint(TRUNCATE); PRAGMA wal_autocheckpoint = 0");
             raw.exec("UPDATE settings SET value = 200 WHERE key = 'Cash'");
             fs::copy_file(scratch, t.file(), fs::copy_options::overwrite_existing);
             fs::copy_file(fs::path(scratch.string() + "-wal"), t.file("-wal"));
         }
         fs::remove_all(scratch.parent_path());
         std::string bytes = fileBytes(t.file());
         ASSERT_GE(bytes.size(), static_cast<size_t>(page) * 4096);
         std::fill_n(bytes.begin() + (page - 1) * 4096, 4096, '\xA5');
         writeBytes(t.file(), bytes);
         ASSERT_GT(fs::file_size(t.file("-wal")), 0u);
     },
     "database disk image is malformed"},
};

// Moved aside as it was found (the file and its log, byte for byte), the message says why, and play
// starts from fresh settings that are saved as usual.
TEST_P(UnusableFile, IsMovedAsideAsFoundAndPlayStartsFresh) {
    GetParam().make(*this);
    if (HasFatalFailure()) return;
    auto found = asFound();
    ASSERT_FALSE(found.empty());

    SavedSettings& s = launch();
    EXPECT_TRUE(s.saving());
    EXPECT_FALSE(s.hasKey("Cash"));
    EXPECT_FALSE(s.hasKey("Day"));
    const auto aside = movedAside();
    ASSERT_EQ(aside.size(), 1u);
    auto kept = asFound(aside[0].filename().string());
    // The log's shared-memory index is SQLite's cache of the log, rebuilt by whoever reads it next.
    found.erase("-shm");
    kept.erase("-shm");
    for (const auto& [suffix, bytes] : kept)
        EXPECT_TRUE(found.count(suffix) && found[suffix] == bytes) << "settings.db" << suffix << " differs";
    for (const auto& [suffix, bytes] : found)
        EXPECT_TRUE(kept.count(suffix)) << "settings.db" << suffix << " was not moved";
    const auto said = lines();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].starts_with("Saved settings: " + file().string() +
                                    " is not a usable settings database (" + GetParam().why))
        << said[0];
    EXPECT_TRUE(
        said[0].ends_with("; moved it to " + aside[0].string() + " and starting with fresh settings."))
        << said[0];

    s.setInt("Cash", 5);
    EXPECT_EQ(launch().getInt("Cash"), 5);
    EXPECT_TRUE(lines().empty());
}

INSTANTIATE_TEST_SUITE_P(SettingsFaults, UnusableFile, ::testing::ValuesIn(kUnusable),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- another process holds the file to the end of a run ----

class LockedToTheEnd : public SettingsFileTest {
  protected:
    fs::path pendingFile() const { return dataDir() / "settings.pending.db"; }

    // One run, as a script that sets keys and ends, while `other` holds the write lock from before it
    // starts to after it ends. Returns what the run said.
    std::vector<std::string> runLocked(RawDatabase& other, const std::function<void(SavedSettings&)>& play) {
        EXPECT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
        RuntimeOptions options;
        options.dataDir = dataDir();
        Runtime run(options);
        play(run.service<SavedSettings>());
        run.runFrames(2);
        run.quit();
        // The end of a run writes too (a component's deactivation): that is kept as well.
        run.service<SavedSettings>().setInt("Start", 0);
        return settingsLines(run.log());
    }
};

TEST_F(LockedToTheEnd, TheChangesAreKeptBesideTheFileAndTheNextLaunchWritesThem) {
    savedBefore({{"Cash", 1}, {"Day", 2}, {"Gone", 9}, {"Other", 4}});
    RawDatabase other(file());
    const auto said = runLocked(other, [](SavedSettings& s) {
        s.setInt("Cash", 2);
        s.setInt("Day", 3);
        s.deleteKey("Gone");
        s.setInt("Energy", 10);
        s.setInt("Other", 5);
    });
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(),
              "Saved settings: " + file().string() +
                  " is still locked by another process after waiting 3 s; the 5 changes it could "
                  "not write are kept in " +
                  pendingFile().string() + " and written at the next launch.");
    EXPECT_EQ(other.value("Cash"), 1);
    ASSERT_TRUE(fs::exists(pendingFile()));
    // The program that held the lock wrote one of the keys too, after the run had changed it.
    ASSERT_EQ(other.exec("UPDATE settings SET value = 7 WHERE key = 'Other'; COMMIT"), SQLITE_OK);

    SavedSettings& s = launch();
    EXPECT_EQ(lines(),
              std::vector<std::string>{"Saved settings: writing the 6 changes an earlier run kept in " +
                                       pendingFile().string() +
                                       " (another program has written 1 of their keys since; its "
                                       "newer value stays)."});
    EXPECT_FALSE(fs::exists(pendingFile()));
    const std::pair<const char*, std::optional<long long>> expected[] = {
        {"Cash", 2}, {"Day", 3}, {"Gone", std::nullopt}, {"Energy", 10}, {"Other", 7}, {"Start", 0},
    };
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(s.hasKey(key) ? std::optional<long long>(s.getInt(key)) : std::nullopt, value) << key;
        EXPECT_EQ(other.value(key), value) << key << " in the file";
    }
    launch();
    EXPECT_TRUE(lines().empty());
}

// The game waits a while at quit: a lock let go in that time costs nothing.
TEST_F(LockedToTheEnd, ALockLetGoWhileTheQuitWaitsIsWaitedFor) {
    savedBefore({{"Cash", 1}});
    RawDatabase other(file());
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    {
        RuntimeOptions options;
        options.dataDir = dataDir();
        Runtime run(options);
        run.service<SavedSettings>().setInt("Cash", 2);
        run.frame();
        std::thread letGo([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            other.exec("COMMIT");
        });
        run.quit();
        letGo.join();
        EXPECT_EQ(other.value("Cash"), 2);
        EXPECT_TRUE(settingsLines(run.log()).empty());
    }
    EXPECT_FALSE(fs::exists(pendingFile()));
}

// The changes wait in their file for as long as no launch can write them.
TEST_F(LockedToTheEnd, KeptChangesWaitWhileTheFileIsLockedAtTheNextLaunch) {
    savedBefore({{"Cash", 1}});
    {
        RawDatabase other(file());
        runLocked(other, [](SavedSettings& s) { s.setInt("Cash", 2); });
        other.exec("COMMIT");
    }
    const std::string kept = fileBytes(pendingFile());
    {
        RawDatabase other(file());
        ASSERT_EQ(other.exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT"), SQLITE_OK);
        launch();
        ASSERT_EQ(lines().size(), 2u);
        EXPECT_EQ(lines()[1], "Saved settings: " + pendingFile().string() +
                                  " holds changes an earlier run could not write; they stay there for a "
                                  "launch that can write " +
                                  file().string() + ".");
        world.relaunch();  // ends the run while the file is still held
    }
    EXPECT_EQ(fileBytes(pendingFile()), kept);
    EXPECT_EQ(launch().getInt("Cash"), 2);
    EXPECT_FALSE(fs::exists(pendingFile()));
}

// A file at that name that is not one the game wrote is moved aside, and the settings load as usual.
TEST_F(LockedToTheEnd, AnUnusableFileOfKeptChangesIsMovedAside) {
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"file is not a database", [](const fs::path& f) { writeBytes(f, std::string(4096, 'x')); }},
        {"it is a FIFO, not a regular file",
         [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
    };
    savedBefore({{"Cash", 1}});
    for (const auto& [why, make] : cases) {
        SCOPED_TRACE(why);
        world.relaunch();
        make(pendingFile());
        SavedSettings& s = launch();
        EXPECT_EQ(s.getInt("Cash"), 1);
        const auto aside = movedAside("settings.pending.db");
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(lines(),
                  std::vector<std::string>{"Saved settings: " + pendingFile().string() +
                                           " should hold changes an earlier run could not write, but "
                                           "it cannot be used (" +
                                           why + "); moved it to " + aside.back().string() + "."});
        EXPECT_FALSE(fs::exists(fs::symlink_status(pendingFile())));
    }
}

}  // namespace
}  // namespace cardgame::testing
