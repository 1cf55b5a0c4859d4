/*
 * Plays whole races of rush mode in a running scene through simulated input, then checks scores,
 * rewards, stored records, the clock and the rival's conduct. Begin enters a race, the bot shoots
 * in it, and the wait helpers run the game until a status, a time or the menus are reached.
 * SetRival pins the rival's otherwise varying shots and needs a race that has begun. RushBalance
 * builds on the same fixture and plays series of races with archers of a set scatter. TearDown
 * compares the logged errors with the expected ones, so in most tests a single error is a failure.
 */
#include <gtest/gtest.h>

#include "Aims.h"
#include "driver/Bot.h"
#include "driver/Screen.h"
#include "engine/storage/Settings.h"
#include "foundation/CDManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "hud/ExcetingUi.h"
#include "hud/RushUiManager.h"
#include "modes/rush/RushControl.h"
#include "modes/rush/RushDataManager.h"
#include "modes/rush/RushDentargMatch.h"
#include "screens/UIBaseManager.h"
#include "shooting/EnvironmentManager.h"
#include "shooting/ShooterManager.h"
#include "shooting/targets/BridleManager.h"
#include "shooting/targets/TargetMovement.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

using Race = RushDataManager;
using Player = GameDataManager;
using enum ShootStatus;
using test::TextOf;

class RushRace : public testing::Test {
protected:
    // The setting goes in before the game is loaded, so that loading finds it. Gold and diamonds
    // are read after loading and serve as the base for the sums in the tests.
    void SetUp() override {
        driver.Run("set isPassCourse 1");
        test::LoadGame();
        gold = Player::gold;
        diamonds = Player::diamond;
    }
    void TearDown() override { EXPECT_EQ(driver.Errors(), expectedErrors); }

    void Begin(int arena = 1) { test::EnterGame(driver, GameMode::rush, arena); }

    /// From now on the rival shoots with this precision, after pauses of that many seconds.
    void SetRival(float precision, float interval) {
        // All levels of the arena are changed, because the tests don't fix which one the model
        // draws. Equal lower and upper bounds leave nothing to chance.
        for (GameAiMatch& level : model.aiMatchDatas.at(Race::curLevel - 1).matchData) {
            level.minScore = level.maxScore = precision;
            level.minShootInterval = level.maxShootInterval = interval;
        }
    }

    // The scene is looked up on each call, since every race builds its own. It may only be called
    // while a race is running: in the menus CurrentGame is empty.
    static RushControl& Control() { return *test::CurrentGame().As<RushControl>(); }
    void WaitFor(ShootStatus status) {
        driver.WaitFor([&] { return Control().getShootStatus() == status; }, "a status", 60);
    }
    // In spite of its name rushLastTime counts up from the start. Tests that want the end of a
    // race set it to just under rushTotalTime.
    void WaitForClock(float seconds) {
        driver.WaitFor([&] { return Race::rushLastTime >= seconds; }, "the clock", 60);
    }
    void WaitForMenus() {
        driver.WaitFor([] { return !test::CurrentGame(); }, "the menus", 60);
    }
    static bool IsShown(std::string_view path) { return bool(test::TryFind(path)); }
    bool Heard(std::string_view cue) { return driver.TakeEvents().Dump().find(cue) != std::string::npos; }

    // The driver has to be declared before the bot, which is built from it: members are
    // initialised in the order of their declaration.
    test::Driver driver;
    test::Bot bot{driver};
    RushDentargMatch& model = RushDentargMatch::GetInstance();
    int gold = 0, diamonds = 0;
    std::vector<std::string> expectedErrors;
};

TEST_F(RushRace, TheHigherScoreWinsThePot) {
    Begin(3);
    EXPECT_EQ(TextOf("btmPlayer1/txtgName"), Player::showUserId);
    bot.Finish();
    WaitFor(waitForOver);
    driver.Wait(1.5f);
    EXPECT_EQ(TextOf("btmPlayer1/btmNormRoud/txtScore"), ToText(Race::selfScore));
    WaitForMenus();

    EXPECT_EQ(UIBaseManager::GetTopUiName(), "cvsRushFinish");
    EXPECT_EQ(Race::gameResult, GameResult::win);
    // The starting arrow adds 2% of the fee, and the starting sight 2% of the experience.
    EXPECT_EQ(Settings::GetInt("GameGold"), gold + 2 * 1500 + 30);
    // Gold was read before the race and EnterGame takes no fee, as the test of a loss shows. The
    // whole pot of 2 x 1500 therefore appears as gain.
    EXPECT_EQ(Settings::GetInt("GameDiamond"), diamonds + 2);
    // That is 500 and the sight's 2%.
    EXPECT_EQ(Settings::GetInt("GameExp"), 510);
    EXPECT_EQ(Player::timeWinGold, 1515);
    EXPECT_EQ(Player::bestRushScore, Race::selfScore);
    EXPECT_EQ(Player::rushPlayCount, 1);
    EXPECT_EQ(Player::rushWinCount, 1);
    EXPECT_EQ(Player::winSteakCount, 1);
    EXPECT_EQ(Settings::GetString("RushLevWinCounts"), "0|0|1|0|0|0");
    // A paid win starts a pause in which no other is paid. A draw doesn't start it, as the test of
    // a draw checks.
    EXPECT_FALSE(CDManager::CanSumbitScore());
}

TEST_F(RushRace, ALossPaysHalfTheExperienceAndEndsTheStreak) {
    // The streak starts at 4 so that its end can be seen.
    Player::SetWinSteak(4);
    Begin();
    EXPECT_EQ(bot.Shoot(kMiss), 0);
    EXPECT_EQ(bot.Shoot(InRing(3)), 3);
    WaitForMenus();

    EXPECT_EQ(Race::gameResult, GameResult::fail);
    // Nothing is paid, so the key may never have been written. The default covers that case.
    EXPECT_EQ(Settings::GetInt("GameGold", gold), gold);
    // Here it is 200 and 2%, and for the draw below 300 and 2%, which makes 306.
    EXPECT_EQ(Settings::GetInt("GameExp"), 204);
    EXPECT_EQ(Player::winSteakCount, 0);
    EXPECT_EQ(Player::bestRushScore, 3);
    EXPECT_EQ(Settings::GetString("RushLevwinStreaks"), "-1|0|0|0|0|0");
}

TEST_F(RushRace, ADrawReturnsTheFeeAndCountsAsAWin) {
    Begin();
    // The rival still gets one arrow off, which scores 7 because 7.5 is cut down. The pause of 100
    // s keeps a second one out of the race, so a single 7 by the player is a draw.
    SetRival(7.5f, 100);
    EXPECT_EQ(bot.Shoot(InRing(7)), 7);
    WaitForMenus();

    EXPECT_EQ(Race::gameResult, GameResult::draw);
    EXPECT_EQ(Settings::GetInt("GameGold"), gold + 200);
    EXPECT_EQ(Settings::GetInt("GameDiamond"), diamonds + 1);
    EXPECT_EQ(Settings::GetInt("GameExp"), 306);
    EXPECT_EQ(Player::rushWinCount, 1);
    EXPECT_EQ(Player::winSteakCount, 1);
    EXPECT_EQ(Player::timeWinGold, 0);
    EXPECT_EQ(Settings::GetString("RushLevWinCounts"), "1|0|0|0|0|0");
    EXPECT_TRUE(CDManager::CanSumbitScore());
}

TEST_F(RushRace, AWinRightAfterAnotherPaysNothing) {
    Begin();
    bot.Finish();
    // The time is set after the shooting is over but before the result is paid, so this win falls
    // into the pause that follows another.
    CDManager::SetLastSumbitScoreTime();
    // The error is announced twice: to the driver, and to the comparison in TearDown, which then
    // demands exactly this one.
    expectedErrors = {"multidata is invalid"};
    driver.ExpectError(expectedErrors[0]);
    WaitForMenus();
    EXPECT_EQ(Player::gold, gold);
    EXPECT_EQ(model.winCount[0], 0);
}

TEST_F(RushRace, TheRivalsArrowsLandWhereTheyScoreHoweverTheTargetMoves) {
    std::set<TargetType> paths;
    // Races alternate between arenas 6 and 2 until seven kinds of movement have been seen. The
    // movement isn't chosen here, so the limit of 100 races stops a search that finds no new kind.
    for (int race = 0; paths.size() < 7; ++race) {
        ASSERT_LT(race, 100);
        Begin(race % 2 == 0 ? 6 : 2);
        // A kind that was already tested is skipped by starting the next race over this one.
        if (!paths.insert(Race::GetCurRushData()->bridleMoveType).second) continue;
        SetRival(8.5f, 1);
        for (int arrow = 1; arrow <= 4; ++arrow) {
            // Some fly while the player's shot freezes the target, or while it glides back.
            const bool isShooting = arrow % 2 == 0;
            // For even arrows the player draws before the rival shoots and releases while that
            // arrow is in the air, so the target changes its motion under it.
            if (isShooting) bot.Draw();
            driver.WaitFor([] { return Control().isAiShooting; }, "the rival's shot");
            if (isShooting) bot.Release();
            driver.WaitFor([] { return !Control().isAiShooting; }, "its landing");
            const Vec2 offCentre(Control().otherArrow->Position() - Control().bridle->Position());
            // Rings are counted inwards from 11, so a precision of 8.5 must land 11 - 8.5 = 2.5
            // rings from the centre, measured where the target is at the landing.
            EXPECT_NEAR(glm::length(offCentre) / GameConfig::radiusPerRing, 2.5f, 0.1f);
            EXPECT_TRUE(Control().otherArrow->IsWithin(*Control().bridle));
            // Points are cut to whole ones, so four arrows of 8.5 add up to 32 and not 34.
            EXPECT_EQ(TextOf("btmPlayer2/btmNormRoud/txtScore"), ToText(8 * arrow));
        }
    }
}

// Both pop-ups bear the same name and are told apart by their parent alone.
TEST_F(RushRace, TheRivalsPointsPopUpApartFromThePlayers) {
    Begin();
    SetRival(7.5f, 100);
    driver.Run("until rivalPoints/imgPoint(Clone); expect rivalPoints/imgPoint(Clone) '7 Point'");
    bot.Shoot(InRing(4));
    driver.Run("wait 0.1; expect cvsGame/imgPoint(Clone) '4 Point'");
}

TEST_F(RushRace, TheRivalHoldsItsShotWhileThePlayersIsShown) {
    Begin();
    SetRival(5.5f, 1);
    bot.Draw();
    driver.WaitFor([] { return Control().isAiShooting; }, "the rival's shot");
    bot.Aim(kMiss);
    driver.WaitFor([] { return !Control().isAiShooting; }, "its landing");
    bot.Release();
    // With pauses of 1 s another shot falls due while the player's miss is shown. It must not
    // start in any frame until the new arrow is there, and then follows almost at once.
    while (!Control().shooterManager->isArrowNew) {
        ASSERT_FALSE(Control().isAiShooting);
        driver.Frame();
    }
    driver.Wait(0.15f);
    EXPECT_TRUE(Control().isAiShooting);
}

TEST_F(RushRace, TheRivalsHitDoesNotSendTheCameraAfterThePlayersMiss) {
    Begin();
    bot.Draw();
    bot.Aim(kMiss);
    driver.Move(Screen::Size() * Vec2(0.62f, 0.36f));
    driver.WaitFor([] { return Control().isAiShooting; }, "the rival's shot");
    const int before = Race::otherScore;
    bot.Release();
    // The rival scores while the player's miss is still being shown. The flag has to speak of the
    // player's arrow only, or the view would go to a hit that the player didn't make.
    driver.WaitFor([&] { return Race::otherScore > before; }, "its hit");
    ASSERT_EQ(Control().getShootStatus(), showResult);
    EXPECT_FALSE(Control().isHitBridle);
}

TEST_F(RushRace, AFullMeterSkipsTheLookAtTheHitAndAMissEmptiesIt) {
    Begin();
    const Ref<ExcetingUi> meter = Control().rushUiManager->excetingUi;
    bot.Shoot(InRing(9));
    EXPECT_EQ(Control().getShootStatus(), showResult);
    EXPECT_GT(meter->excetingPrecent, 0);
    bot.Shoot(kMiss);
    EXPECT_EQ(meter->excetingPrecent, 0);
    // A shot at the centre fills the meter by itself, even straight after the miss emptied it. The
    // game then goes to the next round without the pause that the 9 got above.
    bot.Shoot();
    EXPECT_TRUE(meter->IsInExceting());
    EXPECT_EQ(Control().getShootStatus(), nextRound);
}

TEST_F(RushRace, WithoutAMeterANineIsFastAndAMissDoesNoHarm) {
    Begin();
    // With no meter to ask, the points decide: a 9 goes straight on and an 8 is shown. With a
    // meter that isn't full, as in the test above, a 9 is shown as well.
    Control().rushUiManager->excetingUi = nullptr;
    EXPECT_EQ(bot.Shoot(kMiss), 0);
    EXPECT_EQ(bot.Shoot({0, -0.9f}), 0);
    bot.Shoot(InRing(8));
    EXPECT_EQ(Control().getShootStatus(), showResult);
    bot.Shoot(InRing(9));
    EXPECT_EQ(Control().getShootStatus(), nextRound);
}

TEST_F(RushRace, TheStartSignalTheClockAndTheWindKeepTime) {
    // The text is found anew on each call, so the colour is always the current one.
    const auto color = [] { return test::Find("txtCutdown")->Get<Text>()->color; };
    Begin();
    const int length = static_cast<int>(GameConfig::rushTotalTime);
    driver.Run(fmt::format(
        "wait 0.5; expect txtReady READY; wait 1; expect txtReady GO!; expect txtCutdown {}", length));
    EXPECT_GT(test::Find("txtReady")->Get<Text>()->color.a, 0.9f);
    WaitForClock(0.3f);
    EXPECT_FALSE(IsShown("imgReady"));
    EXPECT_TRUE(test::IsOnScreen("txtCutdown") && test::IsOnScreen("excetingUi"));
    // The display drops fractions: 0.3 s into the race it already shows one second less than the
    // full length.
    EXPECT_EQ(TextOf("txtCutdown"), ToText(length - 1));

    // In the first arena each new wind is stronger.
    const float firstWind = Control().environmentManager->windForce;
    bot.Shoot();
    WaitForClock(15);
    // The shot brings no new wind, and neither do the first 15 s. The change is expected by the
    // middle of the race.
    EXPECT_EQ(Control().environmentManager->windForce, firstWind);
    // The clock turns yellow once less than half the race is left, and red under 8 s.
    const float lastAmple = static_cast<float>(length) - std::ceil(GameConfig::rushTotalTime / 2);
    // The colour follows the whole seconds on display. In a race of 75 s, for example, lastAmple
    // is 75 - 38 = 37: at 36.9 s the clock shows 38, which is over half, and at 37.3 s it shows
    // 37, which is under.
    WaitForClock(lastAmple - 0.1f);
    EXPECT_GT(Control().environmentManager->windForce, firstWind);
    EXPECT_EQ(color(), Color::Bytes(37, 224, 237));
    WaitForClock(lastAmple + 0.3f);
    EXPECT_EQ(color(), Color::Bytes(233, 204, 0));
    // With 8.1 s left the clock shows 8 and nothing flashes yet. With 7.7 s left it shows 7, and
    // the red stage has begun.
    WaitForClock(static_cast<float>(length) - 8.1f);
    EXPECT_FALSE(IsShown("imgTimeOutFade"));
    WaitForClock(static_cast<float>(length) - 7.7f);
    EXPECT_EQ(color(), Color::Bytes(235, 47, 10));
    EXPECT_TRUE(IsShown("imgTimeOutFade"));
    WaitFor(waitForOver);
    driver.Run("until imgFinish; expect txtCutdown 0");
}

TEST_F(RushRace, AnArrowInTheAirAtTheBellScoresButReopensNothing) {
    for (const auto& [offset, points] : {std::pair(Vec2(0), 10), {InRing(5), 5}, {Vec2(0, -0.9f), 0}}) {
        Begin();
        bot.Draw();
        bot.Aim(offset);
        // Only 0.05 s remain at the release, so the bell rings while the arrow is in flight.
        Race::rushLastTime = GameConfig::rushTotalTime - 0.05f;
        bot.Release();
        driver.Wait(1.5f);
        EXPECT_EQ(Race::selfScore, points);
        // The landing must add its points without moving the status back to showing a result or to
        // a new round.
        EXPECT_EQ(Control().getShootStatus(), waitForOver);
        WaitForMenus();
        // Two wins too close together log an error, and TearDown accepts none here, so the races
        // are kept apart.
        driver.Wait(31);
    }
}

TEST_F(RushRace, AButtonHeldAtTheBellOnlyPutsTheResultOff) {
    Begin();
    bot.Draw();
    bot.Aim();
    Race::rushLastTime = GameConfig::rushTotalTime - 0.1f;
    bot.Release();
    driver.Down(test::Find("btnPauseGame")->ScreenRect().Center());
    driver.Wait(3);
    // As long as the button is down the race stays in this status. The menus come only after it is
    // let go.
    EXPECT_EQ(Control().getShootStatus(), finish);
    driver.Up();
    WaitForMenus();
    EXPECT_EQ(Race::gameResult, GameResult::win);
}

TEST_F(RushRace, AHeldButtonDoesNotLeaveTheTargetStanding) {
    Begin();
    bot.Shoot();
    driver.Wait(0.1f);
    driver.Down(test::Find("btnPauseGame")->ScreenRect().Center());
    // The pointer leaves the button before it is lifted, so that no tap opens the pause panel.
    driver.Run("wait 1; move 250 600; up");
    WaitFor(drawArrow);
    const Vec3 before = Control().bridle->Position();
    driver.Wait(1);
    EXPECT_GT(glm::distance(Control().bridle->Position(), before), 0.02f);
}

TEST_F(RushRace, ThePausePanelDoesNotStopTheRaceAndLeavingEndsTheStreak) {
    Player::SetWinSteak(4);
    Begin();
    driver.Run("tap btnPauseGame; wait 8");
    // The rival has scored during these 8 s, which shows that time runs on behind the panel.
    EXPECT_GT(Race::otherScore, 0);
    driver.Tap("btnGotoLogo");
    WaitForMenus();
    EXPECT_EQ(UIBaseManager::GetTopUiName(), "cvsRushSelect");
    EXPECT_EQ(Player::winSteakCount, 0);
    EXPECT_EQ(Player::exp, 0);
}

TEST_F(RushRace, LeavingAfterTheBellDoesNotCostTheWin) {
    Begin();
    bot.Finish();
    // The result already stands when the player leaves, so unlike leaving in mid-race this keeps
    // the win, the gold and the streak.
    driver.Run("back; until btnGotoLogo; tap btnGotoLogo");
    WaitForMenus();
    EXPECT_EQ(Race::gameResult, GameResult::win);
    EXPECT_EQ(Player::winSteakCount, 1);
    EXPECT_GT(Player::gold, gold);
}

TEST_F(RushRace, OnlyALongLossOfTheNetworkOrTheFocusEndsTheRace) {
    Begin();
    // The network returns 3 s after the prompt appears, and the race can go on. The loss of 9 s
    // further down ends it without waiting for the return.
    driver.Run("network off; until palNetWorkProm; wait 3; network on; wait 1");
    EXPECT_FALSE(IsShown("palNetWorkProm"));
    EXPECT_EQ(bot.Shoot(), 10);
    driver.Run("network off; wait 9");
    EXPECT_FALSE(test::CurrentGame());
    driver.Run("network on; until btnTrain");

    Begin();
    driver.Run("focus off; wait 5; focus on; wait 1; focus off; wait 15");
    // While the focus is away the race is still there, even after 15 s. It ends only when the
    // focus comes back, whereas the earlier loss of 5 s had no effect.
    EXPECT_TRUE(test::CurrentGame());
    driver.Run("focus on; wait 1");
    EXPECT_FALSE(test::CurrentGame());
}

TEST_F(RushRace, EachLevelOfRivalStandsForMoreThanTheLast) {
    // The weakest: a 6 every 6 s of the race, at 12 m, in the least wind, on a cycle of 14 s.
    const double shots = std::trunc(GameConfig::rushTotalTime / 6);
    EXPECT_EQ(model.aiMatchDatas[0].matchData[0].minEvaluate,
              static_cast<int>(6 * 1.02 * 1.06 * 1.46 * shots * 20));
    // The search looks for a neighbour that is not larger than the one before it. Reaching the end
    // means that the values rise strictly, so two equal levels would fail too.
    for (const DentargAiData& arena : model.aiMatchDatas) {
        EXPECT_EQ(
            std::ranges::adjacent_find(arena.matchData, std::greater_equal{}, &GameAiMatch::minEvaluate),
            arena.matchData.end());
    }
}

// ---- Balance

struct Skill {
    const char* name;
    float scatter;  ///< In rings.
    float dawdle;   ///< Seconds that are added to each aim.
};
constexpr Skill kSkills[] = {{"poor", 3.2f, 2}, {"fair", 1.9f, 1.2f}, {"good", 0.9f, 0.5f}};

class RushBalance : public RushRace {
protected:
    // Each field is a mean over the races: every race adds its value times 1 / races, so one win
    // in 8 adds 0.125.
    struct Record {
        float winRate = 0, rivalLevel = 0, score = 0;
    };

    /// A new player's first races in that arena.
    Record Play(int arena, const Skill& skill, int races) {
        Settings::DeleteAll();
        model.InitData();
        const float share = 1.f / static_cast<float>(races);
        Record record;
        for (int race = 0; race < races; ++race) {
            Begin(arena);
            // Draw returns false once the race takes no more arrows. The dawdling uses up race
            // time, so a slow archer also gets fewer shots.
            while (bot.Draw()) {
                driver.Wait(skill.dawdle);
                // The distance follows the same normal scatter in two dimensions as in the tests
                // of classic mode. The next line turns rings into a length and gives it a random
                // direction.
                const float rings = skill.scatter * std::sqrt(-2 * std::log(Random::Float(1e-6f, 1)));
                bot.Shoot(Normalized(Random::InUnitCircle()) * rings * GameConfig::radiusPerRing);
            }
            // The last, refused draw may leave the pointer down, and a held pointer puts the
            // result off.
            driver.Up();
            WaitFor(gameOver);
            // A draw counts as a success here, just as it does in the player's own records.
            record.winRate += Race::gameResult == GameResult::fail ? 0 : share;
            record.rivalLevel += static_cast<float>(model.GetAiLev()) * share;
            record.score += static_cast<float>(Race::selfScore) * share;
        }
        return record;
    }
};

TEST_F(RushBalance, ABetterPlayerMeetsBetterRivals) {
    const Record poor = Play(2, kSkills[0], 8), good = Play(2, kSkills[2], 8);
    EXPECT_GT(good.rivalLevel, poor.rivalLevel + 3);
    EXPECT_GT(poor.winRate, 0);
}

// A short form of the tuning below: in the first and the last arena, a poor and a good archer each win some
// races and lose some.
TEST_F(RushBalance, EveryArcherWinsSomeRacesAndLosesSome) {
    for (const int arena : {1, 6}) {
        for (const Skill& skill : {kSkills[0], kSkills[2]}) {
            const Record record = Play(arena, skill, 16);
            // With 16 races the limits mean at least 2 and at most 14 successes: 1 of 16 is 0.06,
            // and 15 of 16 is 0.94.
            EXPECT_GE(record.winRate, 0.1f) << "arena " << arena << ", " << skill.name;
            EXPECT_LE(record.winRate, 0.9f) << "arena " << arena << ", " << skill.name;
        }
    }
}

// For tuning Conf/RushAiMatchA; it takes minutes. Run it with --gtest_also_run_disabled_tests.
TEST_F(RushBalance, DISABLED_PrintWinRates) {
    for (const int arena : {1, 3, 6}) {
        for (const Skill& skill : kSkills) {
            const Record record = Play(arena, skill, 100);
            fmt::print("arena {}, {} player: scores {:.0f}, wins {:.0f}% against level {:.1f}\n", arena,
                       skill.name, record.score, record.winRate * 100, record.rivalLevel);
            // Each row takes a hundred races, so it is pushed out at once and not left in the
            // buffer.
            std::fflush(stdout);
        }
    }
}

}  // namespace
}  // namespace game
