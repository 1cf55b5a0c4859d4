/*
 * Plays the training map as a player would, through scripted taps, waits and drags on a running
 * game, then checks what is on screen against the player's data. Most tests prepare a save with
 * "set" commands, follow the main menu's guide into the map and act from there: they open a
 * stage's entry, preview a chest or leave for another screen. Scripts address objects by name,
 * while GameDataManager's static fields are read and changed directly between steps. The fixture's
 * teardown adds a check that the game reported no errors, so a test can fail there although its
 * own expectations held.
 */
#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "economy/equipment/EquipDataManager.h"
#include "economy/rewards/ChestDataManager.h"
#include "engine/ui/ScrollView.h"
#include "foundation/GameDataManager.h"
#include "foundation/JsonUtil.h"
#include "screens/TopUiManager.h"
#include "screens/TrainBtn.h"
#include "screens/UIBaseManager.h"
#include "support/Popups.h"

namespace game {
namespace {

using test::Find;
using test::IsOnScreen;
using test::Popups;
using test::TextOf;
using testing::ElementsAre;
using testing::IsEmpty;

Sprite SpriteOf(std::string_view path) {
    return Find(path)->Get<Image>()->sprite;
}

// The flag is a child of the button it marks, so its parent's name tells which level it stands on.
std::string FlaggedButton() {
    return Find("flagOffset")->Parent()->name;
}

/// The number of the last level, read from the table before the game has loaded it.
int LastLevel() {
    // Levels are numbered from 1, so the count of records is also the number of the last one.
    return std::ssize(JsonUtil::parseMissionDatas("Conf/TrainLevData", "trainLevData"));
}

class TrainingMap : public testing::Test {
protected:
    explicit TrainingMap(test::DriverOptions options = {}) : game(std::move(options)) {}

    // Runs while the driver member is still alive, so errors raised up to the end of the test body
    // are counted, in the derived fixtures too.
    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    /// Prepares a save with those commands, and follows the main menu's guide to the map.
    void Open(std::string_view save = "") {
        // The save is prepared before the guide is followed, because the map shows its flag,
        // chests and unlocked levels from it as it opens.
        game.Run(save);
        game.Run("set isPassCourse 1");
        FollowGuide();
    }
    void FollowGuide() { game.Run("until btmTrainingGuid; wait 0.6; tap btmTrainingGuid/modes/btnTrain"); }
    // Comes back once the entry is up, so callers can read or tap its contents at once.
    void OpenEntry(int level) { game.Run(fmt::format("tap btnLev{}; until palEnterLevel", level)); }
    // Being in any scene but the main menu counts as loaded. This doesn't tell which level was
    // started; a test that cares has to check curTrainLevel as well.
    void WaitForLevel() {
        game.WaitFor([] { return Scenes::Current() != "MainMenu"; }, "the level to load", 2);
    }

    test::Driver game;
};

// For the tests that answer a reward video or switch videos off.
class TrainingMapOnAndroid : public TrainingMap {
protected:
    TrainingMapOnAndroid() : TrainingMap({.android = true}) {}
};

// Goes through the opening by hand instead of calling Open, so the save is that of a new player
// when the map first appears.
TEST_F(TrainingMap, ANewPlayerPassesLevelOneAndFindsItsStarsAndTheNextLevel) {
    game.Run("until btnSkip; finish; until btnGotoGame; tap btnGotoGame");
    FollowGuide();
    EXPECT_EQ(FlaggedButton(), "btnLev1");
    // WhyNotTappable returns an optional reason: a value means the button can't be tapped, nullopt
    // that it can.
    EXPECT_TRUE(test::WhyNotTappable(*Find("btnLev2")));
    OpenEntry(1);
    EXPECT_EQ(TextOf("palEnterLevel/imgTitle/txtLev"), "STAGE 1");
    // The list counts from 0, so index 2 is the goal beside the third star.
    EXPECT_EQ(TextOf("imgBtmStar3/txtScoreNeed"),
              ToText(GameDataManager::GetTrainLevData(1)->gameTargetList[2].passData));

    game.Run("tap btnPlay; until GameUiShow; finish; until cvsTrainFinish; wait 6");
    game.Run("tap btmGiveAway(Clone)/btnClose; wait 1; back; until btnLev1");
    EXPECT_EQ(SpriteOf("btnLev1/imgResult"), UiSprite("trainmap/pve_fame_9x"));
    EXPECT_EQ(SpriteOf("btnLev2"), UiSprite("trainmap/map_1f"));
    EXPECT_EQ(FlaggedButton(), "btnLev2");
    OpenEntry(2);
    // Opening the entry is enough to move curTrainLevel; nothing of level 2 has been played yet.
    // The tests with two entries build on this.
    EXPECT_EQ(GameDataManager::curTrainLevel, 2);
}

// Level 4 is the last one unlocked here, so finishing it is a first pass. The invitation's button
// must leave the mode and the guide flag set as well as show the match screen.
TEST_F(TrainingMap, TheFourthPassInvitesThePlayerToAClassicMatch) {
    Open("set UnlockTrainLev 4; set GameLev 3; set GameExp 1000");
    OpenEntry(4);
    game.Run("tap btnPlay; until GameUiShow; finish; until palClassicGuid(Clone); wait 2");
    game.Run("tap palClassicGuid(Clone)/btnPlay");
    EXPECT_TRUE(IsOnScreen("cvsClassicMatch"));
    EXPECT_TRUE(GameDataManager::isGuidClassic);
    EXPECT_EQ(GameDataManager::gameMode, GameMode::classicsolo);
}

TEST_F(TrainingMap, EveryLevelAndChestOfTheTableIsOnTheTrailAndInReach) {
    const int last = LastLevel();
    // The inner quotes keep the leading space, which is part of the key. The level before the last
    // gets stars, the last one is unlocked without any.
    Open(fmt::format(R"(set UnlockTrainLev {}; set " TrainStar{}" 2)", last, last - 1));
    game.Wait(0.7f);
    ASSERT_EQ(Find("btnLevs")->ChildCount(), GameDataManager::totalTrainLevel);
    EXPECT_EQ(SpriteOf(fmt::format("btnLev{}", last)), UiSprite("trainmap/map_1b"));
    EXPECT_TRUE(IsOnScreen(fmt::format("btnLev{}/highlight", last)));

    const Ref<ScrollView> view = Find("map")->Get<ScrollView>();
    // Centring brings the item into view first. Its sides are then checked separately, since an
    // item may be tappable in its middle and still stick out of the window to the left or right.
    const auto expectInReach = [&](Object& item) {
        view->CenterOn(item);
        const Rect bounds = item.ScreenRect();
        EXPECT_TRUE(bounds.min.x >= 0 && bounds.max.x <= Screen::Size().x) << item.name;
        EXPECT_EQ(test::WhyNotTappable(item), std::nullopt) << item.name;
    };
    for (int level = 1; level <= GameDataManager::totalTrainLevel; ++level) {
        // Buttons lie under btnLevs in level order, so level 1 is child 0; the label check below
        // would catch a button out of place.
        Object& button = *Find("btnLevs")->Child(level - 1);
        expectInReach(button);
        EXPECT_EQ(button.Find<Text>("txtLevel")->text, ToText(level));

        // A chest object is named after its level but carries the id of its award record. A level
        // without a chest object counts as -1, which must also be what the table holds for it.
        const Ref<Object> chest = Find("chests")->Find("chest" + ToText(level));
        EXPECT_EQ(chest ? chest->Get<TrainingChest>()->chestId : -1,
                  GameDataManager::GetTrainLevData(level)->chestid)
            << "level " << level << ": run tools/art/generate_map.py";
        // The sprite map_1a must appear on exactly the levels that have a chest, so this fails
        // both for a chest under another sprite and for that sprite without a chest.
        EXPECT_EQ(button.Get<Image>()->sprite == UiSprite("trainmap/map_1a"), bool(chest)) << level;
        if (chest) expectInReach(*chest);
    }
}

TEST_F(TrainingMap, ADragFromALevelScrollsAndGlidesWithoutOpeningIt) {
    Open("set UnlockTrainLev 62");
    EXPECT_TRUE(IsOnScreen("btnLev62/txtLevel")) << "what is in view is filled at once";
    const Ref<Object> button = Find("btnLev62");
    // A copy, so it keeps the place of the press while button->Position() follows the scrolling
    // map.
    const Vec2 start(button->Position());
    game.Down(start);
    // Ten moves of 20 pixels take the finger 200 down. The button should have followed to within
    // 40 of that on release, then glide at least 100 further within a second. As the press began
    // on a button, the empty popup list shows that the release didn't count as a tap.
    for (int step = 1; step <= 10; ++step) game.Move(start - Vec2(0, 20 * step));
    game.Up();
    const float released = button->Position().y;
    EXPECT_NEAR(released, start.y - 200, 40);
    game.Wait(1);
    EXPECT_LT(button->Position().y, released - 100);
    EXPECT_THAT(Popups(), IsEmpty());
}

// An unlock of 999 has no button of its own, so the flag has to stop at the table's last level and
// the map has to scroll there.
TEST_F(TrainingMap, ASaveBeyondTheTableOpensOnTheLastLevel) {
    Open("set UnlockTrainLev 999; set isNewTraining 1");
    game.Wait(1.5f);
    EXPECT_EQ(FlaggedButton(), fmt::format("btnLev{}", LastLevel()));
    EXPECT_TRUE(IsOnScreen(fmt::format("btnLev{}", LastLevel())));
}

TEST_F(TrainingMapOnAndroid, ANewUnlockMovesTheFlagAndPaysItsChestOnce) {
    Open("set UnlockTrainLev 6; set isNewTraining 1; videos off");
    const int gold = GameDataManager::gold;
    // Record 2 belongs to the chest at level 5, the level just passed when 6 is newly unlocked.
    // The object is therefore called chest5 although its award is number 2.
    const ChestData& chest = ChestDataManager::GetChest(2);
    const Ref<Object> flag = Find("flagOffset");
    // Half a second in, the flag is midway between buttons 5 and 6, and button 6 doesn't take taps
    // yet. The gold is already in the player's data by then, so it doesn't depend on the flag's
    // arrival.
    game.Wait(0.5f);
    const Vec3 halfway = (Find("btnLev5")->Position() + Find("btnLev6")->Position()) / 2.0f;
    EXPECT_LT(glm::distance(flag->Position(), halfway), 10);
    EXPECT_TRUE(test::WhyNotTappable(*Find("btnLev6")));
    EXPECT_EQ(GameDataManager::gold, gold + chest.award[0]);

    game.Wait(2.5f);
    EXPECT_EQ(SpriteOf("chest5"), UiSprite("trainmap/map_baox_2"));
    EXPECT_EQ(TextOf("txtGold"), ToText(GameDataManager::gold));
    EXPECT_FALSE(test::TryFind("imgAwarding(Clone)"));

    // Leaving and returning shows the map again. The gold must stay at one award, which proves
    // that the new-unlock flag was used up by the first showing.
    game.Run("tap btnEquipShop; back");
    game.Wait(2);
    EXPECT_EQ(GameDataManager::gold, gold + chest.award[0]);
    EXPECT_EQ(SpriteOf("chest5"), UiSprite("trainmap/map_baox_2"));
    EXPECT_EQ(SpriteOf("chest3"), UiSprite("trainmap/map_baox_1"));
    // Accepts a local height from -0.1 to 10.1, so the flag may be caught at any point of its
    // bobbing but not drifted away from its button.
    EXPECT_NEAR(flag->LocalPosition().y, 5, 5.1f) << "it bobs from where it rests";
}

TEST_F(TrainingMap, ThePreviewWorksAgainAfterAQuickVisitElsewhere) {
    Open();
    game.Run("tap chest3; wait 0.4");
    EXPECT_EQ(TextOf("award1/txtAward"), ToText(ChestDataManager::GetChest(1).award[0]));
    // This tap comes 0.35 after going back and must open nothing. The visit to the shop that
    // follows must not leave the chest stuck in that state: the next tap opens the preview again.
    game.Run("back; wait 0.35; tap chest3");
    EXPECT_THAT(Popups(), IsEmpty());
    game.Run("tap btnEquipShop; back; tap chest3");
    EXPECT_THAT(Popups(), ElementsAre("palShowChest(Clone)"));
}

TEST_F(TrainingMap, TheBowOfferWaitsForAPreviewThatWouldHideIt) {
    Open();
    // Changed after the map has opened, so the offer falls due while the chest is being previewed.
    // ElementsAre wants the exact list: first the preview alone, then, once it is closed, the
    // offer alone.
    EquipDataManager::ChangeRecommandStatus(EquipType::bow, EquipRecomStatus::expired);
    game.Run("tap chest3; wait 1.5");
    EXPECT_THAT(Popups(), ElementsAre("palShowChest(Clone)"));
    game.Run("tap palShowChest(Clone)/btnOk; wait 0.5");
    EXPECT_THAT(Popups(), ElementsAre("palPushBuyEquip"));
}

TEST_F(TrainingMap, TheStrengthShopKeepsItsMaskAndItsPlaceUnderTheDiamondShop) {
    Open();
    game.Run("tap btnStrength; until palStrength");
    const Ref<TopUiManager> bar = Find("TopUi")->Get<TopUiManager>();
    for (const char* wayOut : {"back", "tap palDiamond/btnClose"}) {
        // The bar's handlers are called directly, so the strength shop is asked to close while the
        // diamond shop lies over it. That request must be ignored, and either way out must close
        // the diamond shop alone, leaving the strength shop with its mask.
        bar->ClickDiamondShop();
        game.Wait(0.6f);
        bar->ClickBtnCloseStrength();
        game.Run(wayOut);
        game.Wait(0.6f);
        EXPECT_THAT(Popups(), ElementsAre("palStrength"));
        EXPECT_TRUE(IsOnScreen("palStrength/borderMask"));
    }
    game.Tap("palStrength/btnClose");
    EXPECT_FALSE(IsOnScreen("palMask"));
}

TEST_F(TrainingMap, SteppingBackFromAnotherModeRestoresTraining) {
    Open();
    game.Tap("btnEquipShop");
    // Stands for a visit to another mode while the map is hidden. Opening an entry after stepping
    // back has to set the mode to training again, or the level would start under the wrong rules.
    GameDataManager::gameMode = GameMode::classicsolo;
    game.Back();
    OpenEntry(1);
    EXPECT_EQ(GameDataManager::gameMode, GameMode::train);
}

TEST_F(TrainingMap, APaidStartCannotBeRepeatedOrCalledOff) {
    Open();
    OpenEntry(1);
    // The second tap must not charge again, and neither the close button nor going back may undo
    // the start. Strength goes from 5 to 4 once, and is checked both on screen and after the level
    // has loaded.
    game.Run("tap btnPlay; tap btnPlay; tap palEnterLevel/btnClose; back; back");
    EXPECT_THAT(Popups(), ElementsAre("palEnterLevel"));
    EXPECT_EQ(TextOf("txtStrength"), "4");
    EXPECT_TRUE(IsOnScreen("txtCutDown"));
    WaitForLevel();
    EXPECT_EQ(GameDataManager::strenth, 4);
}

TEST_F(TrainingMapOnAndroid, WithoutStrengthPlayOpensTheShopAndBackClosesOneThingAtATime) {
    Open("videos off");
    // A prepared save starts with 5 strength, so this empties it.
    GameDataManager::ChangeStrenth(-5);
    OpenEntry(1);
    // Three steps back undo three layers in turn: the shop, the entry together with its mask, and
    // at last the map itself.
    game.Run("tap btnPlay; until palStrength; back; wait 0.6");
    EXPECT_THAT(Popups(), ElementsAre("palEnterLevel"));
    EXPECT_TRUE(test::WhyNotTappable(*Find("btnBack"))) << "the entry still covers the screen";
    game.Run("back; wait 0.6");
    EXPECT_FALSE(IsOnScreen("palEnterLevel") || IsOnScreen("palMask"));
    game.Back();
    EXPECT_TRUE(IsOnScreen("cvsMainMenu"));
}

TEST_F(TrainingMap, AWeakBowIsWarnedOfAndMayShopOrPlayAnyway) {
    Open("set UnlockTrainLev 100");
    OpenEntry(100);
    game.Run("tap btnPlay; until btnGoshop; tap btnGoshop; until cvsEquipShop; wait 1");
    // Coming back from the shop leaves the entry closed and the strength at 5, so the warning
    // comes before any payment. Playing anyway takes the usual 1.
    UIBaseManager::BackAndHideCvs();
    game.Wait(1);
    EXPECT_FALSE(IsOnScreen("palEnterLevel"));
    EXPECT_EQ(GameDataManager::strenth, 5);

    OpenEntry(100);
    game.Run("tap btnPlay; until btnGoshop; tap palPropLimited(Clone)/btnPlay");
    WaitForLevel();
    EXPECT_EQ(GameDataManager::strenth, 4);
}

TEST_F(TrainingMapOnAndroid, AWatchedVideoStartsALevelForNothing) {
    Open("set UnlockTrainLev 100");
    GameDataManager::ChangeStrenth(-5);
    OpenEntry(100);
    EXPECT_FALSE(IsOnScreen("palEnterLevel/btnPlay"));
    // A reply of 0 means no reward: a prompt appears and the entry stays usable, so the video can
    // be asked for again. The reply of 1 starts the level, and strength remains at 0.
    game.Run("tap btnPlayWithVedio; reply OnMessageVideoReward 0; wait 0.1");
    EXPECT_TRUE(IsOnScreen("imgFlagProm(Clone)"));
    game.Run("tap btnPlayWithVedio; reply OnMessageVideoReward 1");
    WaitForLevel();
    EXPECT_EQ(GameDataManager::strenth, 0);
}

// Another stage's entry may be open when a video ends: the video plays the stage it was watched for, and the
// entry open now may ask for a video of its own, which plays its stage.
class TwoEntries : public TrainingMapOnAndroid {
protected:
    /// Asks for a video in the 99th stage's entry, and opens the 100th's.
    void SetUp() override {
        Open("set UnlockTrainLev 100");
        GameDataManager::ChangeStrenth(-5);
        OpenEntry(99);
        game.Run("tap btnPlayWithVedio; tap palEnterLevel/btnClose; wait 1");
        OpenEntry(100);
        // Takes the calls made so far, so a video request found later must have come from the
        // second entry.
        game.Android()->TakeCalls();
    }
    // The reply names no stage, so the game itself has to remember which one the video was for. A
    // start by video costs nothing, hence the default of 0.
    void ExpectToPlay(int level, int strength = 0) {
        game.Run("reply OnMessageVideoReward 1");
        WaitForLevel();
        EXPECT_EQ(GameDataManager::curTrainLevel, level);
        EXPECT_EQ(GameDataManager::strenth, strength);
    }
};

TEST_F(TwoEntries, TheFirstVideoPlaysItsOwnStage) {
    // Entry 100 is open and was the last to set curTrainLevel, yet the video was asked for in 99.
    ExpectToPlay(99);
}

// Once strength has been spent on another stage, that stage starts, whenever the video ends.
TEST_F(TwoEntries, AStartPaidWithStrengthKeepsItsStage) {
    game.Run("tap palEnterLevel/btnClose; wait 1");
    GameDataManager::ChangeStrenth(5);
    OpenEntry(100);
    // Strength is 5 again and the paid start takes 1. The reply for stage 99 arrives half a second
    // later and must change neither the stage nor the remaining 4.
    game.Run("tap btnPlay; until btnGoshop; tap palPropLimited(Clone)/btnPlay; wait 0.5");
    ExpectToPlay(100, 4);
}

TEST_F(TwoEntries, TheSecondEntryAsksForItsOwnVideo) {
    game.Tap("btnPlayWithVedio");
    EXPECT_THAT(game.Android()->TakeCalls(), testing::Contains(testing::StartsWith("onVideoAdsEvent")));
    // One reply is enough, and it goes to the latest request.
    ExpectToPlay(100);
}

TEST_F(TrainingMapOnAndroid, TheNextLevelsEntryWaitsForTheOfferToDoubleTheChest) {
    Open("set UnlockTrainLev 6");
    // Read after the map has opened without a new unlock, so it doesn't include the chest yet. The
    // final sum of twice the award therefore covers both the plain payment and its doubling.
    const int gold = GameDataManager::gold;
    GameDataManager::SetNewTrainingFlag(true);
    GameDataManager::curTrainLevel = 6;
    UIBaseManager::PushAndGotoCvs("cvsTrainSelect", false, true);
    game.Wait(3);
    EXPECT_THAT(Popups(), ElementsAre("palAdvForDouble"));

    game.Run("tap btnViewAdv; reply OnMessageVideoReward 1; until palEnterLevel");
    EXPECT_EQ(GameDataManager::gold, gold + 2 * ChestDataManager::GetChest(2).award[0]);
    EXPECT_EQ(TextOf("palEnterLevel/imgTitle/txtLev"), "STAGE 6");
    // The request to open the entry must be used up once the entry is there.
    EXPECT_FALSE(UIBaseManager::IsNeedStartCallBack());
}

}  // namespace
}  // namespace game
