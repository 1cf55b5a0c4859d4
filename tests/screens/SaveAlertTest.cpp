#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameDataManager.h"
#include "support/Harness.h"
#include "support/Popups.h"

namespace game {
namespace {

using namespace test;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

/// Calls of that method since the last look at any.
std::vector<std::string> CallsOf(Driver& game, std::string_view method) {
    std::vector<std::string> calls = game.Android()->TakeCalls();
    std::erase_if(calls, [method](const std::string& call) { return !call.starts_with(method); });
    return calls;
}

bool IsWarned() {
    return IsOnScreen("imgSaveFailing");
}

/// A player with gold on the menu, on Android, with a save on a disk that the test can fill.
class FullDisk : public testing::Test {
protected:
    void OpenMenu(std::string_view save = "nooffers") {
        game.Run(fmt::format("set isPassCourse 1; set isGuidTraining 1; {}; until btnTrain", save));
        game.Run(R"(reply OnMessageProducts '{"gold_pack_2": {"price": "3 kr"}}'; wait 1)");
        game.Android()->TakeCalls();
    }

    TempFolder folder;
    Driver game{{.save = folder.Path(), .android = true}};
};

TEST_F(FullDisk, AShopStartsNoPurchaseAndSaysWhy) {
    struct Shop {
        std::string open, buy;
    };
    // The gift packs open by themselves.
    const std::vector<Shop> shops = {{"until palRechargeGift", "itemGiftNoProp(Clone)/btnBuy"},
                                     {"tap btnGold; until palCoins", "btnBuy#1"},
                                     {"tap btndiam; until palDiamond", "btnBuy#2"}};
    OpenMenu("nooffers; set RechargeBitmap '\"0\"'; set GameLev 11");
    // Nothing has been saved since the disk filled up, so only the purchase itself can find out.
    game.SetDiskFull(true);
    game.ExpectError("Cannot save the game");
    for (const Shop& shop : shops) {
        game.Run(shop.open);
        game.Tap(shop.buy);
        game.Wait(0.2f);
        EXPECT_THAT(CallsOf(game, "onIAPEvent"), IsEmpty()) << shop.buy;
        EXPECT_TRUE(IsWarned()) << shop.buy;
        game.Run("reply OnMessageBilling 1; reply OnMessageDiamondBilling 1; wait 0.2");
        EXPECT_EQ(GameDataManager::gold, 1000) << shop.buy;
        EXPECT_EQ(GameDataManager::diamond, 0) << shop.buy;
        while (!Popups().empty()) game.Run("back; wait 0.6");
    }
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("Cannot save the game")));

    // Once the game is saved again, the warning goes and the shops sell.
    game.SetDiskFull(false);
    game.Wait(0.1f);
    EXPECT_FALSE(IsWarned());
    game.Run("tap btnGold; until palCoins; tap btnBuy#1; wait 0.1");
    EXPECT_THAT(CallsOf(game, "onIAPEvent"), ElementsAre(HasSubstr("gold_pack")));
}

TEST_F(FullDisk, TheWarningStaysOverAMatchThatPlaysOnAndGoesWhenASaveSucceeds) {
    OpenMenu();
    game.Run("play train 1; wait 1");
    game.SetDiskFull(true);
    game.ExpectError("Cannot save the game");
    game.Run("shoot; wait 0.5");
    EXPECT_TRUE(IsWarned());
    EXPECT_EQ(engine::Canvas::InOrder().back()->object().name, "cvsSaveAlert(Clone)");
    const int points = game.Run("shoot")["points"].AsInt();
    EXPECT_GT(points, 0);
    EXPECT_TRUE(IsWarned());

    game.SetDiskFull(false);
    game.Wait(0.1f);
    EXPECT_FALSE(IsWarned());
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("Cannot save the game")));
}

/// Whether the save found at start-up is rubbish, and whether the tutorial has been passed.
class DamagedSaveNotice : public testing::TestWithParam<std::tuple<bool, bool>> {};

TEST_P(DamagedSaveNotice, TellsOnTheFirstScreenWhereTheOldSaveIsKept) {
    const auto [isDamaged, isPassed] = GetParam();
    TempFolder save;
    if (isDamaged) save.Write("settings.db", "a letter to somebody, not a save");
    Driver game({.save = save.Path()});
    if (isPassed) game.Run("set isPassCourse 1; set isGuidTraining 1; nooffers");
    game.WaitFor([] { return engine::Scenes::Current() == "Loading"; }, "the loading screen");
    EXPECT_FALSE(IsOnScreen("imgSaveKept"));

    game.WaitFor([] { return engine::Scenes::Current() != "Loading"; }, "the first screen");
    game.Wait(0.1f);
    EXPECT_EQ(game.Run("state")["mode"].AsString(), isPassed ? "train" : "course");
    EXPECT_EQ(IsOnScreen("imgSaveKept"), isDamaged);
    if (!isDamaged) {
        EXPECT_THAT(game.Errors(), IsEmpty());
        return;
    }
    EXPECT_EQ(TextOf("txtKept"), "A new game has begun. The old save is kept as settings.db.damaged-1.");
    EXPECT_TRUE(std::filesystem::exists(save.Path() / "settings.db.damaged-1"));
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("cannot be read")));

    // It stays long enough to be read, lets play go on beneath it, and does not come back.
    game.Wait(10);
    EXPECT_TRUE(IsOnScreen("imgSaveKept"));
    if (!isPassed) game.Run("shoot");
    game.Wait(3);
    EXPECT_FALSE(IsOnScreen("imgSaveKept"));
    if (isPassed) game.Run("tap btnTrain; wait 1; back; wait 1");
    EXPECT_FALSE(IsOnScreen("imgSaveKept"));
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedSaveNotice, testing::Combine(testing::Bool(), testing::Bool()),
                         [](const auto& save) {
                             return std::string(std::get<0>(save.param) ? "Damaged" : "Sound") +
                                    (std::get<1>(save.param) ? "OnTheMenu" : "InTheTutorial");
                         });

}  // namespace
}  // namespace game
