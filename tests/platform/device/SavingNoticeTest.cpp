#include "platform/device/SavingNotice.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/device/SavedSettings.h"
#include "platform/device/ToastService.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

// A data folder that cannot be made (a file stands where a folder should be) is told once, however
// many frames check; a usable one is never told; nor is a run that has not touched its settings.
TEST(SavingNotice, TellsOnceWhenTheDataFolderCannotBeWritten) {
    World scratch;
    std::ofstream(scratch.dataDir() / "plain-file") << "x";
    const auto blocked = scratch.dataDir() / "plain-file" / "cardgame";

    RuntimeOptions options;
    options.dataDir = blocked;
    World world(options);
    SavingNotice notice(world.runtime());
    notice.check();
    EXPECT_TRUE(world->service<ToastService>().shown().empty()) << "nothing has read a setting yet";

    world->service<SavedSettings>().setInt("Day", 2);
    for (int i = 0; i < 3; ++i) {
        world.frames(1);
        notice.check();
    }
    const auto& shown = world->service<ToastService>().shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, SavingNotice::message(blocked.string()));
    EXPECT_NE(shown[0].text.find(blocked.string()), std::string::npos);
    EXPECT_EQ(shown[0].duration, SavingNotice::kToastSeconds);
    EXPECT_TRUE(notice.told());
    EXPECT_EQ(world->service<SavedSettings>().getInt("Day"), 2) << "play goes on in memory";

    World fine;
    SavingNotice quiet(fine.runtime());
    fine->service<SavedSettings>().setInt("Day", 2);
    fine.frames(1);
    quiet.check();
    EXPECT_TRUE(fine->service<ToastService>().shown().empty());
    EXPECT_FALSE(quiet.told());
}

}  // namespace
}  // namespace cardgame::testing
