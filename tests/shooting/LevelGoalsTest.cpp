/*
 * Sends hits, misses and leftover counts straight to GameLevTargetManager and checks what it
 * records, when a level counts as passed or failed and what it pays. The manager's state is
 * static, so a test first writes its goals into the level table through Play, which also resets
 * the manager. The last two tests need no level: they compare the goals' wording and look up
 * special layouts.
 */
#include <gmock/gmock.h>

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameDataManager.h"
#include "modes/mission/MissionDataManager.h"
#include "shooting/GameLevTargetManager.h"
#include "shooting/SpecicalTargetsData.h"
#include "support/Harness.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

using enum GameTargetType;
using testing::ElementsAre;
using Goals = GameLevTargetManager;

class LevelGoals : public testing::Test {
protected:
    void SetUp() override { test::LoadGame(); }

    // Overwrites the first record of the training table with these goals and a reward of 100. The
    // reset has to come after the write, because the manager takes its goals from the record at
    // that moment.
    static void Play(std::vector<GameTargetData> goals, bool mayEndEarly = true) {
        GameDataManager::trainLevDatas[0] = {
            .gameTargetList = goals, .reward = 100, .isOverAdvance = mayEndEarly};
        Goals::ResetTargetData();
    }

    test::LogCapture log;
};

TEST_F(LevelGoals, EachKindCountsItsOwnEvents) {
    Play({{RequireSocre},
          {MissArrowLessThan},
          {MoreTanRings, 9},
          {HitBullEye},
          {JustSocre},
          {AtRing, 9},
          {RushShoot, 30},
          {hitColorGift, 2},
          {giftNotMoreThan},
          {bottleNotMoreThan},
          {hitColorBottle, 3},
          {None}});
    // The records stand in the order of the goals. These three hits add up to 28 for the goals
    // that count points. Two of them reach 9, one is exactly 9, and one is a bull's eye. Of the
    // counts left, 7 and then 6, the records keep 6 and not their sum.
    for (int points : {8, 9, 11}) Goals::CheckChangeTargetRecWithRing(points);
    for (int i = 0; i < 4; ++i) Goals::CheckChangeTargetRecOutObj();
    Goals::CheckChangeTargetRecHitSomeThing();
    for (int color : {1, 2, 3}) Goals::CheckHitColorGift(color);
    Goals::CheckHitColorBottle(2);
    for (int left : {7, 6}) Goals::CheckGiftLeft(left);
    EXPECT_THAT(Goals::gameTargetRecord, ElementsAre(28, 4, 2, 1, 28, 1, 28, 2, 6, 6, 1, 0));
    // The time is the rush goal's own parameter, not something that was counted.
    EXPECT_EQ(Goals::GetRushTargetTime(), 30);
}

TEST_F(LevelGoals, AnExactScoreCanBeOvershot) {
    Play({{JustSocre, 0, 50}, {HitBullEye, 0, 1, false}});
    // Exactly 50 passes at once with one star. The second goal, whose last field is false, is
    // still open and doesn't hold the pass back. One more point makes 51, which can't be taken
    // back, so failure is certain before the arrows run out.
    Goals::CheckChangeTargetRecWithRing(50);
    EXPECT_TRUE(Goals::CheckGameSuccessAdvance());
    EXPECT_EQ(Goals::GetFinishStar(true), 1);
    Goals::CheckChangeTargetRecWithRing(1);
    EXPECT_FALSE(Goals::IsPassThisLev(true));
    EXPECT_TRUE(Goals::CheckGameFailedAdvance());
}

TEST_F(LevelGoals, FewMissesAreOnlyMetAtTheEnd) {
    for (bool mayEndEarly : {false, true}) {
        Play({{MissArrowLessThan, 0, 2}}, mayEndEarly);
        Goals::CheckChangeTargetRecOutObj();
        // The argument tells whether the level is over. One miss is fewer than 2, but more could
        // follow, so the goal is met at the end and not before. The second miss breaks it for
        // good, and the level fails early just where its record allows that.
        EXPECT_FALSE(Goals::IsPassThisLev(false));
        EXPECT_TRUE(Goals::IsPassThisLev(true));
        Goals::CheckChangeTargetRecOutObj();
        EXPECT_FALSE(Goals::IsPassThisLev(true));
        EXPECT_EQ(Goals::CheckGameFailedAdvance(), mayEndEarly);
    }
}

TEST_F(LevelGoals, AModeWithoutALevelHasNone) {
    // Sent before this test has reset any goals; the manager has to cope with an event at that
    // point too.
    Goals::CheckChangeTargetRecOutObj();
    GameDataManager::gameMode = GameMode::course;
    Goals::ResetTargetData();
    EXPECT_EQ(Goals::GetTargetCount(), 0);
    EXPECT_FALSE(Goals::CheckFinishTrainAllTarget(100));
    EXPECT_EQ(Goals::GetRushTargetTime(), 0);
}

TEST_F(LevelGoals, AwardsGrowWithTheStarsAndGoldWithTheArrow) {
    const auto awards = [] {
        std::vector<int> gold;
        // Sets the manager's static starCount itself, which therefore stands at 4 after the loop.
        for (Goals::starCount = 1; Goals::starCount <= 3; ++Goals::starCount) {
            Goals::BalanceAwardWhenFinish(true);
            gold.push_back(Goals::award);
        }
        return gold;
    };
    Play({});

    const auto& arrows = EquipDataManager::GetEquipsByGrpType(EquipType::arrow);
    // The search has a lasting effect: it equips one arrow after another and stops at the first
    // with a factor of 1.2, which stays equipped for the sums below.
    ASSERT_TRUE(std::ranges::any_of(arrows, [](int id) {
        EquipDataManager::SetCurEquipId(EquipType::arrow, id, false);
        return EquipDataManager::GetPropAdd(PropType::bounds) == 1.2f;
    }));
    // Of the reward of 100, one star earns 75, two earn 87.5 and three the whole; times 1.2 that
    // makes 90, 105 and 120.
    EXPECT_THAT(awards(), ElementsAre(90, 105, 120));
    Goals::BalanceAwardWhenFinish(false);
    EXPECT_EQ(Goals::award, 0);

    MissionDataManager::missionDatas[0] = {.awardType = AwardType::gold, .reward = 10};
    MissionDataManager::missionDatas[1] = {.awardType = AwardType::diamond, .reward = 10};
    // The arrow's factor applies to gold, so 10 becomes 12, while the 10 diamonds stay as they
    // are.
    EXPECT_EQ(Goals::BalanceMissionReward(0), 12);
    EXPECT_EQ(Goals::BalanceMissionReward(1), 10);
}

TEST_F(LevelGoals, AnAwardBeyondAnIntStopsAtItsLimit) {
    Play({});
    GameDataManager::trainLevDatas[0].reward = std::numeric_limits<int>::max();
    // Play has already reset the manager with a reward of 100, so it must read the record again.
    // Three stars pay the full reward, and any bonus on the largest int would overflow.
    Goals::ResetTargetData();
    Goals::starCount = 3;
    Goals::BalanceAwardWhenFinish(true);
    EXPECT_EQ(Goals::award, std::numeric_limits<int>::max());
}

TEST(GoalTexts, DifferBetweenTheHudAndTheMissionList) {
    const struct {
        GameTargetData goal;
        const char *hud, *list;
    } texts[] = {
        {{MoreTanRings, 8, 3}, "Hit 8 point or above: ", "Hit 8 point or above: 3"},
        {{RushShoot, 30, 50}, "Rush in 30 seconds,point above:", "Rush point above 50 in 30 seconds"},
        {{hitColorGift, 2, 4}, "hit purple gift above:", "hit purple gift above: 4"},
        {{hitColorBottle, 1, 4}, "hit red bottle above:", "hit red boottle above: 4"},
        {{hitColorBottle, 3, 4}, "hit blue bottle above:", "hit blue bottle above: 4"},
        {{None}, "", ""},
    };
    // The HUD's wording leaves out the amount to reach, while the list's includes it. For a rush
    // goal the 30 is the time and the 50 the score. Both must match to the last space.
    for (const auto& text : texts) {
        EXPECT_EQ(Goals::GetTargetDesc(text.goal), text.hud);
        EXPECT_EQ(Goals::GetTargetDescForMission(text.goal), text.list);
    }
}

TEST(SpecialLayouts, AreFoundByTypeAndPosition) {
    using Layouts = SpecicalTargetsData;
    // The tables are filled here, before the lookups. Positions count from 1, so 2 is the entry at
    // index 1, and both kinds of bottle stage share one table. A type without a table, position 0
    // or one past the end gives null.
    Layouts::InitData();
    EXPECT_EQ(Layouts::GetSpecialData(TargetType::bottleMXN, 2), &Layouts::bottleTargetDatas[1]);
    EXPECT_EQ(Layouts::GetSpecialData(TargetType::bottlePlat, 2), &Layouts::bottleTargetDatas[1]);
    EXPECT_EQ(Layouts::GetSpecialData(TargetType::gift, 1), &Layouts::giftTargetDatas[0]);
    EXPECT_FALSE(Layouts::GetSpecialData(TargetType::line, 1));
    EXPECT_FALSE(Layouts::GetBallonData(0));
    EXPECT_FALSE(Layouts::GetBallonData(static_cast<int>(Layouts::ballonDatas.size()) + 1));
    EXPECT_EQ(Layouts::GetGiftName(GiftTargetType::blue), "public/lp_003");
    EXPECT_FALSE(Layouts::CreateNewBottle(BottleTargetType{0}));
}

}  // namespace
}  // namespace game
