// A player whose save cannot be written for a while: a full disk, a read-only folder.

#include <gmock/gmock.h>

#include <functional>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/storage/Settings.h"
#include "foundation/GameDataManager.h"
#include "support/Harness.h"

namespace test {
namespace {

namespace Settings = engine::Settings;
using game::GameDataManager;

/// A player past the tutorial, with gold, who quit the game normally.
void LeaveASave(const std::filesystem::path& folder) {
    Settings::Open(folder);
    Settings::SetInt("isPassCourse", 1);
    Settings::SetInt("isGuidTraining", 1);
    Settings::SetInt("GameGold", 5000);
    Settings::Close();
}

/// Buys the gold shop's second pack, which the game pays at once when the bridge is off; the gold it gave.
/// `meanwhile` runs between the touch and the release that buys, after the touch's frame was saved.
int BuyGold(Driver& game, const std::function<void()>& meanwhile = {}) {
    const int before = GameDataManager::gold;
    game.Down(Find("btnBuy#1")->ScreenRect().Center());
    if (meanwhile) meanwhile();
    game.Up();
    game.Wait(0.1f);
    return GameDataManager::gold - before;
}

TEST(SaveThatCannotBeWritten, AGoodSaveInAReadOnlyFolderIsPlayedFromAndSavedOnceItCanBe) {
    const TempFolder save;
    LeaveASave(save.Path());
    int gold = 0;
    {
        WriteProtection protection({save.Path()});
        Driver game({.save = save.Path()});
        game.ExpectError("Cannot open the saved game");
        game.Run("nooffers; until btnTrain 10; tap btnGold; until palCoins");
        EXPECT_EQ(GameDataManager::gold, 5000);
        EXPECT_TRUE(IsOnScreen("imgSaveFailing"));
        EXPECT_EQ(BuyGold(game), 0);

        EXPECT_GT(BuyGold(game, [&] { protection.Lift(); }), 0);
        game.Wait(1.1f);
        EXPECT_FALSE(IsOnScreen("imgSaveFailing"));
        EXPECT_TRUE(Settings::Save());
        gold = GameDataManager::gold;
        EXPECT_THAT(game.Errors(), testing::ElementsAre(testing::HasSubstr("Cannot open the saved game")));
    }
    ASSERT_TRUE(Settings::Open(save.Path()));
    EXPECT_EQ(Settings::GetInt("GameGold"), gold);
    EXPECT_EQ(Settings::GetInt("isPassCourse"), 1);
    Settings::Close();
}

/// However the save came to be unwritten, the first purchase once there is room goes through.
struct Unsaved {
    std::string name;
    bool isFullFromStart;
    /// On the menu, with the disk full.
    std::string whileFull;
    std::string error;
};

void PrintTo(const Unsaved& unsaved, std::ostream* out) {
    *out << unsaved.name;
}

class FirstPurchaseOnceThereIsRoom : public testing::TestWithParam<Unsaved> {};

TEST_P(FirstPurchaseOnceThereIsRoom, GoesThrough) {
    const Unsaved& unsaved = GetParam();
    const TempFolder save;
    Driver game({.save = save.Path(), .diskFull = unsaved.isFullFromStart});
    game.ExpectError(unsaved.error);
    game.Run("set isPassCourse 1; set isGuidTraining 1; nooffers; until btnTrain");
    game.Run(unsaved.whileFull);
    game.Run("tap btnGold; until palCoins");
    EXPECT_EQ(BuyGold(game), 0);

    // Room is made after the touch's frame failed to save, and the release buys.
    EXPECT_GT(BuyGold(game, [&] { game.SetDiskFull(false); }), 0);
    game.Wait(0.1f);
    EXPECT_FALSE(IsOnScreen("imgSaveFailing"));
    EXPECT_EQ(game.Errors().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Starts, FirstPurchaseOnceThereIsRoom,
                         testing::Values(Unsaved{"FirstStartOnAFullDisk", true, "wait 0.3", "Cannot open"},
                                         Unsaved{"AfterAFailedSave", false,
                                                 "disk full; set GameGold 2000; wait 0.3",
                                                 "Cannot save the game"}),
                         [](const auto& unsaved) { return unsaved.param.name; });

}  // namespace
}  // namespace test
