/*
 * Checks the rules and the storage of the game modes' data, without playing a match. The data
 * managers hold static state that LoadGame fills from the tables and the settings. The tests call
 * or set them directly, and load a second time to see what was really stored. Where a choice is
 * random, it is repeated often enough for each possible outcome to turn up.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/storage/Settings.h"
#include "foundation/GameDataManager.h"
#include "modes/challenge/ChallengeDataManager.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/mission/MissionDataManager.h"
#include "modes/prize/PrizeDataManager.h"
#include "modes/rush/RushDataManager.h"
#include "shooting/GameLevTargetManager.h"
#include "support/Harness.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

using testing::ElementsAre;
using Classic = ClassicDataManager;
using Missions = MissionDataManager;
using Challenge = ChallengeDataManager;

class ModeData : public testing::Test {
protected:
    void SetUp() override { test::LoadGame(); }

    static void CompleteFirstMissions(int count) {
        // Starts from the first mission each time, so a later call with a higher count finishes
        // the earlier ones again, which changes nothing for them.
        for (int id = 0; id < count; ++id) Missions::FinishOneMission(id);
    }

    /// The rank table as "rank:id" words; the player is "me".
    static std::string RankTable() {
        std::string table;
        for (const CurRoundRankRst& row : Challenge::curRankList) {
            table += fmt::format("{}:{} ", row.rank, row.id == Challenge::kFieldSize ? "me" : ToText(row.id));
        }
        return std::string(Trim(table));
    }

    test::LogCapture log;
};

TEST_F(ModeData, ThePlayerOpensTheVeryFirstClassicMatch) {
    const auto places = [] {
        std::set<int> seen;
        // Forty tries make it all but certain that both places turn up once the order is random.
        for (int i = 0; i < 40; ++i) {
            Classic::GeneneralPlayOrder();
            seen.insert(Classic::GetCurClassicData()->self);
        }
        return seen;
    };
    EXPECT_THAT(places(), ElementsAre(1));
    GameDataManager::classicPlayCount = 1;
    EXPECT_THAT(places(), ElementsAre(1, 2));
}

TEST_F(ModeData, SetsGoByPointsAndShootOffsByDistance) {
    Classic::GetCurClassicData()->self = 2;
    Classic::InitRoundData();
    // Against the rival's constant 9 the player's 10, 9 and 8 give a win, a draw and a loss.
    for (int points : {10, 9, 8}) {
        Classic::RecordScore(true, points);
        Classic::RecordScore(false, 9);
        Classic::CalRoundResult();
        Classic::ResetRoundData();
    }
    EXPECT_THAT(std::span(Classic::isWin).first(3),
                ElementsAre(GameResult::win, GameResult::draw, GameResult::fail));

    const struct {
        float own, rival;
        GameResult result;
    } shootOffs[] = {{0.1f, 0.2f, GameResult::win},  {0.2f, 0, GameResult::fail},
                     {0.2f, 0.2f, GameResult::draw}, {-1, 0.6f, GameResult::fail},
                     {0.6f, -1, GameResult::win},    {-1, -1, GameResult::draw}};
    for (const auto& shootOff : shootOffs) {
        // A distance of -1 stands for an arrow that missed: none is recorded, and the data keeps
        // its own -1. A miss loses to any hit, and two misses are a draw.
        if (shootOff.own >= 0) Classic::SetExtalDist(true, shootOff.own);
        if (shootOff.rival >= 0) Classic::SetExtalDist(false, shootOff.rival);
        // The list goes by the order of shooting, and the player was put second, so the rival's
        // distance comes first.
        EXPECT_THAT(Classic::extraDist, ElementsAre(shootOff.rival, shootOff.own));
        EXPECT_EQ(Classic::CalRoundResult(), shootOff.result);
        Classic::ResetRoundData();
        // However many shoot-offs follow the three sets, they all belong to the fourth round, with
        // one arrow each.
        EXPECT_EQ(Classic::gameRound, 4);
        EXPECT_EQ(Classic::arrowCount, 1);
    }
}

TEST_F(ModeData, TheLastArenasAreRememberedAndTheRushTableLoadsOnce) {
    Classic::curLevel = 3;
    RushDataManager::curLevel = 2;
    Classic::SetLastGameLev();
    RushDataManager::SetLastGameLev();
    // Cleared in memory, so that the values checked after loading can only come from storage.
    Classic::lastGameLev = RushDataManager::lastGameLev = 0;
    // A marker that would be overwritten if the second load read the table again.
    RushDataManager::GetCurRushData()->fee = -7;
    test::LoadGame();
    EXPECT_EQ(Classic::lastGameLev, 3);
    EXPECT_EQ(RushDataManager::lastGameLev, 2);
    EXPECT_EQ(RushDataManager::GetCurRushData()->fee, -7);
}

TEST_F(ModeData, MissionsComeInOrderThenFromAWideningWindow) {
    CompleteFirstMissions(49);
    Missions::GenerateBitchMission();
    EXPECT_THAT(Missions::curMissions, ElementsAre(49, 50, 51, 52, 53));

    const int count = Missions::GetMissionCount();
    // The window starts at the first unfinished mission and ends before a limit that grows with
    // the number completed: 50 done offers 50 to 74, 65 done offers 65 to 99, and from 120 on all
    // the rest is open.
    for (const auto& [completed, reach] : {std::pair{50, 75}, {65, 100}, {119, 130}, {120, count}}) {
        CompleteFirstMissions(completed);
        std::set<int> offered;
        // Enough batches of five for both ends of the widest window to turn up.
        for (int i = 0; i < 200; ++i) {
            Missions::GenerateBitchMission();
            ASSERT_EQ(std::set(Missions::curMissions.begin(), Missions::curMissions.end()).size(), 5);
            offered.insert(Missions::curMissions.begin(), Missions::curMissions.end());
        }
        EXPECT_EQ(*offered.begin(), completed);
        EXPECT_EQ(*offered.rbegin(), reach - 1);
    }

    CompleteFirstMissions(count - 2);
    // The number returned is that of the missions handed out, fewer than five when fewer are left.
    EXPECT_EQ(Missions::GenerateBitchMission(), 2);
    CompleteFirstMissions(count);
    EXPECT_EQ(Missions::GenerateBitchMission(), 0);
}

TEST_F(ModeData, AShortMissionTableNarrowsTheWindow) {
    // With 54 missions done the window would reach past mission 60, so it has to stop at the end
    // of the table.
    Missions::missionDatas.resize(60);
    Missions::uncompeleteMissions = {54, 55, 56, 57, 58, 59};
    for (int i = 0; i < 20; ++i) {
        Missions::GenerateBitchMission();
        EXPECT_THAT(Missions::curMissions, testing::IsSubsetOf(Missions::uncompeleteMissions));
    }
}

TEST_F(ModeData, MissionProgressIsStoredAtOnce) {
    Missions::FinishOneMission(1);
    Missions::FinishOneMission(2);
    Missions::SkipAMission();
    Missions::RemoveMissionAfterAward(2);
    test::LoadGame();
    // Finishing a mission leaves it in the pool, as 1 shows; it goes when its award is taken, as 2
    // did.
    EXPECT_THAT(Missions::curMissions, ElementsAre(0, 1, 3, 4));
    EXPECT_EQ(Missions::GetCompleteCount(), 2);
    EXPECT_EQ(Missions::GetFinishChallengeCount(), 1);
}

TEST_F(ModeData, StoredListsAreCutToTheTables) {
    // Of these, -1 and 9999 are outside the table and the second 7 is a duplicate, which leaves 7
    // and 2 in their stored order.
    Settings::SetString("MissionPool", "7|-1|9999|7|2");
    Settings::SetString("mapsetCourse", "5|1|1");
    test::LoadGame();
    EXPECT_THAT(Missions::curMissions, ElementsAre(7, 2));
    EXPECT_EQ(Settings::GetString("mapsetCourse"), "5");
}

TEST_F(ModeData, TheFirstFourPrizeGamesComeInOrder) {
    GameDataManager::gameMode = GameMode::drawPrize;
    std::vector<int> rows;
    for (int game = 0; game < 100; ++game) {
        // Each game starts with a prize of this kind from before, and the reset must clear it.
        PrizeDataManager::AddNewPrize({AwardType::equip});
        PrizeDataManager::ResetPrizeGameData();
        rows.push_back(PrizeDataManager::curIndex);
        ASSERT_EQ(GameLevTargetManager::gameLevData.id, PrizeDataManager::GetCurLevData()->id);
        ASSERT_FALSE(PrizeDataManager::GetEquipPrize());
    }
    EXPECT_THAT(std::span(rows).first(4), ElementsAre(0, 1, 2, 3));
    // After the first four, the 96 games left must have drawn every row of the table.
    EXPECT_EQ(std::set(rows.begin() + 4, rows.end()).size(), PrizeDataManager::prizeDatas.size());
    EXPECT_EQ(Settings::GetInt("DrawPrizeCount"), 100);
}

TEST_F(ModeData, TheRankTableShowsThePodiumAndThePlayersNeighbours) {
    Challenge::ResetChallengeData();
    // The player starts last, behind the field of 24.
    EXPECT_EQ(RankTable(), "1:0 2:1 3:2 19:18 20:19 21:20 22:21 23:22 24:23 25:me");
    // Ten rows: the first three and seven around the player, four above and two below. Near the
    // bottom the window moves up to end at 25, so rank 24 has five above and one below.
    const std::pair<int, const char*> tables[] = {
        {1, "1:me 2:101 3:102 4:103 5:104 6:105 7:106 8:107 9:108 10:109"},
        {8, "1:101 2:102 3:103 4:104 5:105 6:106 7:107 8:me 9:108 10:109"},
        {15, "1:101 2:102 3:103 11:111 12:112 13:113 14:114 15:me 16:115 17:116"},
        {24, "1:101 2:102 3:103 19:119 20:120 21:121 22:122 23:123 24:me 25:124"},
    };
    for (const auto& [rank, table] : tables) {
        // The function is asked for places in the field without the player, so those below move up
        // by one: with the player eighth, rank 9 shows the field's eighth, 108.
        Challenge::UpdateRank(rank, [](int place) { return 100 + place; });
        EXPECT_EQ(RankTable(), table);
    }
}

TEST_F(ModeData, ChallengeRecordsMustBeBeatenAndRewardsRoundToEven) {
    const int fullRings = Challenge::fullRings;
    Challenge::curRings = 5;
    Challenge::CheckBreakRecord();
    EXPECT_TRUE(Challenge::IsBreakRecord());
    test::LoadGame();
    EXPECT_EQ(Challenge::fullRings, fullRings);
    EXPECT_EQ(Challenge::GetChallengeBestRound(), 1);
    // Equalling the record is not beating it.
    Challenge::CheckBreakRecord();
    EXPECT_FALSE(Challenge::IsBreakRecord());

    Challenge::challengeDatas[0].degreeOfDifficulty = 1;
    // The reward is half the rings here: 2.5 goes down to 2 and 3.5 below goes up to 4, each to
    // the even neighbour.
    EXPECT_EQ(Challenge::BalanceReward(), 2);
    Challenge::curRings = 7;
    EXPECT_EQ(Challenge::BalanceReward(), 4);
}

TEST_F(ModeData, ARiseOnTheLeaderboardPaysEachNewLevelOnce) {
    for (const auto& [rings, level] : {std::pair{199, 1}, {200, 2}, {499, 6}, {500, 7}, {600, 7}}) {
        EXPECT_EQ(Challenge::GetPlayerLev(rings), level);
    }
    Challenge::SaveChallengeBestRings(300);
    Challenge::SaveGoogleHistRank(10);
    // No rank and an unchanged rank pay nothing. Moving up from 10 to 9 pays for two levels at
    // once, and moving on to 8 pays nothing more, since both have been paid.
    EXPECT_EQ(Challenge::CheckRewardGold(0), 0);
    EXPECT_EQ(Challenge::CheckRewardGold(10), 0);
    EXPECT_EQ(Challenge::CheckRewardGold(9), 1200 + 1500);
    EXPECT_EQ(Challenge::CheckRewardGold(8), 0);
}

}  // namespace
}  // namespace game
