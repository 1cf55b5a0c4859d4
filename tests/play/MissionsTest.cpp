/*
 * Plays the mission mode through a scripted driver: text commands tap, wait, answer videos and
 * move the clock, while the checks read both the widgets on screen and the game's static state.
 * The shared fixture brings the game to the main menu, and its helpers lead on to the mission
 * list, into a level and to a lost result. Tests shape the progress and the pool in static data
 * before the list opens, because the cards come from there. Mission ids start at 0 while the texts
 * on screen start at 1, so id 14 reads CHALLENGE15.
 */
#include <gmock/gmock.h>

#include "driver/Bot.h"
#include "driver/Screen.h"
#include "economy/equipment/EquipDataManager.h"
#include "foundation/CDManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "hud/ExcetingUi.h"
#include "hud/RingsManager.h"
#include "modes/mission/MissionController.h"
#include "modes/mission/MissionDataManager.h"
#include "screens/UIBaseManager.h"
#include "screens/mission/MissionUIManager.h"
#include "shooting/GameLevTargetManager.h"

namespace game {

namespace {

using test::IsOnScreen;
using test::TextOf;
using testing::ElementsAre;
using testing::IsEmpty;
using Data = MissionDataManager;
using enum GameTargetType;

// The aim that MissUntilOver repeats. It has to lose under each of the eleven goal kinds that
// MissionGoal runs through, so a change here touches them all.
constexpr Vec2 kWide{0, 3};

/// A player on the main menu, whose guide keeps the daily offers away.
class Missions : public testing::Test {
protected:
    explicit Missions(test::DriverOptions options = {}) : game(std::move(options)) {}

    void SetUp() override {
        // The guide is awaited before it is hidden. It comes back with the menu, so a test that
        // returns there and wants btnMissions hides it again.
        game.Run("set isPassCourse 1; until btmTrainingGuid; wait 0.6");
        test::Find("btmTrainingGuid")->Hide();
        CDManager::RefreshPushEquipType();  // Nor is a trial offered after a defeat.
    }
    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    // Puts the pool in place before the tap, so that the list opens on these ids. The order of the
    // ids is the order of the cards, which the "#n" of a driver command counts from 0.
    void OpenList(std::vector<int> pool = {0, 1, 2, 3, 4}) {
        Data::curMissions = std::move(pool);
        game.Run("tap btnMissions; until btnAdvForFlush");
    }
    /// Marks it done in a way that earns no equipment, whose announcement would cover the list.
    static void Complete(int id) {
        Data::FinishOneMission(id);
        Data::SkipAMission();
    }
    /// Opens the list on the last card of a pool, which makes `count` missions completed.
    void OpenListAtLastCard(int count) {
        // With a count of 15, ids 0 to 14 are completed and the pool is {14}: one finished card,
        // whose collection empties the pool and sets off the refill or the cool-down.
        for (int id = 0; id < count; ++id) Complete(id);
        OpenList({count - 1});
    }
    // Opens a pool of two, the first mission with such a goal and the last mission of the game,
    // and starts the first. The second card stays behind, so that collecting or skipping the first
    // does not empty the pool.
    void StartFirstWith(GameTargetType kind) {
        const auto mission = std::ranges::find_if(Data::missionDatas, [kind](const GameLevData& each) {
            return std::ranges::count(each.gameTargetList, kind, &GameTargetData::type) > 0;
        });
        // The assertion leaves the helper before the end iterator could be dereferenced. It needs
        // a function that returns void.
        ASSERT_NE(mission, Data::missionDatas.end());
        OpenList({mission->id, Data::GetMissionCount() - 1});
        game.Run("tap btnStart; until btnHelp");
    }
    void MissUntilOver() {
        // The loop asks whether a shot was made, not what it scored, so an arrow worth 0 points
        // does not end it.
        while (bot.Shoot(kWide)) {
        }
        game.Until("palFinish");
    }
    // Looks the controller up on each call rather than keeping it, so a test can go on using it
    // after a restart.
    static MissionController& Match() { return *test::CurrentGame().As<MissionController>(); }
    static bool IsTicked(std::string_view panel) {
        // A tick is an override sprite on the image, so a goal not reached is one whose sprite is
        // unset. This reads the first goal's row alone.
        return bool(ChildOf<Image>(test::Find(panel), "imgBtmTarget1/imgTargetPass")->overrideSprite);
    }

    // Declared before the bot, which is built from it; members are initialised in the order of
    // their declaration.
    test::Driver game;
    test::Bot bot{game};
};

class MissionsOnAndroid : public Missions {
protected:
    // The platform is chosen before the driver is built. Tests that answer videos with a reply or
    // read the recorded Android calls need this fixture.
    MissionsOnAndroid() : Missions({.android = true}) {}
};

class MissionGoal : public Missions, public testing::WithParamInterface<GameTargetType> {};

// Whatever is neither gold nor diamond reads strenth, so a further award type needs a branch of
// its own.
int Balance(AwardType type) {
    if (type == AwardType::gold) return GameDataManager::gold;
    return type == AwardType::diamond ? GameDataManager::diamond : GameDataManager::strenth;
}

// ---- Playing

TEST_P(MissionGoal, IsLostThenWonAndCollected) {
    // One mission goes through its whole life here: lost, restarted from the finish panel, won,
    // and collected from the list. The completed count moves from 0 to 1 at the win, before
    // anything is collected.
    StartFirstWith(GetParam());
    const GameLevData& mission = *Data::GetCurMissionLevData();
    MissUntilOver();
    game.Run("expect palFinish/result/txtResult FAILED");
    EXPECT_FALSE(IsTicked("palTargetInFinish"));
    // Beside what the goal asks for, how far the player came.
    const auto madeOfIt = [] { return TextOf("palTargetInFinish/imgBtmTarget1/txtTargetDone"); };
    EXPECT_EQ(madeOfIt(), ToText(GameLevTargetManager::GetPercentData(0)) + " /");
    EXPECT_FALSE(IsOnScreen("btnContinue"));
    EXPECT_EQ(Data::GetCompleteCount(), 0);

    game.Run("tap palFinish/btnRestart; wait 1; until btnHelp; finish; until btnContinue");
    game.Run("expect palFinish/result/txtResult PASSED");
    EXPECT_TRUE(IsTicked("palTargetInFinish"));
    EXPECT_EQ(madeOfIt(), ToText(GameLevTargetManager::GetPercentData(0)) + " /");
    // A loss may leave the progress at 0, but a win by "finish" has to show some, so two equal
    // zeros do not pass for agreement.
    EXPECT_NE(madeOfIt(), "0 /");
    EXPECT_FALSE(IsOnScreen("lost/btnSkip"));
    EXPECT_EQ(Data::GetCompleteCount(), 1);

    game.Run("tap btnContinue; until btnFinish");
    // The balance and the promised text are both read before collecting, since the card is gone
    // afterwards.
    const int before = Balance(mission.awardType);
    const std::string promised = TextOf("imgPrize/txtGold");
    // The second tap lands while the card is fading and must pay nothing: for a promise of "x 50"
    // the balance may rise by 50, not 100.
    game.Run("tap btnFinish; tap btnFinish; wait 1");
    EXPECT_EQ(fmt::format("x {}", Balance(mission.awardType) - before), promised);
    // Compares the total and not a difference, so the level itself must have given no experience
    // before the card was collected.
    EXPECT_EQ(GameDataManager::exp, static_cast<int>(400 * EquipDataManager::GetPropAdd(PropType::skill)));
    // The one id left is the second card of StartFirstWith, so the pool's text is a bare number.
    EXPECT_EQ(game.Run("get MissionPool")["value"].AsString(), ToText(Data::GetMissionCount() - 1));
    EXPECT_FALSE(IsOnScreen("btnFinish"));
}

std::string GoalName(const testing::TestParamInfo<GameTargetType>& kind) {
    // Indexed by the value of the enumerator, so the names must keep the order of GameTargetType,
    // and a new kind needs its name at the matching place.
    constexpr const char* kNames[] = {"RequireSocre",      "MissArrowLessThan", "MoreTanRings",
                                      "HitBullEye",        "JustSocre",         "AtRing",
                                      "RushShoot",         "hitColorGift",      "giftNotMoreThan",
                                      "bottleNotMoreThan", "hitColorBottle"};
    return kNames[static_cast<int>(kind.param)];
}

// A kind listed here needs at least one mission with such a goal, or the assertion in
// StartFirstWith fails.
INSTANTIATE_TEST_SUITE_P(EveryKind, MissionGoal,
                         testing::Values(RequireSocre, MissArrowLessThan, MoreTanRings, HitBullEye, JustSocre,
                                         AtRing, RushShoot, hitColorGift, giftNotMoreThan, bottleNotMoreThan,
                                         hitColorBottle),
                         GoalName);

TEST_F(Missions, TheProgressPanelFollowsTheShotsAndTheFirstTapClosesIt) {
    StartFirstWith(RequireSocre);
    EXPECT_FALSE(IsOnScreen("imgCutdown") || IsOnScreen("excetingUi") || IsOnScreen("imgTarget2"));
    const int points = bot.Shoot().value();
    game.Wait(5);
    EXPECT_EQ(TextOf("txtTargetData"),
              fmt::format("{}/{}", points, GameLevTargetManager::GetTargetConf(0).passData));

    // The level begins with the panel open, so this tap closes it and the next one opens it again.
    // The status checked afterwards shows that the taps left the match ready for a shot.
    game.Tap("btnHelp");
    EXPECT_FALSE(IsOnScreen("palTarget"));
    game.Run("tap btnHelp; tap btnCloseHelp");
    EXPECT_FALSE(IsOnScreen("palTarget"));
    EXPECT_EQ(Match().getShootStatus(), ShootStatus::drawArrow);

    // The panel is opened again first, so that it is on screen when the level ends.
    game.Run("tap btnHelp; finish; until btnContinue");
    EXPECT_EQ(TextOf("txtTargetData"), fmt::format("{}/{}", GameLevTargetManager::GetPercentData(0),
                                                   GameLevTargetManager::GetTargetConf(0).passData))
        << "the last arrow counts on the panel beside the result";
}

TEST_F(Missions, TheClockStandsInAPauseAndNoLateArrowScores) {
    StartFirstWith(RushShoot);
    game.Run("shoot 0 0.4; wait 4; tap btnPauseGame");
    // Holds the seconds already used, which grow towards cutDownTime. Three seconds of pause must
    // not add to them.
    const float counted = Match().lastCutDownTime;
    game.Run("wait 3");
    EXPECT_EQ(Match().lastCutDownTime, counted);
    game.Run("tap btnResume; wait 0.5; aim; up");

    // Read just after the arrow is let go, before it can land. With 0.05 seconds then left on the
    // clock, time runs out during the flight, and the five seconds of waiting give the arrow time
    // to land without scoring.
    const int score = RingsManager::totalScore;
    Match().lastCutDownTime = Match().cutDownTime - 0.05f;
    game.Run("until btnGoShop; wait 5; expect txtCutdown 0");
    EXPECT_EQ(RingsManager::totalScore, score);
    EXPECT_EQ(Match().getShootStatus(), ShootStatus::Fail);
    EXPECT_EQ(GameDataManager::gameFailedTime, 1);
}

TEST_F(Missions, TimeRunsOutOnADrawnBowAndAPauseDoesNotUndoIt) {
    StartFirstWith(RushShoot);
    game.Tap("btnHelp");
    // Leaves 0.3 seconds, which the 0.8 seconds of holding the bow outlast. Letting go and tapping
    // pause therefore both come after the loss, and must neither undo it nor count it twice.
    Match().lastCutDownTime = Match().cutDownTime - 0.3f;
    game.Run("down 256 600; wait 0.8; up; tap btnPauseGame; until btnGoShop; wait 2");
    EXPECT_FALSE(IsOnScreen("palPause"));
    EXPECT_EQ(Match().getShootStatus(), ShootStatus::Fail);
    EXPECT_EQ(GameDataManager::gameFailedTime, 1);

    game.Run("tap btnGoShop; until cvsEquipShop; back; until contentMissions");
}

TEST_F(Missions, ABullsEyeExcitesTheArcherAndTheRightBowBuysTime) {
    // The id of the equipment expected to give the two extra seconds. It is obtained before the
    // level starts.
    constexpr int kTimekeeper = 17;
    EquipDataManager::ObtainNewEquip(EquipDataManager::GetEquipData(kTimekeeper));
    StartFirstWith(RushShoot);
    game.Run("aim");
    // While the clock runs, Now and lastCutDownTime grow together and their difference stands
    // still. At 10 and 4 it is 6; a second later, 11 and 5 still give 6, but two seconds won back
    // make it 11 and 3, which is 8. The check below expects that rise of 2, however long the arrow
    // flies.
    const float lead = Clock::Now() - Match().lastCutDownTime;
    bot.Release();
    game.WaitFor([] { return RingsManager::totalScore > 0; }, "the hit");

    EXPECT_TRUE(test::Find("excetingUi")->Get<ExcetingUi>()->IsInExceting());
    EXPECT_EQ(Match().getShootStatus(), ShootStatus::nextRound);
    EXPECT_NEAR(Clock::Now() - Match().lastCutDownTime - lead, 2, 0.05f);
    EXPECT_EQ(TextOf("extralTime(Clone)"), "+2");
}

// A lost level takes no back key, so the trial offered over it closes by its own button alone, unlike one
// over a result screen.
TEST_F(Missions, TheBackKeyLeavesTheTrialOverALostLevelToItsCloseButton) {
    StartFirstWith(RequireSocre);
    game.Run("clock '2026-01-05 10:10:00'");  // Long enough after the last trial offered.
    MissUntilOver();
    // The wait gives a closing panel time to leave, so an offer still on screen means that the key
    // did nothing, not that it is slow.
    game.Run("until palPushTryEquip/btnAdvForTry 5; back; wait 0.6");
    EXPECT_TRUE(IsOnScreen("palPushTryEquip/btnAdvForTry"));
    EXPECT_EQ(Match().getShootStatus(), ShootStatus::Fail);
    game.Run("tap palPushTryEquip/btnClose; wait 0.6");
    EXPECT_FALSE(IsOnScreen("palPushTryEquip/btnAdvForTry"));
    EXPECT_TRUE(IsOnScreen("palFinish/btnRestart"));
}

TEST_F(Missions, CanBeSkippedFromThePausePanel) {
    StartFirstWith(RequireSocre);
    const int gold = GameDataManager::gold;
    // Back closes the offer alone: the pause panel and the paused match beneath it remain.
    game.Run("tap btnPauseGame; until btnSkip; tap btnSkip; until btnOk; back; wait 0.6");
    EXPECT_FALSE(IsOnScreen("btnOk"));
    EXPECT_TRUE(IsOnScreen("palPause/btnResume"));
    EXPECT_EQ(Match().getShootStatus(), ShootStatus::pause);

    game.Run("tap btnSkip; until btnOk; tap btnOk; until btnStart");
    // The offer was opened twice and confirmed once, so a fall of 1200 would mean that declining
    // it costs gold too.
    EXPECT_EQ(GameDataManager::gold, gold - 600);
    EXPECT_EQ(Data::GetCompleteCount(), 1);
    EXPECT_THAT(Data::curMissions, ElementsAre(Data::GetMissionCount() - 1));
}

// The skip offer comes over the pause or the finish panel, which stays where it was, covered by the offer's
// mask, and takes taps again once the offer is declined.
TEST_F(Missions, ThePanelBeneathTheSkipOfferStaysCoveredAndComesBackLive) {
    StartFirstWith(RequireSocre);
    // Opens the skip offer over a panel and declines it. The panel's position is compared under
    // the offer and again after it, and a button of the panel is tapped while covered, where the
    // driver must refuse.
    const auto declineOver = [&](const char* panel, const char* skip, const char* button) {
        game.Until(button);
        const Vec3 place = test::Find(panel)->LocalPosition();
        game.Run(fmt::format("tap {}; until btnOk", skip));
        EXPECT_TRUE(IsOnScreen(panel)) << panel;
        EXPECT_EQ(test::Find(panel)->LocalPosition(), place) << panel;
        EXPECT_THAT(game.Failure(fmt::format("tap {}", button)), testing::HasSubstr("covered by")) << panel;

        game.Run("tap btnCancel; wait 0.6");
        EXPECT_FALSE(IsOnScreen("btnOk")) << panel;
        EXPECT_EQ(test::Find(panel)->LocalPosition(), place) << panel;
    };

    game.Tap("btnPauseGame");
    declineOver("palPause", "btnSkip", "btnResume");
    game.Run("tap btnResume; wait 0.6");
    EXPECT_NE(Match().getShootStatus(), ShootStatus::pause);

    MissUntilOver();
    // The paths tell these buttons from others of the same name, such as the btnSkip of the pause
    // panel.
    declineOver("palFinish", "lost/btnSkip", "palFinish/btnRestart");
    game.Run("tap palFinish/btnRestart; until btnHelp");
    EXPECT_EQ(Match().getShootStatus(), ShootStatus::idle);
}

TEST_F(Missions, TheDriverEntersOnlyTheSlotsOfTheList) {
    // Slots count from 1, so this pool has slots 1 and 2, and slot 2 is id 1, shown as CHALLENGE2.
    // Training levels start at 1 as well, which is why 0 is refused.
    Data::curMissions = {0, 1};
    EXPECT_EQ(game.Failure("play mission 3"), "the mission list has no slot 3");
    EXPECT_EQ(game.Failure("play train 0"), "there is no training level 0");
    game.Run("play mission 2; until btnHelp; expect txtLev CHALLENGE2");
}

TEST_F(Missions, AWeakBowIsWarnedOfAndTheListSetsItsOwnMode) {
    // The mission with the greatest distBridle is the one for which the player's bow is too weak,
    // so btnStart brings up a warning, and btnPlay goes on in spite of it.
    const int farthest = std::ranges::max(Data::missionDatas, {}, &GameLevData::distBridle).id;
    OpenList({farthest});
    UIBaseManager::PushAndGotoCvs("cvsEquipShop");
    // Changes the mode while the shop lies over the list. The level can show its CHALLENGE text
    // only if starting from the list sets the mission mode again.
    GameDataManager::gameMode = GameMode::classicsolo;
    game.Run("wait 0.1; back; tap btnStart; until btnPlay; tap btnPlay; until btnHelp");
    EXPECT_EQ(TextOf("txtLev"), fmt::format("CHALLENGE{}", farthest + 1));
}

// ---- The list

TEST_F(Missions, ASkipCostsGoldOnceAndEveryWayOutUncoversTheList) {
    // ChangeGold takes a difference, so this makes the balance exactly 1799. At 600 a skip it
    // falls to 1199 and then 599, one short of a third.
    GameDataManager::ChangeGold(1799 - GameDataManager::gold);
    OpenList();
    // Two ways decline and the third pays, then presses the screen at once while the offer is
    // closing. After each, neither the mask nor an open border may be left.
    for (const char* wayOut : {"back", "tap btnCancel", "tap btnOk; down 350 550; up"}) {
        game.Run("tap btnSkip#1; until btnOk");
        EXPECT_EQ(TextOf("btnOk/price/txtPrice"), ToText(GameConfig::skipDimondNeed));
        game.Run(fmt::format("{}; wait 0.7", wayOut));
        EXPECT_FALSE(IsOnScreen("palMaskMission") || IsOnScreen("btnOk")) << wayOut;
        EXPECT_EQ(UIBaseManager::GetBorderCount(), 0) << wayOut;
    }
    EXPECT_THAT(Data::curMissions, ElementsAre(0, 2, 3, 4));
    EXPECT_EQ(GameDataManager::gold, 1199);
    EXPECT_EQ(Data::skipMissionCount, 1);

    // The first skip here removes mission 0. The second cannot be paid for, so palDiamond opens
    // and mission 2 stays.
    game.Run("wait 2; tap btnSkip; until btnOk; tap btnOk; wait 2; tap btnSkip; until btnOk; tap btnOk");
    game.Run("until palDiamond; back; wait 0.6; tap btnCancel");
    EXPECT_THAT(Data::curMissions, ElementsAre(2, 3, 4));
    EXPECT_EQ(GameDataManager::gold, 599);
}

TEST_F(Missions, AFadingCardHoldsNoSlotAndTakesNoTaps) {
    for (const int id : {0, 1, 3}) Complete(id);
    OpenList();
    // The finished cards are 0, 1 and 3. With no wait between the taps, the earlier ones are still
    // fading and keep their place in the numbering, so #2 is still the card of mission 3.
    game.Run("tap btnFinish#0; tap btnFinish#1; tap btnFinish#2");
    EXPECT_THAT(Data::curMissions, ElementsAre(2, 4));

    // Mission 2 is skipped and its card fades while btnStart and btnSkip are tapped on it, which
    // must do nothing. Once it is gone, the first btnStart belongs to id 4, shown as CHALLENGE5.
    game.Run("wait 1; tap btnSkip; until btnSkipAdv; tap btnSkipAdv; tap btnStart; tap btnSkip; wait 1");
    EXPECT_FALSE(IsOnScreen("btnOk"));
    game.Run("tap btnStart; until btnHelp; expect txtLev CHALLENGE5");
}

TEST_F(Missions, CollectingAnnouncesEquipmentEarnedByWinning) {
    // No SkipAMission follows these wins, unlike in Complete, so the equipment is earned and
    // announced on collecting.
    for (int id = 0; id < 5; ++id) Data::FinishOneMission(id);
    OpenList();
    game.Run("tap btnFinish; until palEquipFreeForOneMode(Clone) 2");
}

TEST_F(Missions, AnEarlyPoolIsRefilledByItself) {
    // The last count that refills without a cool-down; the next test takes 15 and has to wait. The
    // new card is absent after 1.8 seconds and there after 2.2.
    OpenListAtLastCard(14);
    game.Run("tap btnFinish; wait 1.8");
    EXPECT_FALSE(IsOnScreen("btnStart"));
    game.Run("wait 0.4; expect txtMissionIdx CHALLENGE15");
    EXPECT_FALSE(CDManager::IsChallengeInCd());
}

TEST_F(Missions, ALaterPoolCoolsDownForHalfAnHour) {
    OpenListAtLastCard(15);
    game.Run("tap btnFinish; until txtCd");
    // The prefix accepts 29:50 to 29:59, which leaves room for the seconds spent on the way. The
    // one for 10:29 likewise accepts 01:00 to 01:09.
    EXPECT_THAT(TextOf("txtCd"), testing::StartsWith("29:5"));
    game.Run("back; wait 0.6");
    test::Find("btmTrainingGuid")->Hide();
    // The list is closed and opened again in between, so the time left must follow the clock and
    // not the screen.
    game.Run("tap btnMissions; clock '2026-01-05 10:29:00'; wait 1");
    EXPECT_THAT(TextOf("txtCd"), testing::StartsWith("01:0"));

    game.Run("clock '2026-01-05 10:31:00'; wait 1; expect txtMissionIdx CHALLENGE16");
    EXPECT_FALSE(IsOnScreen("btmMissionCD"));
}

TEST_F(Missions, FiveDiamondsEndTheCoolDown) {
    OpenListAtLastCard(15);
    game.Run("tap btnFinish; until txtCd");
    EXPECT_EQ(TextOf("btnPayForChallengeCD/price/txtPrice"), ToText(GameConfig::chalengeRefreshPay));
    // Makes the balance 4, one short of the price: palDiamond opens and the cool-down goes on. One
    // more diamond then pays for it exactly and leaves 0.
    GameDataManager::ChangeDiamond(4 - GameDataManager::diamond);
    game.Run("tap btnPayForChallengeCD; until palDiamond; back; wait 1.5");
    EXPECT_TRUE(CDManager::IsChallengeInCd());

    GameDataManager::ChangeDiamond(1);
    game.Run("tap btnPayForChallengeCD; wait 1; expect txtMissionIdx CHALLENGE16");
    EXPECT_EQ(GameDataManager::diamond, 0);
    // Index 5 would be a sixth card, the sign of a pool drawn twice.
    EXPECT_FALSE(IsOnScreen("btmMissionCD") || IsOnScreen("txtMissionIdx#5"));
}

TEST_F(Missions, TheButtonsOfTheCoolDownSwellUnderTheFinger) {
    OpenListAtLastCard(15);
    game.Run("tap btnFinish; until txtCd");
    for (const char* name : {"btnAdvForFlush", "btnRefreshWithAdv", "btnPayForChallengeCD"}) {
        const Ref<Object> button = test::Find(name);
        game.Down(button->ScreenRect().Center());
        // The button grows by a twentieth in width and height and keeps its depth.
        EXPECT_EQ(button->LocalScale(), Vec3(1.05f, 1.05f, 1)) << name;
        // Let go elsewhere, which clicks nothing.
        game.Move({1, 1});
        game.Up();
        EXPECT_EQ(button->LocalScale(), Vec3(1)) << name;
    }
    // The cool-down still standing shows that none of the three releases counted as a click.
    EXPECT_TRUE(IsOnScreen("btmMissionCD"));
}

TEST_F(Missions, TheLastMissionLeavesTheListEmpty) {
    OpenListAtLastCard(Data::GetMissionCount());
    // With every mission completed there is none left to draw, so even past the half hour the list
    // shows its closing text instead of new cards.
    game.Run("tap btnFinish; wait 2; clock '2026-01-05 11:00:00'; until txtAllMissionFinished");
}

TEST_F(MissionsOnAndroid, VideosRefreshSkipAndEndTheCoolDownOnlyWhenWatched) {
    OpenListAtLastCard(15);
    game.Run("tap btnAdvForFlush; until txtGetReward(Clone) 1; reply OnMessageVideoReward 1; wait 2");
    // The refresh neither drops the finished card that waits to be collected nor adds others
    // beside it.
    EXPECT_THAT(Data::curMissions, ElementsAre(14));

    // Plays the video twice: the reply 0 must bring a prompt and leave the pool as it was, and the
    // reply 1 must turn it into the expected one.
    const auto failThenWatch = [this](std::string_view button, std::vector<int> after) {
        const std::vector<int> before = Data::curMissions;
        game.Run(
            fmt::format("tap {}; reply OnMessageVideoReward 0; until imgFlagProm(Clone) 1; wait 3", button));
        EXPECT_EQ(Data::curMissions, before) << button;
        game.Run(fmt::format("tap {}; reply OnMessageVideoReward 1; wait 1", button));
        EXPECT_EQ(Data::curMissions, after) << button;
    };
    game.Run("tap btnFinish; until txtCd");
    // Each step starts from the pool the last one left: the cool-down ends with 15 to 19, the skip
    // takes 15 away, and the refresh fills the four cards up to five with 20. The order cannot be
    // changed.
    failThenWatch("btnRefreshWithAdv", {15, 16, 17, 18, 19});
    game.Run("tap btnSkip; until btnSkipAdv");
    failThenWatch("btnSkipAdv", {16, 17, 18, 19});
    failThenWatch("btnAdvForFlush", {16, 17, 18, 19, 20});
}

TEST_F(MissionsOnAndroid, EachWayOfEndingTheCoolDownEarlyDrawsOnePool) {
    OpenListAtLastCard(15);
    game.Run("tap btnFinish; until txtCd");
    GameDataManager::ChangeDiamond(5);
    for (const char* way : {"tap btnPayForChallengeCD", "tap btnRefreshWithAdv; reply OnMessageVideoReward 1",
                            "tap btnAdvForFlush; reply OnMessageVideoReward 1"}) {
        // Empties the record, so that the calls taken below belong to this way alone.
        game.Android()->TakeCalls();
        game.Run(fmt::format("{}; wait 2", way));
        EXPECT_FALSE(IsOnScreen("btmMissionCD")) << way;
        std::vector<std::string> draws = game.Android()->TakeCalls();
        // Keeps just the calls that stand for a draw; two of them would mean that the pool was
        // drawn twice.
        std::erase_if(draws,
                      [](const std::string& call) { return call.find(R"(["5",)") == std::string::npos; });
        EXPECT_THAT(draws, testing::SizeIs(1)) << way;

        // Starts a new cool-down for the next way. The list is left and opened again so that it
        // shows it.
        CDManager::SetChallengeCd();
        game.Run("back; wait 0.6");
        test::Find("btmTrainingGuid")->Hide();
        game.Run("tap btnMissions; until txtCd");
    }
}

TEST_F(MissionsOnAndroid, ASkipVideoSkipsItsOwnMissionHoweverLateOrOftenItIsAnswered) {
    OpenList();
    // With videos off, the tap brings a prompt and leaves no video waiting for an answer.
    game.Run("tap btnSkip#1; until btnSkipAdv; videos off; tap btnSkipAdv; until imgFlagProm(Clone) 1");
    // The video is asked for on mission 1, then its offer is cancelled and another opened on
    // mission 3. The first answer must still skip 1 and not 3, and the second must skip nothing.
    game.Run("videos on; wait 3; tap btnSkipAdv; tap btnCancel; wait 1; tap btnSkip#3; until btnSkipAdv");
    game.Run("reply OnMessageVideoReward 1; wait 1; reply OnMessageVideoReward 1; wait 1");
    EXPECT_THAT(Data::curMissions, ElementsAre(0, 2, 3, 4));
    EXPECT_EQ(Data::skipMissionCount, 1);
}

TEST_F(Missions, TheShowersAndPromptsPayOnceAndLeaveNothingBehind) {
    OpenList();
    const Ref<MissionUIManager> list = test::Find("MissionUiController")->Get<MissionUIManager>();
    // Counts the children of both objects under which the effects may appear, so that leftovers in
    // either show up.
    const auto objectCount = [&] { return list->cvsMission->ChildCount() + list->object().ChildCount(); };
    const int objects = objectCount();
    // Reckoned before the events run, as the reward for mission 0 paid a single time.
    const int gold = GameDataManager::gold + GameLevTargetManager::BalanceMissionReward(0);
    list->AwardGoldEvent(0);
    list->AwardDiamondeforeMission();
    list->RechargeStrenthEvent();
    list->showAwardTicket(Vec3(0));
    game.Wait(0.2f);
    // Proves that the count sees the effects at all; without this, the later comparison could pass
    // on nothing.
    EXPECT_GT(objectCount(), objects);

    game.Run("wait 2; expect txtDiamond 5");
    EXPECT_TRUE(IsOnScreen("btmGiveAway(Clone)")) << "the experience makes a level";
    // The one object more is the level's give-away; the showers and prompts themselves must be
    // gone.
    EXPECT_EQ(objectCount(), objects + 1);
    EXPECT_EQ(GameDataManager::gold, gold);
    EXPECT_THAT(Data::curMissions, ElementsAre(1, 2, 3, 4));
}

}  // namespace
}  // namespace game
