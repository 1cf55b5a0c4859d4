/*
 * Checks the challenge mode's field of 24 computer archers: how their levels spread, whether an
 * archer's planned arrows can be shot to the end, and how shooting leads to drop-outs and ranks.
 * The field and the run's limits are static, so the fixture resets the challenge before each test,
 * and tests may write to them directly. A field is made first, then opened for a round, then taken
 * forward by RefreshRoundArrowData, one arrow at a time.
 */
#include <gmock/gmock.h>

#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "modes/challenge/AIChallegeDataManager.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

using Field = AIChallegeDataManager;
using testing::ElementsAre;

class ChallengeField : public testing::Test {
protected:
    void SetUp() override {
        // Pinned before anything is drawn, so that the random fields and plans come out the same
        // on each run.
        Random::Pin(1);
        test::LoadGame();
        GameDataManager::gameMode = GameMode::challenge;
        ChallengeDataManager::ResetChallengeData();
    }

    static int TotalOf(int id) { return Field::GetAiPlayerData(id).aiChallengeData.totalRings; }
    static auto CountOfLevel(int level) {
        return std::ranges::count(Field::aiPlayerList, level, &AIPlayer::level);
    }
};

// Each set of counts adds up to the whole field of 24: 2 + 22, then 2 + 12 + 10, then 2 + 22. In
// the last, levels 5 and 6 share the 22, so level 6 has only a lower bound.
TEST_F(ChallengeField, LevelsLieAroundThePlayers) {
    Field::PrepareField(0);
    EXPECT_EQ(CountOfLevel(2), 2);
    EXPECT_EQ(CountOfLevel(1), 22);

    Field::PrepareField(400);
    EXPECT_EQ(CountOfLevel(5), 2);
    EXPECT_EQ(CountOfLevel(4), 12);
    EXPECT_EQ(CountOfLevel(2) + CountOfLevel(3), 10);

    Field::PrepareField(600);
    EXPECT_EQ(CountOfLevel(7), 2);
    EXPECT_GE(CountOfLevel(6), 12);
    EXPECT_EQ(CountOfLevel(5) + CountOfLevel(6), 22);
}

TEST_F(ChallengeField, APlanCanBeShotToItsLastArrowAndNoFurther) {
    for (int trial = 0; trial < 2100; ++trial) {
        AIPlayer player;
        player.InitData(0);
        // Runs through levels 1 to 7, 300 trials each.
        player.level = trial % 7 + 1;
        player.InitLevData();
        SCOPED_TRACE(testing::PrintToString(player.arrowRst));
        ASSERT_EQ(Field::GetPlayerLev(player.preTotalRings), player.level);
        // The arrows of 9 and more come first: {11, 9, 8} passes, {8, 9} does not.
        ASSERT_TRUE(std::ranges::is_partitioned(player.arrowRst, [](int result) { return result >= 9; }));
        ASSERT_THAT(player.arrowRst, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(11))));

        while (!player.aiChallengeData.isFinish) player.SimulateOneShoot();
        ASSERT_EQ(player.aiChallengeData.totalArrows, player.preTotalArrowCount);
        ASSERT_NEAR(player.aiChallengeData.totalRings, player.preTotalRings, 60);
    }
}

TEST_F(ChallengeField, APlanNeverOutlastsAShortRun) {
    ChallengeDataManager::fullArrowCounts = 30;
    ChallengeDataManager::fullRings = 300;
    AIPlayer player{.level = 2};
    for (int trial = 0; trial < 500; ++trial) {
        player.InitLevData();
        ASSERT_LE(player.arrowRst.size(), 30u);
    }
    player.level = 8;
    player.InitLevData();
    EXPECT_TRUE(player.arrowRst.empty());
}

TEST_F(ChallengeField, GoodArrowsAreWonBackAndThoseWhoAreOutDropOut) {
    Field::GeneralAiPlayer();
    Field::InitDataForNewRound();
    // An 11 scores 10, so this plan totals 43. Its good arrows leave archer 3 with 3 in hand after
    // five shots, while archer 4's eights win none back and put it out.
    Field::aiPlayerList[3].arrowRst = {11, 9, 8, 8, 8};
    Field::aiPlayerList[4].arrowRst = {8, 8, 8, 8, 8};
    Field::aiPlayerList[5].arrowRst = {10, 8, 8, 8, 7};
    for (int arrow = 0; arrow < 5; ++arrow) Field::RefreshRoundArrowData();

    EXPECT_THAT(Field::uncomplPlayers, ElementsAre(3, 5));
    EXPECT_EQ(Field::GetAiPlayerData(3).aiChallengeData.surplusArrowCount, 3);
    EXPECT_EQ(Field::GetAiPlayerData(4).aiChallengeData.curArrowRing, 0);
    EXPECT_THAT((std::array{TotalOf(3), TotalOf(4), TotalOf(5)}), ElementsAre(43, 40, 41));
    EXPECT_THAT((std::array{Field::GetIdByRank(1), Field::GetIdByRank(2), Field::GetIdByRank(3)}),
                ElementsAre(3, 5, 4));
    EXPECT_TRUE(Field::isRoundCompelete);
    EXPECT_FALSE(Field::isGameOver);
}

TEST_F(ChallengeField, EveryTotalRanksBehindThoseAboveItAndAheadOfThoseBelow) {
    Field::PrepareField(400);
    Field::InitDataForNewRound();
    // Before the first arrow all 24 are level with a player on 0, who could stand anywhere from 1
    // to 25 and gets the middle place.
    EXPECT_EQ(Field::GetRank(0), 13);
    while (!Field::isGameOver) {
        Field::RefreshRoundArrowData();
        // The list runs from the fewest rings up, so the leader stands at its end.
        ASSERT_TRUE(std::ranges::is_sorted(Field::sortResult, {}, TotalOf));
        for (int rings = 0; rings <= ChallengeDataManager::fullRings; ++rings) {
            const auto countFrom = [](int least) {
                return std::ranges::count_if(Field::sortResult, [=](int id) { return TotalOf(id) >= least; });
            };
            // Ties leave a span of ranks. With totals 40, 41 and 43, a player on 41 may be second
            // or third: behind the 43, ahead of the 40.
            ASSERT_GE(Field::GetRank(rings), countFrom(rings + 1) + 1) << rings;
            ASSERT_LE(Field::GetRank(rings), countFrom(rings) + 1) << rings;
        }
    }
}

}  // namespace
}  // namespace game
