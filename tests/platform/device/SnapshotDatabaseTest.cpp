#include "platform/device/SnapshotDatabase.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "SettingsFiles.h"

namespace cardgame::testing {
namespace {

constexpr int kOwner = 0x54455354;

SnapshotDatabase::Identity identity(int version = 2) {
    return {kOwner, version, "Test memory"};
}

// The copies of the tested file moved aside beside it (without their logs and indexes).
std::vector<std::filesystem::path> asideOf(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (const std::string name = entry.path().filename().string();
            name.starts_with(file.filename().string() + ".broken-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            out.push_back(entry.path());
    return out;
}

class SnapshotDatabaseTest : public ::testing::Test {
  protected:
    World world;  // owns the temporary directory
    std::filesystem::path file = world.dataDir() / "memory.db";
};

TEST_F(SnapshotDatabaseTest, KeepsTheLastDocumentAcrossReopening) {
    {
        SnapshotDatabase db(file, identity());
        ASSERT_EQ(db.state(), SnapshotDatabase::State::Writable);
        EXPECT_FALSE(db.loaded());
        EXPECT_TRUE(db.write("first"));
        EXPECT_TRUE(db.write("second"));
    }
    SnapshotDatabase db(file, identity());
    EXPECT_EQ(db.state(), SnapshotDatabase::State::Writable);
    EXPECT_EQ(db.loaded(), "second");
    EXPECT_TRUE(db.problems().empty());
    EXPECT_EQ(firstRow(file, "PRAGMA user_version"), "2");
}

// What is found in place of the file: anything that is not this owner's file of a known version is
// moved aside as it was, with a message, and a new one is made.
TEST_F(SnapshotDatabaseTest, AFileItCannotUseIsMovedAsideAsItWasFound) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {{"garbage", [](const auto& f) { writeBytes(f, std::string(5000, 'x')); }},
                 {"another program's database",
                  [](const auto& f) {
                      RawDatabase other(f);
                      other.exec("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('hello')");
                  }},
                 {"this owner's, an older shape",
                  [](const auto& f) {
                      RawDatabase other(f);
                      other.exec("PRAGMA application_id=" + std::to_string(kOwner) +
                                 "; PRAGMA user_version=1; CREATE TABLE snapshot (body TEXT)");
                  }},
                 {"a damaged page", [](const auto& f) {
                      {
                          SnapshotDatabase db(f, identity());
                          db.write(std::string(20000, 'a'));
                      }
                      std::string bytes = fileBytes(f);
                      ASSERT_GT(bytes.size(), 8192u);
                      // The snapshot table's page (the second) gets a page type no page has.
                      for (size_t i = 4096; i < 4096 + 8; ++i) bytes[i] = '\x7f';
                      writeBytes(f, bytes);
                  }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        for (const auto& old : asideOf(file)) std::filesystem::remove(old);
        c.make(file);
        const std::string found = fileBytes(file);
        SnapshotDatabase db(file, identity());
        EXPECT_EQ(db.state(), SnapshotDatabase::State::Writable);
        EXPECT_FALSE(db.loaded());
        ASSERT_EQ(db.problems().size(), 1u);
        EXPECT_NE(db.problems()[0].find("moved it to"), std::string::npos) << db.problems()[0];
        const auto aside = asideOf(file);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(fileBytes(aside[0]), found);
        EXPECT_TRUE(db.write("new"));
    }
}

TEST_F(SnapshotDatabaseTest, ANewerVersionsFileIsLeftAloneAndNeverWritten) {
    {
        SnapshotDatabase newer(file, identity(3));
        newer.write("from a newer game");
    }
    const std::string found = fileBytes(file);
    {
        SnapshotDatabase db(file, identity(2));
        EXPECT_EQ(db.state(), SnapshotDatabase::State::Newer);
        EXPECT_FALSE(db.loaded());
        ASSERT_EQ(db.problems().size(), 1u);
        EXPECT_NE(db.problems()[0].find("newer version"), std::string::npos) << db.problems()[0];
        EXPECT_FALSE(db.write("older"));
    }
    EXPECT_EQ(fileBytes(file), found);
    EXPECT_TRUE(asideOf(file).empty());
    EXPECT_EQ(SnapshotDatabase(file, identity(3)).loaded(), "from a newer game");
}

TEST_F(SnapshotDatabaseTest, ADocumentTheCallerCannotReadIsSetAside) {
    {
        SnapshotDatabase db(file, identity());
        db.write("not what the caller wants");
    }
    SnapshotDatabase db(file, identity());
    db.setAside("unreadable");
    EXPECT_EQ(db.state(), SnapshotDatabase::State::Writable);
    EXPECT_FALSE(db.loaded());
    EXPECT_EQ(asideOf(file).size(), 1u);
    EXPECT_TRUE(db.write("fresh"));
}

// A child replaces the document over and over and reports each write it finished; killed without
// warning, the file opens cleanly and holds one whole document, the last one reported or the next.
TEST_F(SnapshotDatabaseTest, AKilledWriterLeavesTheLastWholeDocument) {
    const auto document = [](int n) {
        return std::to_string(n) + ":" + std::string(3000 + n % 997, 'a' + n % 26);
    };
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        SnapshotDatabase db(file, identity());
        for (int n = 1;; ++n) {
            // The checkpoint worker holds the file's lock now and then; a refused write is tried again,
            // as the game does at its next save.
            int tries = 0;
            while (!db.write(document(n))) {
                if (++tries > 2000) ::_exit(1);
                ::usleep(1000);
            }
            if (::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(1);
        }
    }
    ::close(fds[1]);
    int reported = 0;
    for (int n; reported < 800 && ::read(fds[0], &n, sizeof n) == sizeof n;) reported = n;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    for (int n; ::read(fds[0], &n, sizeof n) == sizeof n;) reported = n;
    ::close(fds[0]);
    ASSERT_GE(reported, 800);

    SnapshotDatabase db(file, identity());
    EXPECT_TRUE(db.problems().empty()) << db.problems()[0];
    ASSERT_TRUE(db.loaded());
    const int n = std::stoi(*db.loaded());
    EXPECT_TRUE(n == reported || n == reported + 1) << n << " after reporting " << reported;
    EXPECT_EQ(*db.loaded(), document(n));
}

}  // namespace
}  // namespace cardgame::testing
