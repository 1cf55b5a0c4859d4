/*
 * Plays purchases of strength and props through the real screens by tapping buttons and waiting,
 * then checks both the amounts and the state of the interface. The waits are part of the tests,
 * because the shops ignore taps that follow each other too closely.
 */
#include "ShopFixture.h"
#include "foundation/SceneOperator.h"
#include "hud/GameUiBaseManager.h"
#include "screens/UIBaseManager.h"
#include "shooting/GameLevTargetManager.h"

namespace game {
namespace {

using test::Find;
using test::TextOf;
using testing::IsEmpty;

using StrengthShop = test::ShopFixture;

TEST_F(StrengthShop, ADoubleTapBuysOnceAndAShortPurseLeadsToDiamonds) {
    GameDataManager::ChangeDiamond(45);
    // The second tap follows without a wait. The balance ends at 25, one price of 20 below 45; a
    // second sale would have left 5.
    game.Run("tap btnStrength; until palStrength; tap StrengthItem(Clone)/btnBuy#1");
    game.Run("tap StrengthItem(Clone)/btnBuy#1; wait 1.8");
    EXPECT_EQ(TextOf("txtDiamond"), "25");
    EXPECT_EQ(TextOf("btnStrength/txtStrength"), "17");
    EXPECT_FALSE(test::TryFind("FallingStrength(Clone)"));

    game.Tap("StrengthItem(Clone)/btnBuy#2");
    EXPECT_EQ(GameDataManager::diamond, 25);
    EXPECT_TRUE(UIBaseManager::isTopBan);
}

TEST(PropStore, SellsOnceAndNeverLeavesTheMatchHeld) {
    test::Driver game;
    game.Run("set isPassCourse 1; set isGuidTraining 1; nooffers; set GameDiamond 4; until btnTrain");
    // Subtracting the present count leaves zero whatever the game started with, so tapping the
    // prop opens the store.
    GameDataManager::ChangeProp(GamePropType::nowind, -GameDataManager::GetPropCount(GamePropType::nowind));
    GameDataManager::curTrainLevel = 12;
    GameLevTargetManager::ResetTargetData();
    SceneOperator::GotoScene("loading");
    game.Run("until btnNoWind; wait 3; tap btnNoWind; until btnBuyOne");
    const Ref<GameUiBaseManager> hud = Find("TrainUiController(Clone)")->Get<GameUiBaseManager>();
    EXPECT_EQ(TextOf("btnBuyFive/btmPrice"), "15");

    // Five props cost 15 and only 4 diamonds are there, so the tap opens the diamond panel. After
    // closing it, just 0.85 seconds have passed since that first tap.
    game.Run("tap btnBuyFive; wait 0.3; tap palDiamond/btnClose; wait 0.55");
    ASSERT_TRUE(test::IsOnScreen("btnBuyOne"));
    game.Tap("btnBuyOne");
    EXPECT_EQ(GameDataManager::diamond, 4) << "it came too soon after the first tap";

    // After another second the tap counts, and one prop for 3 leaves 1 diamond.
    game.Run("wait 1; tap btnBuyOne; wait 0.5");
    EXPECT_EQ(GameDataManager::diamond, 1);
    EXPECT_EQ(GameDataManager::GetPropCount(GamePropType::nowind), 1);
    EXPECT_EQ(UIBaseManager::GetBorderCount(), 0);
    EXPECT_FALSE(hud->isGameUiClick);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
}  // namespace game
