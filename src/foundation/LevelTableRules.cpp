// The values that the level and mode tables must keep to. The code indexes, counts, divides and
// converts with them, so a value outside these bounds is refused when the game loads, as a damaged table.

#include <limits>

#include "economy/EconomyTables.h"
#include "foundation/ConfTable.h"
#include "foundation/GameConfig.h"
#include "foundation/JsonUtil.h"
#include "foundation/ResourceManager.h"
#include "modes/classic/ClassicDataManager.h"
#include "shooting/SpecicalTargetsData.h"
#include "shooting/targets/GiftTargetGroup.h"
#include "shooting/targets/SpecialTargets.h"

namespace game::JsonUtil {
namespace {

using ConfTable::CheckRows;
using ConfTable::MostRows;
using ConfTable::Row;

// Row counts. Every level of the training map is a button and a place on its picture; the others are lists
// that the screens draw from, or show whole.
constexpr size_t kMostTrainLevels = 1000;
constexpr size_t kMostMissions = 1000;
constexpr size_t kMostPrizeLevels = 100;
constexpr size_t kMostChallengeRounds = 100;
constexpr size_t kMostArenas = 20;
constexpr size_t kMostRivalLevels = 100;
constexpr size_t kMostLayouts = 200;
constexpr size_t kMostCourses = 20;

// The bounds of a level's values, well beyond any level that plays well, so that no sum or product of them
// overflows.
constexpr float kNearest = 5;     ///< Metres: half the nearest target of the shipped levels.
constexpr float kFarthest = 100;  ///< Metres: twice the farthest.
constexpr float kMostWind = 10;   ///< Beyond a gale.
constexpr float kMostMoveRange = 50;
constexpr float kLongestCycle = 600;  ///< Seconds for one round of a moving target.
/// A wait is only compared with the clock, so one of any length is a colour or a deal that never comes again.
constexpr float kLongestWait = std::numeric_limits<float>::max();
/// The shipped races against the clock give themselves 99, as good as arrows without end. The counter shows
/// four digits of the arrows left and of the level's, and the challenge adds its rounds' arrows, ten points
/// each, well within an int.
constexpr int kMostArrows = 9'999;
constexpr int kMostTargets = 10;
constexpr int kMostReward = 1'000'000;
constexpr float kMostDifficulty = 100;
constexpr size_t kMostGoals = 3;  ///< Each goal is a star.
/// The training HUD marks three goals on its bar, the last of them its full mark.
constexpr size_t kTrainingGoals = 3;
constexpr int kMostGoalCount = 100'000;
/// The mission clock adds up frame times in a float, which counts them to a frame well past a day.
constexpr int kMostGoalSeconds = 100'000;
constexpr float kMostPrecision = 11;
constexpr int kMostOnline = 1'000'000;
constexpr int kMostFee = 100'000'000;
constexpr int kMostLayoutRows = 10;

/// Classic and rush arenas open the opponent model at its fourth level.
constexpr size_t kFewestRivalLevels = 4;

int RangeCount() {
    return std::ssize(GameConfig::senceName);
}

bool IsSpecial(TargetType type) {
    return type >= TargetType::baloon && type <= TargetType::bottleMXN;
}

bool IsMoving(TargetType type) {
    return type != TargetType::stationary && type != TargetType::olympics;
}

/// Any other number stands for a target that does not move.
void CheckTargetType(const Row& row, TargetType type, bool mayBeSpecial) {
    row.Expect(mayBeSpecial || !IsSpecial(type), "bridleMoveType",
               "is a group of special targets, which needs a level");
}

void CheckWind(const Row& row, float minWind, float maxWind) {
    row.Within("minWind", minWind, 0.0f, kMostWind);
    row.Within("maxWind", maxWind, minWind, kMostWind);
}

void CheckMovement(const Row& row, TargetType type, float range, float cycle) {
    if (!IsMoving(type) || IsSpecial(type)) return;
    row.Within("bridleMoveRange", range, 0.0f, kMostMoveRange);
    row.Within("bridleMoveCycle", cycle, 0.0f, kLongestCycle);
}

struct Layouts {
    std::vector<SpecicalTargetData> balloons = ParseSpecicalTargetDatas(TargetType::baloon);
    std::vector<SpecicalTargetData> gifts = ParseSpecicalTargetDatas(TargetType::gift);
    std::vector<SpecicalTargetData> bottles = ParseSpecicalTargetDatas(TargetType::bottlePlat);

    std::pair<std::string_view, size_t> TableOf(TargetType type) const {
        switch (type) {
            case TargetType::baloon: return {"Conf/BallonData", balloons.size()};
            case TargetType::gift: return {"Conf/GiftTargetData", gifts.size()};
            default: return {"Conf/BottleTargetData", bottles.size()};
        }
    }
};

/// A goal of a kind the game does not know has no text, and nothing counts towards it: like one of no kind,
/// it is met while its value is 0 or less. So is any goal measured by reaching its value, whose value is
/// below 0.
///
/// Ring goals count an arrow by its points, a bow's extra points included, so any ring may be asked for:
/// at 0 or below every scoring arrow counts towards "or above" and none towards "at", and past the best that
/// an arrow scores none counts. A colour that no gift or bottle has counts nothing either, and a race of 0
/// seconds or less has no clock: its points count as a score goal's.
void CheckGoal(const Row& row, const GameTargetData& goal) {
    row.Within("passData", goal.passData, std::numeric_limits<int>::min(), kMostGoalCount);
    if (goal.type == GameTargetType::RushShoot)
        row.Within("condData", goal.condData, std::numeric_limits<int>::min(), kMostGoalSeconds);
}

/// What every level, mission, prize level and challenge round keeps to. A scene number other than those of
/// the five parks plays in the training centre. Only a challenge round's difficulty is read, in its reward.
void CheckRound(const Row& row, const GameLevData& level) {
    row.Within("reward", level.reward, 0, kMostReward);
    row.Within("arrowCount", level.arrowCount, 1, kMostArrows);
    CheckWind(row, level.minWind, level.maxWind);
    row.Within("distBridle", level.distBridle, kNearest, kFarthest);
    CheckMovement(row, level.bridleMoveType, level.bridleMoveRange, level.bridleMoveCycle);
}

void CheckLevel(const Row& row, const GameLevData& level, const Layouts& layouts, size_t chests,
                bool isTraining) {
    CheckRound(row, level);
    CheckTargetType(row, level.bridleMoveType, true);
    // An award of another kind is shown without its picture and pays nothing, and an obstacle that the frame
    // lacks is not shown.
    if (IsSpecial(level.bridleMoveType)) {
        const auto [path, rows] = layouts.TableOf(level.bridleMoveType);
        row.RowOf("specId", level.specId, path, rows);
    }
    // 0 or less is none.
    if (level.chestid > 0) row.RowOf("chestid", level.chestid, "Conf/ChestData", chests);

    row.Within("bridleCout", level.bridleCount, 1, kMostTargets);
    if (level.bridleCount > 1) {
        row.Within("bridleDistAdd", level.bridleDistAdd, 0.0f, kFarthest);
        row.Within("bridleDistAdd",
                   level.distBridle + level.bridleDistAdd * static_cast<float>(level.bridleCount - 1),
                   kNearest, kFarthest);
        // With 0, each target gives way to the next before every arrow.
        row.Within("bridleDistLife", level.bridleDistLife, 0, kMostGoalCount);
    }

    const std::vector<GameTargetData>& goals = level.gameTargetList;
    row.Within("targetData", goals.size(), isTraining ? kTrainingGoals : size_t{1}, kMostGoals);
    for (size_t i = 0; i < goals.size(); ++i) CheckGoal(row.Part("targetData", i), goals[i]);
    // The training bar is measured against its last goal, and divided by it.
    if (isTraining)
        row.Part("targetData", kTrainingGoals - 1)
            .Within("passData", goals[kTrainingGoals - 1].passData, 1, kMostGoalCount);
}

void CheckLevels(std::string_view path, std::string_view rowsKey, int firstId, size_t most,
                 const Layouts& layouts, size_t chests, bool isTraining = false) {
    CheckRows(path, parseMissionDatas(path, rowsKey), most, [&](const Row& row, const GameLevData& level) {
        row.Id("id", level.id, firstId);
        CheckLevel(row, level, layouts, chests, isTraining);
    });
}

/// An arena's "exp" and "degreeOfDifficulty" are not read: the experience of a match is worked out from the
/// arena's place.
void CheckArena(const Row& row, const ArenaData& arena, size_t position, size_t equipment) {
    row.Within("fee", arena.fee, 0, kMostFee);
    row.Within("reward", arena.reward, 0, kMostReward);
    // The arena cards name their range.
    row.Within("scene", arena.scene, 1, RangeCount());
    // The bow that a player should own there. The selection screen weighs the player's bow against it from
    // the gated arenas on; before them it is only compared with the ids of the player's bows.
    if (static_cast<int>(position) + 1 >= ArenaData::kFirstGatedArena)
        row.RowOf("threshold", arena.threshold, "Conf/EquipConf", equipment);
    row.Within("minOnline", arena.minOnline, 0, kMostOnline);
    row.Within("maxOnline", arena.maxOnline, arena.minOnline, kMostOnline);
    CheckTargetType(row, arena.bridleMoveType, false);
    CheckMovement(row, arena.bridleMoveType, arena.bridleMoveRange, arena.bridleMoveCycle);
}

void CheckRivals(std::string_view path, const std::vector<DentargAiData>& rivals, size_t arenas,
                 bool isRush) {
    // The rivals of an arena, and their levels, are taken by their place; their ids are not read.
    CheckRows(path, rivals, kMostArenas, [&](const Row& row, const DentargAiData& arena) {
        row.Within("levData", arena.matchData.size(), kFewestRivalLevels, kMostRivalLevels);
        for (size_t i = 0; i < arena.matchData.size(); ++i) {
            const Row level = row.Part("levData", i);
            const GameAiMatch& rival = arena.matchData[i];
            level.Within("minScore", rival.minScore, 0.0f, kMostPrecision);
            level.Within("maxScore", rival.maxScore, rival.minScore, kMostPrecision);
            // A rate of 0 would have the model wait for ever for the player to lose.
            level.Expect(rival.reWinRate > 0 && rival.reWinRate <= 1, "reWinRate",
                         fmt::format("is {}, not above 0 and at most 1", rival.reWinRate));
            if (!isRush) continue;
            level.Within("minShootInterval", rival.minShootInterval, 0.1f, GameConfig::rushTotalTime);
            level.Within("maxShootInterval", rival.maxShootInterval, rival.minShootInterval,
                         GameConfig::rushTotalTime);
        }
    });
    if (rivals.size() < arenas)
        throw ContentError(fmt::format("{}.json: it has rivals for {} arenas, and there are {}", path,
                                       rivals.size(), arenas));
}

void CheckLayouts(TargetType type, const std::vector<SpecicalTargetData>& layouts) {
    const std::string_view path = Layouts{}.TableOf(type).first;
    CheckRows(path, layouts, kMostLayouts, [&](const Row& row, const SpecicalTargetData& layout) {
        row.Id("id", layout.id, 1);
        row.Within("rowCount", layout.rowCount, 1, kMostLayoutRows);
        row.Within("moveType", static_cast<int>(layout.moveType), 0,
                   static_cast<int>(SpecTargetMoveType::staggerXZ));
        row.Within("moveRange", layout.moveRange, 0.0f, kMostMoveRange);
        row.Within("moveCycle", layout.moveCycle, 0.0f, kLongestCycle);
        row.Within("arrayType", static_cast<int>(layout.arrayType), 0,
                   static_cast<int>(TargetArrayType::config));
        // Balloons have no indicator. A gift indicator other than none or the cycling one deals a colour at
        // random. A bottle indicator of any kind but none deals a colour at random, and with an interval of 0
        // or less it deals one after each shot; the bottles are dealt anew at least a second apart.
        if (type == TargetType::gift) {
            row.Within("indInterval", layout.indicateInterval, 0.0f, kLongestWait);
        } else if (type != TargetType::baloon) {
            constexpr float kAnyInterval = std::numeric_limits<float>::lowest();
            row.Within("indInterval", layout.indicateInterval, kAnyInterval, kLongestWait);
            row.Within("changeInterval", layout.changeInterval, kAnyInterval, kLongestWait);
        }
        const std::string rowTemplate = SpecicalTargetsData::GetRowTemplate(type, layout.childArray);
        row.Expect(static_cast<bool>(Template(ResourceManager::pathGamePref + rowTemplate)), "childArray",
                   fmt::format("is {}, but there is no \"{}\"", layout.childArray, rowTemplate));
        if (type != TargetType::gift) return;
        constexpr size_t kSlots = std::tuple_size_v<decltype(GiftTargetGroup::giftsFlag)>;
        row.Within("color", layout.color.size(), size_t{1}, kSlots);
        row.Within("scale", layout.scale.size(), layout.color.size(), kSlots);
        // A colour other than the three leaves its slot empty, and a score type other than the three is the
        // first. Only 1 refills the empty slots, a slot each interval give or take 0.8 s; a wait that comes
        // out at 0 or less lasts a frame, so a short interval refills a slot each frame.
        if (layout.isSupple == 1)
            row.Within("suppleInterval", layout.suppleSpeed, std::numeric_limits<float>::lowest(),
                       kLongestWait);
    });
}

}  // namespace

void CheckLevelTables() {
    const Layouts layouts;
    CheckLayouts(TargetType::baloon, layouts.balloons);
    CheckLayouts(TargetType::gift, layouts.gifts);
    CheckLayouts(TargetType::bottlePlat, layouts.bottles);

    const size_t chests = ParseChestDatas().size();
    CheckLevels("Conf/TrainLevData", "trainLevData", 1, kMostTrainLevels, layouts, chests, true);
    CheckLevels("Conf/MissionsData", "missionData", 0, kMostMissions, layouts, chests);
    CheckLevels("Conf/PrizeLevData", "prizeLevData", 1, kMostPrizeLevels, layouts, chests);

    const auto rounds = parseChallengeDatas("Conf/ChallengeData", "challengeDatas");
    CheckRows("Conf/ChallengeData", rounds, kMostChallengeRounds,
              [&](const Row& row, const GameLevData& round) {
                  row.Id("id", round.id, 0);
                  CheckRound(row, round);
                  row.Within("degreeOfDifficulty", round.degreeOfDifficulty, 0.0f, kMostDifficulty);
                  CheckTargetType(row, round.bridleMoveType, false);
              });

    const size_t equipment = parseEquipDatas().equipDataList.size();
    size_t arenaAt = 0;
    const auto classic = parseClassicSoloDatas();
    CheckRows("Conf/ClassicSoloData", classic, kMostArenas,
              [&](const Row& row, const ClassicSoloData& arena) {
                  row.Id("id", arena.id, 1);
                  CheckArena(row, arena, arenaAt++, equipment);
                  row.Within("roundDatas", arena.roundDatas.size(), size_t{ClassicDataManager::kShootOff},
                             size_t{ClassicDataManager::kShootOff});
                  for (size_t i = 0; i < arena.roundDatas.size(); ++i) {
                      const Row set = row.Part("roundDatas", i);
                      const ClassicRoundData& round = arena.roundDatas[i];
                      CheckWind(set, round.minWind, round.maxWind);
                      set.Within("distBridle", round.distBridle, kNearest, kFarthest);
                      // The first set has two arrows whatever it says, but its turn banners count its own.
                      // No set's "diffcult" is read. A match of the most arrows in each set still sums its
                      // points, times a hundred for the rival's tuning, well within an int.
                      set.Within("arrowCount", round.arrowCount, 1, kMostArrows);
                  }
              });
    CheckRivals("Conf/ClassicAiMatchA", ParseClassicAiMatchADatas(), classic.size(), false);

    arenaAt = 0;
    const auto rush = parseRushSoloDatas();
    CheckRows("Conf/RushData", rush, kMostArenas, [&](const Row& row, const RushData& arena) {
        row.Id("id", arena.id, 1);
        CheckArena(row, arena, arenaAt++, equipment);
        CheckWind(row, arena.minWind, arena.maxWind);
        row.Within("distBridle", arena.distBridle, kNearest, kFarthest);
    });
    CheckRivals("Conf/RushAiMatchA", ParseRushAiMatchADatas(), rush.size(), true);

    // The tutorial's prompts are its own; nothing reads the course table but its length.
    MostRows("Conf/GameCourse", parseCourseDatas().size(), kMostCourses);
}

}  // namespace game::JsonUtil
