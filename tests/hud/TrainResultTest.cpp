/*
 * Checks the result screen of a training level by opening it with a chosen outcome instead of
 * playing. Open writes the outcome into static data before it pushes the screen, which reads it
 * from there; Finish also waits for the buttons. ExpectStarted then confirms that a button led to
 * loading the right level. The last fixture swaps in another layout, under which the same buttons
 * neither spend strength nor hand out the chest.
 */
#include "TrainingFixture.h"
#include "economy/rewards/ChestDataManager.h"
#include "foundation/CDManager.h"
#include "screens/UIBaseManager.h"
#include "support/Harness.h"

namespace game {
namespace {

using test::IsOnScreen;
using test::TextOf;

class TrainResult : public TrainingFixture {
protected:
    /// Opens the screen as that level ends with so many stars.
    void Open(int level, int stars, bool isFirstPass = false) {
        ChooseLevel(level);
        GameLevTargetManager::result = stars > 0;
        GameLevTargetManager::starCount = stars;
        // Must follow ChooseLevel, which sets the highest unlocked level to this one: a first pass
        // of level 3 unlocks 4.
        if (isFirstPass) GameDataManager::SetUnlockTrainLev(level + 1);
        GameDataManager::SetNewTrainingFlag(isFirstPass);
        UIBaseManager::PushUiName("cvsMainMenu");
        UIBaseManager::PushAndGotoSenceCvs("cvsTrainFinish");
        game.Wait(0.1f);
    }
    // With the trial already offered, no offer comes up over the buttons after a failure. A test
    // that wants the offer calls Open.
    void Finish(int level, int stars, bool isFirstPass = false) {
        CDManager::RefreshPushEquipType();  // As if a trial had just been offered.
        Open(level, stars, isFirstPass);
        game.Until("btnMenu");
    }
    static void SetStrength(int count) { GameDataManager::ChangeStrenth(count - GameDataManager::strenth); }
    /// The level is being loaded, and no result screen waits behind it.
    void ExpectStarted(int level) {
        game.Frame();
        EXPECT_EQ(ToLower(Scenes::Current()), "loading");
        EXPECT_EQ(GameDataManager::curTrainLevel, level);
        EXPECT_EQ(UIBaseManager::GetTopUiName(), "cvsMainMenu");
    }
};

TEST_F(TrainResult, TheCupFollowsTheStars) {
    for (const auto& [stars, metal] : {std::pair{1, "tong"}, {2, "yin"}, {3, "jin"}}) {
        Finish(1, stars);
        const Ref<Object> flag = test::Find("imgAwardFlag");
        // One star gives fame_7d, three give fame_9d.
        EXPECT_THAT(flag->Get<Image>()->ShownSprite().Path(),
                    testing::HasSubstr(fmt::format("fame_{}d", stars + 6)));
        EXPECT_TRUE(test::TryFind(fmt::format("tx_gkjs_jbshanguang_{}", metal)));
    }
}

TEST_F(TrainResult, OnlyAFirstPassOpensTheChest) {
    game.Run("videos off");
    const int chestGold =
        ChestDataManager::GetChest(GameDataManager::GetTrainLevData(3)->chestid).award.front();
    // Read before the screen opens, since opening it pays the chest. The flag is cleared along
    // with that, so the second visit, though with more stars, pays nothing.
    const int gold = GameDataManager::gold;
    Finish(3, 2, true);
    EXPECT_EQ(TextOf("imgChest/imgAward1"), ToText(chestGold));
    EXPECT_EQ(TextOf("btnGold"), ToText(gold + chestGold));
    EXPECT_FALSE(GameDataManager::isNewTraining);

    Finish(3, 3);
    EXPECT_FALSE(IsOnScreen("imgChest"));
    EXPECT_EQ(GameDataManager::gold, gold + chestGold);
}

TEST_F(TrainResult, AVideoDoublesTheChest) {
    Finish(3, 2, true);
    // Read after the chest has been paid, so the difference is the video's share alone, equal to
    // the amount shown.
    const int gold = GameDataManager::gold;
    game.Run("tap palAdvForDouble/btnViewAdv; reply OnMessageVideoReward 1; wait 2");
    EXPECT_EQ(ToText(GameDataManager::gold - gold), TextOf("imgChest/imgAward1"));
}

TEST_F(TrainResult, NextSpendsStrengthAndTheLastLevelHasNone) {
    Finish(GameDataManager::totalTrainLevel, 3);
    EXPECT_FALSE(IsOnScreen("btnNext"));

    // Two, so that the one spent shows as 1 left.
    SetStrength(2);
    Finish(1, 3, true);
    game.Tap("btnNext");
    ExpectStarted(2);
    EXPECT_EQ(GameDataManager::strenth, 1);
}

TEST_F(TrainResult, NextWithoutStrengthOpensTheShop) {
    SetStrength(0);
    Finish(1, 3, true);
    game.Run("tap btnNext; until palStrength 2");
    EXPECT_EQ(GameDataManager::curTrainLevel, 1);
}

TEST_F(TrainResult, SteppingBackFromAnotherModeRestoresTraining) {
    Finish(1, 0);
    // Set by hand, as if the other screen had changed the mode; coming back must restore it before
    // retry loads a level.
    GameDataManager::gameMode = GameMode::mission;
    game.Run("canvas cvsMissionSelect; wait 1; back; wait 0.1; tap btnRetry");
    ExpectStarted(1);
    EXPECT_EQ(GameDataManager::gameMode, GameMode::train);
}

TEST_F(TrainResult, RetrySpendsStrength) {
    SetStrength(1);
    Finish(1, 0);
    EXPECT_EQ(TextOf("imgPass2/txtScore"), "20");
    game.Tap("btnRetry");
    ExpectStarted(1);
    EXPECT_EQ(GameDataManager::strenth, 0);
}

TEST_F(TrainResult, AVideoBuysARetryWithoutStrength) {
    SetStrength(0);
    Finish(1, 0);
    // A failed video leaves the offer open, so the same button can be tapped again. The rewarded
    // one starts the level and leaves strength at 0.
    game.Run("tap btnRetry; until btnViewVedio; tap btnViewVedio; reply OnMessageVideoReward 0");
    game.Run("until imgFlagProm(Clone) 1; wait 3; tap btnViewVedio; reply OnMessageVideoReward 1");
    ExpectStarted(1);
    EXPECT_EQ(GameDataManager::strenth, 0);
}

TEST_F(TrainResult, SomePassesIntroduceSomething) {
    // The fixture marks the game as liked, which would keep the rating panel away.
    GameDataManager::isLike = false;
    for (const auto& [level, guide] :
         {std::pair{4, "palClassicGuid"}, {5, "palRate"}, {11, "palChallengeGuid"}}) {
        Finish(level, 1);
        EXPECT_TRUE(IsOnScreen(fmt::format("{}(Clone)", guide))) << guide;
    }
    // The back key must not dismiss this guide.
    game.Run("back; wait 1");
    EXPECT_TRUE(IsOnScreen("palChallengeGuid(Clone)"));
}

TEST_F(TrainResult, AFailureOffersATrial) {
    // Open, not Finish, which would mark the trial as offered. Back closes the offer, and the menu
    // button beneath then works.
    Open(1, 0);
    game.Run("until palPushTryEquip 2; back; wait 1; tap btnMenu; until btnTrain 2");
}

TEST_F(TrainResult, LeftEarlyItComesBackWithItsButtons) {
    Open(1, 0);
    // The screen is left before its buttons have come; on return they must still appear.
    game.Run("canvas cvsMainMenu; canvas cvsTrainFinish; until btnRetry 1");
}

class PlainTrainResult : public TrainResult {
    void SetUp() override {
        // Written before the base runs the game, so that the replaced layout is in place when the
        // screen is built.
        test::WriteResource("menus/cvsTrainFinish.xml", R"(<include src="menus/cvsTrainFinishStepwise"/>)");
        TrainResult::SetUp();
    }
};

TEST_F(PlainTrainResult, SpendsAndGivesNothing) {
    GameDataManager::FinishClassicGuid();
    Finish(3, 2, true);
    EXPECT_TRUE(IsOnScreen("SuccessElem/imgBtmResult"));
    // With no strength counter beside them, the menu and next buttons stand in the middle together.
    const float left = test::Find("btnMenu")->ScreenRect().min.x;
    // Equal margins make the left edge and the right edge add up to the screen's width: at 1000
    // wide, 300 and 700.
    EXPECT_NEAR(left + test::Find("btnNext")->ScreenRect().max.x, Screen::Size().x, 2);
    game.Tap("btnNext");
    EXPECT_EQ(GameDataManager::curTrainLevel, 4);
    EXPECT_TRUE(GameDataManager::isNewTraining) << "the map hands the chest out";

    SetStrength(0);
    Finish(1, 0);
    EXPECT_TRUE(test::WhyNotTappable(*test::Find("btnRetry")));

    SetStrength(1);
    // Strength is needed for the retry but not spent: with 0 the button is dead, with 1 it starts
    // the level and 1 remains.
    Finish(1, 0);
    game.Tap("btnRetry");
    ExpectStarted(1);
    EXPECT_EQ(GameDataManager::strenth, 1);
}

}  // namespace
}  // namespace game
