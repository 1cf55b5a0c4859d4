/*
 * Feeds the model that picks classic mode's rival with match results and reads back the level it
 * draws, the lists it stores and the flag it gives. No scene is needed: the match state is static
 * and the model is one shared instance. Every test starts by loading the game. Play and Simulate
 * both reset the model, fill its arrow records and close with BalanceEvaluate, and that order
 * matters because the reset also draws the level that GetAiLev then reports.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/storage/Settings.h"
#include "foundation/PrefsArrayStore.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/classic/ClassicDentargMatch.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

using Match = ClassicDataManager;

class OpponentModel : public testing::Test {
protected:
    void SetUp() override { test::LoadGame(); }

    /// A match in which every arrow has this evaluation.
    void Play(int arrowEvaluation, bool isWon) {
        // The reset has to come first: it draws the rival for this match, and the forged records
        // below must not be wiped by it. A level read after Play is therefore the one this match
        // was played against.
        model.ResetAiData();
        // Four equal arrows make the mean equal to the argument. The stored figure is a hundred
        // times as large, so Play(10, true) stores a best of 1000.
        model.evaluateRecord.assign(4, arrowEvaluation);
        model.arrowCount = 4;
        model.BalanceEvaluate(isWon);
    }

    /// A whole match by the rules but without a scene, for a player whose arrows scatter by that many rings.
    bool Simulate(float scatter) {
        Match::GeneneralPlayOrder();
        model.ResetAiData();
        Match::InitRoundData();
        int balance = 0;
        // There is no condition here, so the break is the only way out. ResetRoundData runs only
        // if another round follows.
        for (;; Match::ResetRoundData()) {
            const ClassicRoundData& set = *Match::GetCurRoundClassicData();
            for (int arrow = 0; arrow < Match::arrowCount; ++arrow) {
                // This is the distance from the centre of a shot that scatters normally in two
                // dimensions, with a spread of that many rings. The lower limit of 1e-6 keeps the
                // logarithm finite. A draw of 0.5 gives a factor of about 1.18, so a scatter of
                // 1.9 lands 2.2 rings out and scores 8.
                const float rings = scatter * std::sqrt(-2 * std::log(Random::Float(1e-6f, 1)));
                const float own = std::max(0.f, 11 - rings);
                Score(true, own);
                Score(false,
                      Match::IsShootOff() ? model.CalAiDecvShootResult() : model.CalAiOneShootResult());
                model.RecordEvaluate(own, Random::Float(set.minWind, set.maxWind), set.distBridle, 0);
                ++model.arrowCount;
            }
            const GameResult result = Match::CalRoundResult();
            balance += (result == GameResult::win) - (result == GameResult::fail);
            // The match ends once the lead exceeds what the remaining rounds can make up. With
            // gameRound at 2 the limit is 1, so a lead of 2 ends it and a lead of 1 does not. From
            // 3 on the limit is 0, and only a tie goes on.
            if (std::abs(balance) > std::max(0, 3 - Match::gameRound)) break;
        }
        model.BalanceEvaluate(balance > 0);
        return balance > 0;
    }

    static void Score(bool isSelf, float precision) {
        // Precision runs up to 11 at the dead centre, so the points are capped. A precision of
        // 10.6 scores 10 and lies 0.4 rings from the centre.
        Match::RecordScore(isSelf, std::min(10, static_cast<int>(precision)));
        Match::SetExtalDist(isSelf, 11 - precision);
    }

    ClassicDentargMatch& model = ClassicDentargMatch::GetInstance();
};

// The product is cut to a whole number and not rounded: 19.2 x 1.5 is 28.8 and gives 28. In the
// last argument 0 adds nothing, while 10 adds more than 55 does.
TEST_F(OpponentModel, AnArrowIsWorthMoreInWindAtADistanceAndOnTheMove) {
    EXPECT_EQ(model.CalOneArrowEvaluate(9.5f, 0, 10, 0), 9);
    EXPECT_EQ(model.CalOneArrowEvaluate(10, 2, 30, 0), 19);   // 1.2 x 10 x 1.6
    EXPECT_EQ(model.CalOneArrowEvaluate(10, 2, 30, 55), 21);  // x 1.1
    EXPECT_EQ(model.CalOneArrowEvaluate(10, 2, 30, 10), 28);  // x 1.5
}

// Converting a float that doesn't fit an int is undefined in C++, so the limits must be applied
// before the cast. NaN needs a case of its own, because every ordered comparison with it is false.
TEST_F(OpponentModel, EvaluationsStopAtTheLimitsOfAnInt) {
    EXPECT_EQ(model.CalOneArrowEvaluate(3e38f, 0, 10, 0), std::numeric_limits<int>::max());
    EXPECT_EQ(model.CalOneArrowEvaluate(-3e38f, 0, 10, 0), std::numeric_limits<int>::min());
    EXPECT_EQ(model.CalOneArrowEvaluate(std::numeric_limits<float>::quiet_NaN(), 0, 10, 0), 0);
}

TEST_F(OpponentModel, RivalsThatNoPlayerIsExpectedToBeatStillGiveALevel) {
    // Arenas count from 1 and the lists from 0, hence at(2) below. Levels count from 1 too, which
    // is why the highest one allowed equals the size of the list.
    Match::curLevel = 3;
    Play(900, true);
    for (GameAiMatch& rival : model.aiMatchDatas.at(2).matchData) rival.reWinRate = 0;
    for (int match = 0; match < 10; ++match) {
        Play(900, match % 2 == 0);
        EXPECT_GT(model.winRateAdjust, 0);
        EXPECT_GE(model.GetAiLev(), 1);
        EXPECT_LE(model.GetAiLev(), std::ssize(model.aiMatchDatas.at(2).matchData));
    }
}

TEST_F(OpponentModel, APlayerWhoHasNeverScoredMeetsTheArenasFirstRival) {
    const std::map<int, std::set<int>> expected{{1, {1}}, {2, {2, 3, 4}}, {3, {4}}, {6, {4}}};
    for (const auto& [arena, levels] : expected) {
        Match::curLevel = arena;
        std::set<int> met;
        // The sets are compared for equality, so 40 draws must produce each listed level at least
        // once and no other.
        for (int match = 0; match < 40; ++match) {
            Play(0, false);
            met.insert(model.GetAiLev());
        }
        EXPECT_EQ(met, levels) << "arena " << arena;
    }
}

TEST_F(OpponentModel, TheNextRivalFollowsTheWinRateAndTheStreak) {
    // The player's best matches level 8 and the average level 5; half of the matches are expected to be won.
    struct Case {
        int arena;
        float winRate;
        int plays, streak, last;
        std::set<int> levels;
    };
    // Read the rows in pairs. With a win rate of 1 and level 9 met last, three losses in a row
    // keep level 9, five lower it to 7 and eight to 3 or 4.
    const Case cases[] = {
        {1, 0.5f, 9, 1, 3, {8}},
        {1, 1, 9, 2, 8, {9}},
        {1, 1, 9, 2, 10, {10}},
        {1, 1, 1, 1, 1, {3, 4}},
        {3, 1, 1, 1, 1, {8}},
        {1, 1, 9, -3, 9, {9}},
        {1, 1, 9, -5, 9, {7}},
        {1, 1, 9, -8, 9, {3, 4}},
        {1, 0.4f, 9, 6, 2, {8}},
        {3, 0.4f, 9, 5, 2, {2, 3, 4}},
        {4, 0.4f, 9, 5, 2, {2, 3, 4, 5}},
        {2, 0.4f, 9, -1, 6, {2, 3, 4}},
        {3, 0.4f, 9, -1, 6, {2, 3, 4, 5}},
        {3, 0.4f, 9, -1, 3, {1, 2}},
    };
    for (const Case& c : cases) {
        const int i = c.arena - 1;
        std::vector<GameAiMatch>& rivals = model.aiMatchDatas[i].matchData;
        for (GameAiMatch& rival : rivals) rival.reWinRate = 0.5f;
        Match::curLevel = c.arena;
        // Index 6 is level 7. An evaluation that reaches its minimum matches the level after it,
        // 8, and index 3 leads to level 5 in the same way.
        model.bestEvaluate[i] = rivals[6].minEvaluate;
        model.avgEvaluate[i] = rivals[3].minEvaluate;
        model.winRate[i] = c.winRate;
        model.winStreak[i] = c.streak;

        std::set<int> met;
        for (int draw = 0; draw < 60; ++draw) {
            // These two are put back before each draw, so that all 60 start from the same state
            // whatever the reset changes.
            model.playCount[i] = c.plays;
            model.lastLev[i] = c.last;
            model.ResetAiData();
            met.insert(model.GetAiLev());
        }
        EXPECT_EQ(met, c.levels) << "case " << &c - cases;
        EXPECT_EQ(model.isWin, c.winRate >= 0.5f);
    }
}

TEST_F(OpponentModel, RecordsAreStoredUnderTheirKeys) {
    Play(10, true);
    Play(8, true);
    Play(3, false);  // Too weak to count towards the average.
    Play(6, false);

    // The average is (10 + 8 + 6) / 3 = 8, stored as 800 with a count of 3. The weak match is
    // still played, so the win rate is 2 of 4, and the two closing losses make the streak -2.
    const std::map<std::string, std::string> expected{
        {"bestClassicEvaluates", "1000|0|0|0|0|0"},
        {"avgClassicEvaluates", "800|0|0|0|0|0"},
        {"avgClassicEvaluateCount", "3|0|0|0|0|0"},
        {"classicwinRates", "0.5|0|0|0|0|0"},
        {"ClassicLevPlayCounts", "4|0|0|0|0|0"},
        {"ClassicLevWinCounts", "2|0|0|0|0|0"},
        {"ClassicLevwinStreaks", "-2|0|0|0|0|0"},
        {"ClassicLastLevs", fmt::format("{}|1|1|1|1|1", model.GetAiLev())},
    };
    for (const auto& [key, text] : expected) EXPECT_EQ(Settings::GetString(key), text) << key;
    EXPECT_EQ(PrefsArrayStore::GetIntList("bestClassicLevs"), model.bestLev);
}

// Lists of two entries or none don't cause a reset here: the last levels are filled up with 1 and
// the win rates with 0.
TEST_F(OpponentModel, ShortOrMissingListsArePadded) {
    Settings::SetString("bestClassicEvaluates", "900|0|0|0|0|900");
    Settings::SetString("ClassicLastLevs", "7|3");
    PrefsArrayStore::SetFloatList("classicwinRates", {});
    model.InitData();

    EXPECT_EQ(model.lastLev, (std::vector{7, 3, 1, 1, 1, 1}));
    EXPECT_EQ(model.bestEvaluate[0], 900);
    Match::curLevel = 6;
    Play(20, true);
    EXPECT_EQ(Settings::GetString("classicwinRates"), "0|0|0|0|0|1");
}

TEST_F(OpponentModel, AnotherNumberOfArenasResetsAllButTheCounts) {
    Settings::SetString("bestClassicEvaluates", "1|2|3|4|5");
    Settings::SetString("ClassicLastLevs", "9|9|9|9|9");
    Settings::SetString("ClassicLevPlayCounts", "1|2|3|4|5");
    model.InitData();

    EXPECT_EQ(Settings::GetString("bestClassicEvaluates"), "0|0|0|0|0|0");
    EXPECT_EQ(Settings::GetString("ClassicLastLevs"), "1|1|1|1|1|1");
    EXPECT_EQ(Settings::GetString("ClassicLevPlayCounts"), "1|2|3|4|5|0|0|0|0|0|0");
}

// Only the five latest names are remembered. After f, b is still among them and leaves the index
// at -1, while a has dropped out and gets a new one.
TEST_F(OpponentModel, ARivalMetLatelyDrawsNoNewFlag) {
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) model.GeneralCountry(name);
    model.countryIndex = -1;
    model.GeneralCountry("b");
    EXPECT_EQ(model.countryIndex, -1);
    model.GeneralCountry("a");
    EXPECT_GE(model.countryIndex, 0);
}

TEST_F(OpponentModel, PlayersOfEverySkillMeetTheirMatch) {
    constexpr int kMatches = 1000;
    const std::pair<const char*, float> players[] = {{"poor", 3.2f}, {"fair", 1.9f}, {"good", 0.9f}};
    for (const int arena : {1, 3, 6}) {
        Match::curLevel = arena;
        float weakerPlayersLevel = 0;
        for (const auto& [name, scatter] : players) {
            // The store must be emptied before InitData reads it, or this archer would inherit the
            // record of the one before.
            Settings::DeleteAll();
            model.InitData();
            float winRate = 0, level = 0;
            for (int match = 0; match < kMatches; ++match) {
                winRate += Simulate(scatter) ? 1.f / kMatches : 0;
                level += static_cast<float>(model.GetAiLev()) / kMatches;
            }
            fmt::print("arena {}, {} player: wins {:.0f}% against level {:.1f}\n", arena, name, winRate * 100,
                       level);
            EXPECT_GT(winRate, 0.2f);
            EXPECT_LT(winRate, 0.8f);
            // The archers are listed from the weakest to the best, so within an arena each must
            // meet a higher average level than the one before.
            EXPECT_GT(level, weakerPlayersLevel);
            weakerPlayersLevel = level;
        }
    }
}

}  // namespace
}  // namespace game
