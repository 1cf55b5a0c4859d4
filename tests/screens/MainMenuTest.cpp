/*
 * Tests the main menu by touch: its guide, settings, strength countdown, prize draw, video reward
 * and prompts. The fixture brings a new player to the menu and hides the training guide, which
 * would otherwise block the buttons. Tests then change the static game data, and where the menu
 * has to take this in on opening, ShowAgain pushes it anew. Any error collected by the driver
 * fails the test at the end.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/storage/Settings.h"
#include "foundation/CDManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

using test::IsOnScreen;
using test::TextOf;
using testing::IsEmpty;

/// A new player on the main menu, with its guide out of the way and none of the offers that follow it.
class MainMenu : public testing::Test {
protected:
    explicit MainMenu(test::DriverOptions options = {}) : game(std::move(options)) {}

    void SetUp() override {
        game.Run("set isPassCourse 1; until btmTrainingGuid; wait 0.6");
        test::Find("btmTrainingGuid")->Hide();
    }
    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    // Showing the menu can bring the guide back, so it is hidden again before the wait that lets
    // the menu settle.
    void ShowAgain() {
        UIBaseManager::PushAndGotoCvs("cvsMainMenu");
        test::Find("btmTrainingGuid")->Hide();
        game.Wait(0.6f);
    }

    test::Driver game;
};

class MainMenuOnAndroid : public MainMenu {
protected:
    MainMenuOnAndroid() : MainMenu({.android = true}) {}
};

TEST_F(MainMenu, TheGuideLeadsIntoTrainingOnce) {
    test::Find("cvsMainMenu")->Find("btmTrainingGuid")->Show();
    // WhyNotTappable gives a reason when a tap would not get through: while the guide is up, the
    // other modes are blocked.
    EXPECT_TRUE(test::WhyNotTappable(*test::Find("btnClassic")));
    game.Tap("btmTrainingGuid/modes/btnTrain");
    EXPECT_EQ(UIBaseManager::GetTopUiName(), "cvsTrainSelect");
    UIBaseManager::BackAndHideCvs();
    EXPECT_FALSE(IsOnScreen("btmTrainingGuid"));
}

TEST_F(MainMenu, TheSwitchesToggleAndTheBackKeyClosesTheSettings) {
    game.Run("tap btnSetting; until btnMusicInSet; tap btnMusicInSet; back; wait 0.6");
    EXPECT_FALSE(MusicManager::isMusicEnable);
    EXPECT_FALSE(IsOnScreen("palSetting"));
    EXPECT_FALSE(IsOnScreen("palMask"));

    ShowAgain();
    game.Run("tap btnSetting; until btnMusicInSet");
    // The first sprite is the look of a switch that is off and the second of one that is on, so
    // the music must have stayed off since the menu was last shown.
    EXPECT_EQ(test::Find("btnMusicInSet")->Get<Image>()->ShownSprite(), UiSprite("public/shezhi_1"));
    EXPECT_EQ(test::Find("btnSoundInSet")->Get<Image>()->ShownSprite(), UiSprite("public/shezhi_2"));
    game.Tap("btnSoundInSet");
    // The default is 1, so a setting that was not stored would read as on and fail here.
    EXPECT_EQ(Settings::GetInt("isSoundEnable", 1), 0);
    EXPECT_EQ(Settings::GetInt("isMusicEnable", 1), 0);
    game.Run("tap palSetting/btnClose; wait 0.6");
    // A closed panel must also leave the stack of borders, not just the screen.
    EXPECT_EQ(UIBaseManager::GetBorderCount(), 0);
}

TEST_F(MainMenu, DuelsCloseWhileOffline) {
    EXPECT_EQ(TextOf("btnOlympics/txtTagline"),
              fmt::format("A {}-second score race", static_cast<int>(GameConfig::rushTotalTime)));
    // The menu needs some time to notice the change of network, in both directions.
    game.Run("network off; wait 5");
    EXPECT_EQ(TextOf("btnClassic/txtType"), "????");
    EXPECT_TRUE(test::WhyNotTappable(*test::Find("btnOlympics")));
    game.Run("network on; wait 5; tap btnOlympics");
    EXPECT_EQ(GameDataManager::gameMode, GameMode::rush);
}

TEST_F(MainMenu, StrengthCountsDownAndRefills) {
    EXPECT_FALSE(IsOnScreen("txtCutDown"));
    CDManager::CastOneStrenth();
    ShowAgain();
    EXPECT_EQ(TextOf("txtStrength"), "4");
    // Spending one of the 5 strength starts a wait of 30 minutes. The pattern leaves up to ten
    // seconds for what has passed since.
    EXPECT_THAT(TextOf("txtCutDown"), testing::MatchesRegex("29:5.|30:00"));
    // Moves the clock beyond the end of the wait, which must give the point back and take the
    // countdown away.
    game.Run("clock '2026-01-05 10:31:00'; wait 2");
    EXPECT_EQ(TextOf("txtStrength"), "5");
    EXPECT_FALSE(IsOnScreen("txtCutDown"));
}

TEST_F(MainMenu, BoughtStrengthEndsTheCountdown) {
    CDManager::CastOneStrenth();
    ShowAgain();
    // Bought strength fills the gap at once, so there is nothing left to wait for although the
    // clock has hardly moved.
    GameDataManager::ChangeStrenth(5);
    game.Wait(0.6f);
    EXPECT_FALSE(IsOnScreen("txtCutDown"));
}

TEST_F(MainMenu, ADrawThatIsNotFreeAsksBeforeItCharges) {
    // Starts the wait for the next free draw, so the draw below has to be paid for.
    CDManager::SetPrizeCD();
    GameDataManager::ChangeDiamond(7);
    // Closing the prompt must cost nothing. Its confirm button then takes the price and starts
    // loading the game.
    game.Run("tap btnPrize; until btnSure; tap palPlayPrizeProm/btnClose; wait 1.6");
    EXPECT_EQ(GameDataManager::diamond, 7);
    game.Run("tap btnPrize; until btnSure; tap btnSure");
    EXPECT_EQ(GameDataManager::diamond, 7 - GameConfig::payForGiftGameOnce);
    EXPECT_EQ(Scenes::Current(), "Loading");
}

TEST_F(MainMenu, TheWaitForTheNextFreeDrawGoesWithItsPlate) {
    CDManager::SetPrizeCD();
    // Free draws are still left for the day here, so the plate shows the time until the next one.
    game.Wait(0.6f);
    EXPECT_TRUE(IsOnScreen("pay/txtFreeTime"));
    EXPECT_TRUE(IsOnScreen("pay/btmFreeIn"));

    while (CDManager::GetFreeCount() > 0) CDManager::SetPrizeCD();
    // The loop has used up the remaining free draws: the plate must show a price, with no waiting
    // time or label left behind.
    game.Wait(0.6f);
    EXPECT_TRUE(IsOnScreen("pay/txtPrice"));
    EXPECT_FALSE(IsOnScreen("pay/txtFreeTime"));
    EXPECT_FALSE(IsOnScreen("pay/btmFreeIn"));
}

TEST_F(MainMenuOnAndroid, NothingIsDrawnOverThePromptOfAMissingVideo) {
    game.Run("videos off; tap btnAdv; wait 0.4");
    const Ref<Object> prompt = test::Find("imgFlagProm(Clone)");
    const std::vector<Ref<Object>> widgets = test::ShownWidgets();
    const auto drawn = std::ranges::find(widgets, prompt);
    ASSERT_NE(drawn, widgets.end());
    // The widgets are listed in drawing order, so those after the prompt are painted over it. They
    // pass if they are parts of the prompt itself or do not overlap it.
    for (auto later = std::next(drawn); later != widgets.end(); ++later) {
        const Rect overlap = (*later)->ScreenRect().Intersection(prompt->ScreenRect());
        EXPECT_TRUE((*later)->IsWithin(*prompt) || overlap.IsEmpty()) << (*later)->Path();
    }
}

TEST_F(MainMenuOnAndroid, TheVideoCoolsDownAtOnceAndPaysOnlyWhenWatched) {
    // An answer of 0 means that the video was not watched to the end: no diamonds are paid and a
    // prompt appears, but the cooldown runs all the same.
    game.Run("tap btnAdv; reply OnMessageVideoReward 0; wait 0.1");
    EXPECT_EQ(GameDataManager::diamond, 0);
    EXPECT_TRUE(IsOnScreen("imgFlagProm(Clone)"));
    EXPECT_TRUE(IsOnScreen("imgCdBtm"));

    // The wait ends behind another screen's back.
    CDManager::isAdvGoldCd = false;
    // The flag was changed directly, so the menu is shown anew to pick it up and offer the video
    // again.
    ShowAgain();
    game.Run("tap btnAdv; reply OnMessageVideoReward 1; wait 0.1");
    EXPECT_EQ(GameDataManager::diamond, GameConfig::goldPerAdv);

    game.Run("videos off; wait 2.1");
    EXPECT_FALSE(IsOnScreen("btnAdv"));
}

TEST_F(MainMenu, TheRatingPromptReturnsOnlyIfDeclinedEarly) {
    // Closing the prompt at level 5 leaves it to be shown again later, while closing it at level 9
    // counts as an answer, as the play button does already at level 5. The flag is reset for each
    // case.
    const struct {
        int level;
        const char* button;
        bool isAnswered;
    } cases[] = {{5, "btnClose", false}, {5, "btnPlay", true}, {9, "btnClose", true}};
    for (const auto& [level, button, isAnswered] : cases) {
        GameDataManager::isLike = false;
        GameDataManager::curTrainLevel = level;
        const Ref<Object> prompt =
            UIBaseManager::PushNewBorder("palRate", test::Find("cvsMainMenu"), BorderShowMode::scaleUp);
        game.Wait(0.4f);
        // The button is looked up inside the prompt just pushed, since other panels have buttons
        // with the same names.
        game.Tap(*prompt->Find(button));
        game.Wait(1.1f);
        EXPECT_EQ(GameDataManager::isLike, isAnswered) << level << button;
    }
}

TEST_F(MainMenu, AGuideReplacesTheTrainingScreensOnTheStack) {
    // Puts both training screens on the stack by name. The guide's button must remove them, or
    // going back from the mission screen would end at the training finish instead of the main
    // menu.
    UIBaseManager::PushUiName("cvsTrainSelect");
    UIBaseManager::PushUiName("cvsTrainFinish");
    UIBaseManager::PushNewBorder("palChallengeGuid", test::Find("cvsMainMenu"), BorderShowMode::scaleUp);
    game.Run("wait 0.4; tap palChallengeGuid(Clone)/btnPlay");
    EXPECT_TRUE(GameDataManager::isGuidChallenge);
    EXPECT_EQ(UIBaseManager::GetTopUiName(), "cvsMissionSelect");
    UIBaseManager::BackAndHideCvs();
    EXPECT_EQ(UIBaseManager::GetTopUiName(), "cvsMainMenu");
}

}  // namespace
}  // namespace game
