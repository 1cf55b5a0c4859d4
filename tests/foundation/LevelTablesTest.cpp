// The rules that the shipped levels and arenas must obey for the game to work and to be fair.

#include <gmock/gmock.h>

#include <set>

#include "economy/EconomyTables.h"
#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameConfig.h"
#include "foundation/JsonUtil.h"
#include "foundation/PublicFunction.h"
#include "shooting/SpecicalTargetsData.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

using Equips = EquipDataManager;
using namespace testing;
using enum GameTargetType;

// Both ends are included.
auto Between(float lowest, float highest) {
    return AllOf(Ge(lowest), Le(highest));
}

// Relies on the order of the enumeration: a type added between these two counts as special and
// then needs a layout.
bool IsSpecial(TargetType type) {
    return type >= TargetType::baloon && type <= TargetType::bottleMXN;
}

bool IsStanding(TargetType type) {
    return type == TargetType::stationary || type == TargetType::olympics;
}

// The first target stands at the base distance and each further one a fixed step behind the last:
// three targets from 10 with a step of 5 end at 20. A single target ignores the step.
float FarthestTarget(const GameLevData& level) {
    return level.distBridle + (level.bridleCount - 1) * level.bridleDistAdd;
}

// Null for a target without a layout, which the checks below take to mean an ordinary target with
// rings.
const SpecicalTargetData* LayoutOf(const GameLevData& level) {
    return SpecicalTargetsData::GetSpecialData(level.bridleMoveType, level.specId);
}

float StrengthOf(int bow) {
    return Equips::GetEquipPropData(Equips::GetEquipData(bow), PropType::strength);
}

/// Whether a count of that one condition earns a bow strong enough for the distance.
bool HasEarnedBowFor(float distance, EquipUnlockCond cond, int count) {
    // Bow 1 counts from the start, whatever its condition. A bow that unlocks in another way than
    // the one asked about is left out, so a level that needs such a bow fails.
    float strongest = StrengthOf(1);
    for (const int id : Equips::GetEquipsByGrpType(EquipType::bow)) {
        const EquipData& bow = Equips::GetEquipData(id);
        if (bow.unlockCond == cond && bow.requied <= count) strongest = std::max(strongest, StrengthOf(id));
    }
    return strongest >= StrengthOf(Equips::GetEquipPowerLimit(distance));
}

/// A range of wind that starts below 0.1 would sometimes roll a calm.
template <class Record>
void ExpectSoundWind(const Record& record) {
    // Calm is written as zero at both ends.
    EXPECT_TRUE(record.maxWind == 0 ? record.minWind == 0
                                    : record.minWind >= 0.1f && record.minWind <= record.maxWind);
}

void ExpectReachableGoal(const GameLevData& level, const GameTargetData& goal) {
    const SpecicalTargetData* layout = LayoutOf(level);
    const TargetType target = level.bridleMoveType;
    // The most that one arrow is taken to earn: 10 on rings, otherwise a full layout of nine to a
    // row, or one to a row for balloons. Two rows give 18 for gifts and 2 for balloons, so three
    // arrows can ask for at most 54 or 6.
    const int bestArrow = !layout ? 10 : layout->rowCount * (target == TargetType::baloon ? 1 : 9);
    EXPECT_GT(goal.passData, 0);
    switch (goal.type) {
        case RequireSocre: EXPECT_LE(goal.passData, level.arrowCount * bestArrow); break;
        case JustSocre: EXPECT_TRUE(!layout && goal.passData <= level.arrowCount * 10); break;
        // The rush has to be the level's only goal, with the arrow count set to exactly 99.
        case RushShoot:
            EXPECT_TRUE(!layout && level.arrowCount == 99 && level.gameTargetList.size() == 1);
            break;
        case MoreTanRings:
        // Ring goals also name a ring, checked here, and then fall through because, like bull's
        // eyes, they need one arrow for each hit.
        case AtRing: EXPECT_THAT(goal.condData, Between(1, 10)); [[fallthrough]];
        case HitBullEye: EXPECT_TRUE(!layout && goal.passData <= level.arrowCount); break;
        case hitColorGift:
            // Stops here on a wrong target, as the layout read next could then be null.
            ASSERT_EQ(target, TargetType::gift);
            // No more gifts of a colour can be asked for than the layout holds: with colours 1, 1
            // and 3, at most two of colour 1.
            EXPECT_LE(goal.passData, std::ranges::count(layout->color, goal.condData));
            break;
        case hitColorBottle:
            ASSERT_THAT(target, AnyOf(TargetType::bottlePlat, TargetType::bottleMXN));
            EXPECT_EQ(layout->arrayType, TargetArrayType::regular) << "a random deal may lack the colour";
            break;
        case giftNotMoreThan: EXPECT_TRUE(target == TargetType::gift && !layout->isSupple); break;
        case bottleNotMoreThan: EXPECT_TRUE(target == TargetType::bottleMXN && !layout->isChange); break;
        // Accepts just one more kind, so a kind added to the game fails here until it gets a case
        // of its own.
        default: EXPECT_EQ(goal.type, MissArrowLessThan);
    }
}

// The checks shared by training, missions, prize games and the challenge. The trace names the
// level in each failure.
void ExpectPlayable(const GameLevData& level) {
    SCOPED_TRACE(level.umengID);
    const TargetType target = level.bridleMoveType;
    EXPECT_THAT(level.scene, Between(1, 6));
    EXPECT_GE(level.distBridle, 10);
    EXPECT_LE(FarthestTarget(level), 55);
    ExpectSoundWind(level);
    // Compares two truths, so it works both ways: types from `lineObstacle` on need an obstacle,
    // and those before it must have none. It relies on the order of the enumeration.
    EXPECT_EQ(level.obstacle > 0, target >= TargetType::lineObstacle);
    // A moving target cannot slide away to make room for the next.
    EXPECT_TRUE(level.bridleCount == 1 || (IsStanding(target) && level.bridleDistLife > 0));
    if (IsSpecial(target)) {
        // An assertion, because the lines below read through the pointer. On failure the level's
        // goals are skipped too.
        ASSERT_TRUE(LayoutOf(level));
        // The bottles' indicator, which also runs the re-deal, exists on the grid only.
        EXPECT_TRUE(target != TargetType::bottlePlat ||
                    (LayoutOf(level)->indicate == IndicateType::noIndicate && !LayoutOf(level)->isChange));
    } else if (!IsStanding(target)) {
        EXPECT_GT(level.bridleMoveCycle, 0);
        // A target 20 away may swing by 5 at most.
        EXPECT_LE(level.bridleMoveRange, 0.25f * level.distBridle) << "beyond the aim's reach";
    }
    for (const GameTargetData& goal : level.gameTargetList) ExpectReachableGoal(level, goal);
}

// Arenas are numbered from 1, and the number is also that of the scene. `farthest` is the distance
// at which the entry bow must still be strong enough.
void ExpectSoundArena(const ArenaData& arena, int id, float farthest) {
    EXPECT_EQ(arena.id, id);
    EXPECT_EQ(arena.scene, id);
    EXPECT_GT(arena.maxOnline, arena.minOnline);
    EXPECT_TRUE(id > 1 || arena.fee <= 1000) << "a new player could not enter";
    // More would trip the guard on the won-gold statistics.
    const float bestBonus = Equips::GetPropTypeData(PropType::bounds).levelDataList.back().effectData;
    // Takes the bonus of the last level in the list as the best. A fee of 1000 with a bonus of 0.5
    // would come to 2500, which may not pass the limit for one award.
    EXPECT_LE(arena.fee * (2 + bestBonus), GameConfig::maxAwardOnceMulti);
    // The strengths compared next mean something only if the threshold names a bow.
    ASSERT_EQ(Equips::GetEquipData(arena.threshold).type, EquipType::bow);
    EXPECT_GE(StrengthOf(arena.threshold), StrengthOf(Equips::GetEquipPowerLimit(farthest)));
    EXPECT_TRUE(id > 2 || farthest <= 20) << "the first two arenas admit any bow";
}

class ShippedLevels : public Test {
protected:
    // The lists below are parsed when the fixture is constructed, which comes before this, so
    // their parsing cannot count on a loaded game. The equipment and layout tables that the tests
    // look things up in can.
    void SetUp() override { test::LoadGame(); }

    const std::vector<GameLevData> training =
        JsonUtil::parseMissionDatas("Conf/TrainLevData", "trainLevData");
    const std::vector<GameLevData> missions = JsonUtil::parseMissionDatas("Conf/MissionsData", "missionData");
};

TEST_F(ShippedLevels, TrainingAsksForThreeRisingScoresWithABowAlreadyEarned) {
    ASSERT_EQ(training.size(), 120u);
    std::set<TargetType> targets;
    std::set<int> chests;
    int number = 0;
    for (const GameLevData& level : training) {
        SCOPED_TRACE(level.id);
        // Ids run from 1 without a gap, in the order of the file.
        EXPECT_EQ(level.id, ++number);
        ExpectPlayable(level);
        // Whoever reaches level n has passed n - 1 levels, so a bow that unlocks with level n
        // itself comes too late for it.
        EXPECT_TRUE(HasEarnedBowFor(FarthestTarget(level), EquipUnlockCond::passTraining, level.id - 1));
        targets.insert(level.bridleMoveType);
        // Inserting a chest a second time reports failure, so no two levels can hand out the same
        // one; -1 stands for no chest and may repeat.
        EXPECT_TRUE(level.chestid == -1 || chests.insert(level.chestid).second);

        const auto& goals = level.gameTargetList;
        // The size is asserted before the three goals are indexed. Passing needs the first alone,
        // and the scores must rise strictly.
        ASSERT_THAT(goals, AllOf(SizeIs(3), Each(Field(&GameTargetData::type, RequireSocre))));
        EXPECT_TRUE(goals[0].isNecessary && !goals[1].isNecessary && !goals[2].isNecessary);
        EXPECT_TRUE(goals[0].passData < goals[1].passData && goals[1].passData < goals[2].passData);
    }
    EXPECT_EQ(targets.size(), 16u);
    EXPECT_THAT(chests, Each(Between(1, JsonUtil::ParseChestDatas().size())));
    EXPECT_EQ(training.back().chestid, -1) << "it would never be handed out";
    EXPECT_EQ(training[8].bridleMoveType, TargetType::gift) << "level 9 shows the gift guide";
}

TEST_F(ShippedLevels, MissionsUseEveryKindOfGoalWithABowAlreadyEarned) {
    ASSERT_EQ(missions.size(), 150u);
    std::set<GameTargetType> kinds;
    int index = 0;
    for (const GameLevData& level : missions) {
        SCOPED_TRACE(level.id);
        // Missions count from 0, unlike the training levels.
        EXPECT_EQ(level.id, index++);
        ExpectPlayable(level);
        // A pool holds the next five missions at first; later, any at all.
        const int finished = std::min(level.id, GameConfig::norandomMissionCOunt) - 4;
        // Mission 10 can be on offer with 6 finished, when the pool holds 6 to 10. From the
        // configured number on, the count stops growing, since any mission may then come up. For
        // the first four it is negative, which leaves bow 1 unless a bow asks for even less.
        EXPECT_TRUE(HasEarnedBowFor(FarthestTarget(level), EquipUnlockCond::passChallenge, finished));
        EXPECT_THAT(level.awardType, AnyOf(AwardType::gold, AwardType::diamond, AwardType::strength));
        ASSERT_THAT(level.gameTargetList, SizeIs(Between(1, 3)));
        EXPECT_TRUE(level.gameTargetList[0].isNecessary);
        for (const GameTargetData& goal : level.gameTargetList) kinds.insert(goal.type);
    }
    // All the kinds that the reachability check knows: its ten named cases and the one left to the
    // default.
    EXPECT_EQ(kinds.size(), 11u);
}

TEST_F(ShippedLevels, PrizeGamesEndWhenTheirOneRowOfGiftsIsGone) {
    const auto levels = JsonUtil::parseMissionDatas("Conf/PrizeLevData", "prizeLevData");
    EXPECT_GE(levels.size(), 4u);
    for (const GameLevData& level : levels) {
        ExpectPlayable(level);
        EXPECT_TRUE(level.isOverAdvance);
        EXPECT_LE(level.distBridle, 20);
        // Exactly one goal, matched field by field in the order of declaration, so a field added
        // to the goal's type has to be added here too.
        EXPECT_THAT(level.gameTargetList, ElementsAre(FieldsAre(giftNotMoreThan, _, 1, true)));
        EXPECT_EQ(LayoutOf(level)->rowCount, 1);
    }
}

TEST_F(ShippedLevels, TheChallengeHasArrowsEnoughForItsSimulatedField) {
    int arrows = 0;
    for (const GameLevData& round : JsonUtil::parseChallengeDatas("Conf/ChallengeData", "challengeDatas")) {
        ExpectPlayable(round);
        EXPECT_FALSE(IsSpecial(round.bridleMoveType));
        EXPECT_LE(round.distBridle, 20);
        arrows += round.arrowCount;
    }
    // The sum over all rounds is fixed, not each round's share: arrows can be moved between rounds
    // as long as the total stays.
    EXPECT_EQ(arrows, 60);
}

TEST_F(ShippedLevels, LayoutsFitTheirTemplates) {
    using Layouts = SpecicalTargetsData;
    for (const auto* table :
         {&Layouts::ballonDatas, &Layouts::giftTargetDatas, &Layouts::bottleTargetDatas}) {
        for (const SpecicalTargetData& layout : *table) {
            // Compares addresses, not contents: looking up an id must lead back to this very row,
            // so a repeated id fails for one of its rows. The loop has to go by reference for this
            // to hold.
            EXPECT_EQ(RowById(*table, layout.id), &layout);
            EXPECT_GE(layout.rowCount, 1);
            EXPECT_GT(layout.moveCycle, 0);
            EXPECT_THAT(layout.isChange, AnyOf(0, 1));
        }
    }
    for (const SpecicalTargetData& gifts : Layouts::giftTargetDatas) {
        SCOPED_TRACE(gifts.id);
        EXPECT_THAT(gifts.color, AllOf(SizeIs(Between(1, 9)), Each(Between(1, 3))));
        // Colours and scales are parallel lists with one entry for each gift, so their lengths
        // must match.
        EXPECT_THAT(gifts.scale, AllOf(SizeIs(gifts.color.size()), Each(Between(1, 3))));
        // Gifts with `isSupple` set are limited to a single row and need a speed above 0.8.
        EXPECT_TRUE(!gifts.isSupple || (gifts.rowCount == 1 && gifts.suppleSpeed > 0.8f));
        EXPECT_TRUE(gifts.indicate == IndicateType::noIndicate || gifts.indicateInterval > 0);
    }
}

TEST_F(ShippedLevels, EveryRangeHasAClassicAndARushArena) {
    const auto classic = JsonUtil::parseClassicSoloDatas();
    const auto rush = JsonUtil::parseRushSoloDatas();
    ASSERT_EQ(classic.size(), 6u);
    ASSERT_EQ(rush.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        // Takes a plain number or a matcher, so a round can be held to an exact count or just to a
        // minimum.
        const auto arrows = [](auto count) { return Field(&ClassicRoundData::arrowCount, count); };
        // Four rounds: exactly 2 arrows, at least 2, at least 1, and exactly 1.
        ASSERT_THAT(classic[i].roundDatas, ElementsAre(arrows(2), arrows(Ge(2)), arrows(Ge(1)), arrows(1)));
        EXPECT_TRUE(IsStanding(classic[i].bridleMoveType)) << "the rival does not lead a moving target";
        for (const ClassicRoundData& set : classic[i].roundDatas) {
            // Repeated for each round because each has its own distance, and the arena's entry bow
            // must do for all of them.
            ExpectSoundArena(classic[i], i + 1, set.distBridle);
            ExpectSoundWind(set);
            EXPECT_THAT(set.distBridle, Between(10, 55));
        }

        ExpectSoundArena(rush[i], i + 1, rush[i].distBridle);
        ExpectSoundWind(rush[i]);
        EXPECT_THAT(rush[i].distBridle, Between(10, 55));
        // Unlike the classic arena's, the target here is required to move.
        EXPECT_GT(rush[i].bridleMoveCycle, 0);
    }
}

TEST_F(ShippedLevels, EveryArenaHasALadderOfRivals) {
    for (const auto& table : {JsonUtil::ParseClassicAiMatchADatas(), JsonUtil::ParseRushAiMatchADatas()}) {
        EXPECT_EQ(table.size(), 6u);
        for (const DentargAiData& arena : table) {
            EXPECT_GE(arena.matchData.size(), 9u) << "fewer never meet the finest equipment";
            // Begins anew for each arena, so the first rival's lowest score must be above 3.
            GameAiMatch weaker{.minScore = 3};
            for (const GameAiMatch& rival : arena.matchData) {
                // Both bounds must rise from one rival to the next, though their ranges may
                // overlap: 5 to 7 can follow 4 to 6, but 5 to 6 cannot.
                EXPECT_TRUE(rival.minScore > weaker.minScore && rival.maxScore > weaker.maxScore);
                EXPECT_THAT(rival.maxScore, Between(rival.minScore, 10.95f));
                EXPECT_GT(rival.reWinRate, 0);
                EXPECT_THAT(rival.minShootInterval, Between(1, rival.maxShootInterval));
                weaker = rival;
            }
        }
    }
}

}  // namespace
}  // namespace game
