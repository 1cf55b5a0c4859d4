// Level and mode tables that an author may write, laid over the shipped ones: each either plays to its end as
// its values say, or is refused when the game loads, naming the file, the row and the key.

#include <array>

#include "driver/Bot.h"
#include "driver/Screen.h"
#include "economy/equipment/EquipDataManager.h"
#include "engine/host/Files.h"
#include "engine/scene/Scenes.h"
#include "foundation/ConfTable.h"
#include "foundation/GameDataManager.h"
#include "hud/GameUiBaseManager.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/classic/ClassicDentargMatch.h"
#include "modes/mission/MissionController.h"
#include "shooting/ArrowCountManager.h"
#include "shooting/GameControl.h"
#include "shooting/GameLevTargetManager.h"
#include "shooting/GameSenceInitor.h"
#include "shooting/targets/ColorIndicators.h"
#include "shooting/targets/GiftTargetGroup.h"
#include "shooting/targets/SpecialTargets.h"
#include "support/LoadedGame.h"
#include "support/TableEdits.h"

namespace test {
namespace {

using namespace game;

// One table and the change made to it. The test bodies pass the pair to `LayEdited` before
// anything loads the tables, so both `ConfTable::CheckAll` and the driver's game meet the changed
// values.
struct Layer {
    // The table's path without its extension, such as "Conf/TrainLevData". The refusal check adds
    // ".json" itself, so a name that already carried it would never match the message.
    std::string_view table;
    // Called with the parsed table and returns the changed one, leaving its argument as it was.
    // That is why edits can be nested, and why a hand-written lambda can stand where `Set` or
    // `SetRow` does.
    Edit edit;
};

// A case takes one of two ways, chosen by `refusal`. With a refusal text the test returns before
// it needs `play`, which such cases leave empty; calling an empty `std::function` would throw.
// With an empty refusal, `play` must be given. The members are filled by position, so their order
// matters to each entry of the lists below.
struct Case {
    // Becomes the last part of the test's name, so it has to be unique within its list and hold
    // just the letters, digits and underscores that gtest accepts there.
    std::string_view name;
    // Laid in this order. A refusal is expected to name the first of them, so in a case of several
    // tables the one at fault must come first.
    std::vector<Layer> layers;
    /// What the refusal says after the file's name; empty for a table that loads.
    std::string_view refusal;
    /// Plays a table that loads, to the end of its level or match.
    std::function<void(Driver&)> play;
};

// ---- Playing

void FinishTraining(Driver& driver, int level) {
    // Waits for the result canvas rather than returning straight after `finish`, because callers
    // read the level's stars or its goals' progress as their next step.
    EnterGame(driver, GameMode::train, level);
    driver.Run("finish; until cvsTrainFinish");
}

// `slot` is the place in the mission list, counted from 1, while the edits count rows from 0;
// hence the `kFirstMissionSlot - 1` in the cases. The game is still there when this returns, so a
// case may go on to ask `ArrowsLeft()` or the shoot status.
void FinishMission(Driver& driver, int slot) {
    EnterGame(driver, GameMode::mission, slot);
    driver.Run("finish; until palFinish");
}

// The arena counts from 1 and by default is the one that edits of row 0 in `classicSoloDatas`
// change. Entering and finishing are one step here; a case that must look at a set in progress
// calls `EnterGame` itself.
void FinishClassic(Driver& driver, int arena = 1) {
    EnterGame(driver, GameMode::classicsolo, arena);
    driver.Run("finish; until cvsClassicFinish");
}

// The arena has no default, unlike in `FinishClassic`. It counts from 1 as well, so arena 1 is row
// 0 of `RushDataDatas`.
void FinishRush(Driver& driver, int arena) {
    EnterGame(driver, GameMode::rush, arena);
    driver.Run("finish; until cvsRushFinish");
}

// Leaves the game inside the level it entered, so the caller has to finish that level. The scene's
// name is copied into a string, which keeps the answer valid after the game moves to another
// scene.
std::string SceneOfLevel(Driver& driver, GameMode mode, int number) {
    EnterGame(driver, mode, number);
    return std::string(Scenes::Current());
}

// Needs a current game, so it is asked while a level or its result is up. It tells how early a
// mission ended: the first mission has five arrows, and 4 left means that it was over after one.
int ArrowsLeft() {
    return CurrentGame()->arrowCountManager->arrowCount;
}

// ---- The shipped levels that the cases edit

/// Three arrows at a standing target 10 m away; its goals are 14, 20 and 24 points, the first of them needed.
constexpr int kFirstLevel = 1;
// Rows count from 0 and levels from 1, so level 1 is row 0. Each pair is a key and its new value
// as JSON text, which is why numbers are written as strings in the cases. Keys that are not named
// keep what the shipped table says.
Edit FirstLevel(std::vector<std::pair<std::string_view, std::string_view>> values) {
    return SetRow("trainLevData", kFirstLevel - 1, std::move(values));
}
// `goal` counts from 0 within the row's `targetData`. Each value is set by its own path, so the
// rest of the goal stays as shipped: giving goal 0 another `type` and `passData` leaves it the
// needed one, since `isNecessary` is not touched.
Edit FirstLevelGoal(int goal, std::vector<std::pair<std::string_view, std::string_view>> values) {
    // One edit for each value, joined at the end. A path mixes keys and indices: for goal 1 and
    // "passData" it leads through `trainLevData`, row 0, `targetData`, entry 1, to `passData`.
    std::vector<Edit> edits;
    for (const auto& [key, json] : values)
        edits.push_back(Set({"trainLevData", 0, "targetData", goal, key}, json));
    return All(std::move(edits));
}
/// Gift boxes laid out by the first gift layout; five arrows.
constexpr int kGiftLevel = 9;
/// A grid of bottles, with an indicator.
constexpr int kBottleGridLevel = 23;
/// The first slot of the mission list holds the first mission: five arrows, 35 points needed.
constexpr int kFirstMissionSlot = 1;
/// The fourth holds a race of 35 points in 30 s, with 99 arrows.
constexpr int kTimedMissionSlot = 4;

/// The ranges whose far scenery crosses the lanes nearer than the farthest set of a table.
constexpr std::array kClosedRanges{1, 2, 4, 5};

/// An arena's first set and shoot-off, where the table puts them, and where they are shot.
struct FarSet {
    // Also the `scene` that `FarSets` writes into the arena's row.
    int range;
    // In metres, as written to `distBridle`. A value above 80 also makes `FarSets` bring the
    // second and third sets nearer.
    float table;
    // What the game must make of `table`: the same number where the range is open that far, or a
    // smaller one where it is not. Both the loaded round and the HUD are compared with it.
    float shotAt;
};

/// The first set and shoot-off of each range's arena beyond its farthest, its second and third at 80 m.
std::vector<FarSet> BeyondTheFarthest() {
    // The table asks for 100 m everywhere, and the range decides what comes of it. If a range's
    // farthest were 74, its entry would be {range, 100, 74}; a range that is open to 100 m or more
    // would keep 100. Sets are listed by range, so arena n stands for range n here.
    std::vector<FarSet> sets;
    for (int range = 1; range <= 6; ++range)
        sets.push_back({range, 100, std::min(100.0f, ClassicDataManager::FarthestScoring(range))});
    return sets;
}

/// Sets at the farthest that each closed range's lanes were found open, which the table's distance holds.
std::vector<FarSet> AtTheFarthest() {
    // Written out instead of asked from `FarthestScoring`, so that the list does not follow that
    // function. If its answer for range 1 fell below 74, the set would be shot nearer than the
    // table says and the comparison with `shotAt` would fail.
    return {{1, 74, 74}, {2, 72, 72}, {4, 69, 69}, {5, 78, 78}};
}

/// Training level n moved into the nth closed range, its standing target a metre beyond the farthest set
/// there.
Edit TargetsBeyondTheFarthest() {
    // Uses as many training levels as there are closed ranges: levels 1, 2, 3 and 4 go to ranges
    // 1, 2, 4 and 5. The case that plays them walks `kClosedRanges` in the same order, so the two
    // loops must keep the same pairing.
    std::vector<Edit> edits;
    for (int level = 0; level < std::ssize(kClosedRanges); ++level) {
        const int range = kClosedRanges[level];
        const std::string scene = std::to_string(range);
        // The limit comes from the game, so the target stays one metre past it when the limit
        // changes. With a farthest of 74 the level would be shot at 75.
        const std::string distance = fmt::format("{}", ClassicDataManager::FarthestScoring(range) + 1);
        // The target stands still and the wind is nil, so an arrow at the centre has no reason to
        // miss but what is in its way. Without these values a miss would prove nothing about the
        // scenery.
        edits.push_back(SetRow("trainLevData", level,
                               {{"scene", scene},
                                {"distBridle", distance},
                                {"bridleMoveType", "0"},
                                {"minWind", "0"},
                                {"maxWind", "0"}}));
    }
    return All(std::move(edits));
}

/// Arena n is shot in the range of the nth set.
Edit FarSets(const std::vector<FarSet>& sets) {
    // Builds one edit out of many: for each arena its scene and the distance of each of its sets.
    // The arenas beyond the end of `sets` keep their shipped rows.
    std::vector<Edit> edits;
    for (int arena = 0; arena < std::ssize(sets); ++arena) {
        const FarSet& far = sets[arena];
        edits.push_back(Set({"classicSoloDatas", arena, "scene"}, std::to_string(far.range)));
        // Counts the sets from 0, so 1 and 2 in the line below are the second and third. The bound
        // is the game's own constant, not the length of the table's list.
        for (int set = 0; set < ClassicDataManager::kShootOff; ++set) {
            // With 100 in the table, the sets at 1 and 2 are written as 80 and the others as 100.
            // With 74 the condition is false throughout, and each set gets 74.
            const bool isNear = far.table > 80 && (set == 1 || set == 2);
            edits.push_back(Set({"classicSoloDatas", arena, "roundDatas", set, "distBridle"},
                                isNear ? "80" : fmt::format("{}", far.table)));
        }
    }
    return All(std::move(edits));
}

/// Plays each arena of `FarSets` to its end: its first set is shot, and shown, where it should be, and an
/// arrow at the centre scores there.
void PlayFarSets(Driver& driver, const std::vector<FarSet>& sets) {
    // Arenas count from 1 and `sets` from 0, hence `arena - 1`. The order of `sets` must be the
    // one that `FarSets` was given, or a range would be compared with another's distance.
    for (int arena = 1; arena <= std::ssize(sets); ++arena) {
        const FarSet& far = sets[arena - 1];
        SCOPED_TRACE(fmt::format("range {} at {} m", far.range, far.table));
        EnterGame(driver, GameMode::classicsolo, arena);
        // Read directly after entering, while the first set is the current round. The comparison
        // is exact: the distance has to be the table's own number or the range's limit, not
        // something close to it.
        EXPECT_EQ(ClassicDataManager::GetCurRoundClassicData()->distBridle, far.shotAt);
        // The label may be written some time after the round is loaded, so the test waits for the
        // text instead of reading it once. The expected text goes through the game's own
        // `GetShowDistance`, since the HUD need not show the design distance as it is.
        driver.WaitFor(
            [&] {
                return TextOf("txtDistanceData") ==
                       fmt::format("{}m", GameUiBaseManager::GetShowDistance(far.shotAt));
            },
            "the set's distance on the HUD");
        // Shot before `finish`, which plays the rest of the match. Ten is a plain bull's-eye, so
        // the arrow both reached the target and met nothing on its way.
        EXPECT_EQ(driver.Run("shoot 0 0")["points"].AsInt(), 10);
        driver.Run("finish; until cvsClassicFinish");
    }
}

// Built once, on the first call, and then shared; the references given out stay valid for the
// whole run. That first call comes while gtest lists the tests, before any of them runs, so
// whatever an entry computes here, such as `FarthestScoring`, must work without a running game.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        // Values that the game plays as they say.
        {"TargetsGiveWayBeforeEveryArrow",
         {{"Conf/TrainLevData",
           FirstLevel({{"bridleCout", "3"}, {"bridleDistAdd", "5"}, {"bridleDistLife", "0"}})}},
         "",
         [](Driver& driver) {
             // Three targets and 5 m between them: the level starts at 10 m, and the first two
             // arrows bring the target to 15 m and then to 20 m.
             EnterGame(driver, GameMode::train, kFirstLevel);
             Bot bot(driver);
             // Looks the game up at each call instead of keeping a reference, so that the wait
             // below sees the index change.
             const auto retired = [] { return CurrentGame()->senceInitor->bridleIndex; };
             for (int arrow = 1; arrow <= 2; ++arrow) {
                 bot.Shoot();
                 // The next target does not come at the moment of the shot. Reading the distance
                 // before the index has moved would still give the old target's.
                 driver.WaitFor([&] { return retired() == arrow; }, "the next target");
                 // After arrow 1 this is 10 + 5 = 15, after arrow 2 it is 10 + 10 = 20.
                 EXPECT_FLOAT_EQ(CurrentGame()->GetBridleDesignDistance(),
                                 10 + 5.0f * static_cast<float>(arrow));
             }
             driver.Run("finish; until cvsTrainFinish");
         }},
        {"ALevelOutsideTheParksIsPlayedInTheTrainingCentre",
         {{"Conf/TrainLevData",
           Both(FirstLevel({{"scene", "0"}}), SetRow("trainLevData", 1, {{"scene", "7"}}))}},
         "",
         [](Driver& driver) {
             // The two levels try a scene on either side of the ranges 1 to 6: level 1 asks for 0
             // and level 2 for 7. Each is finished before the next is entered, as `SceneOfLevel`
             // leaves the level open.
             EXPECT_EQ(SceneOfLevel(driver, GameMode::train, 1), "TrainCenterScene");
             driver.Run("finish; until cvsTrainFinish");
             EXPECT_EQ(SceneOfLevel(driver, GameMode::train, 2), "TrainCenterScene");
             driver.Run("finish; until cvsTrainFinish");
         }},
        {"AChallengeRoundOfSceneZeroIsPlayedInTheTrainingCentre",
         {{"Conf/ChallengeData", SetRow("challengeDatas", 0, {{"scene", "0"}})}},
         "",
         [](Driver& driver) {
             EXPECT_EQ(SceneOfLevel(driver, GameMode::challenge, 1), "TrainCenterScene");
             driver.Run("finish");
         }},
        {"ATargetOfAnotherKindStands",
         {{"Conf/TrainLevData",
           FirstLevel({{"bridleMoveType", "16"}, {"bridleMoveRange", "5"}, {"bridleMoveCycle", "4"}})}},
         "",
         [](Driver& driver) {
             EnterGame(driver, GameMode::train, kFirstLevel);
             // The row also gives a range and a cycle of movement, which a moving kind would use.
             // The frame's name shows that the unknown kind 16 was given the standing one.
             EXPECT_EQ(CurrentGame()->senceInitor->listBridleFrame.at(0)->name, "StandBridle(Clone)");
             driver.Run("finish; until cvsTrainFinish");
             EXPECT_EQ(GameDataManager::GetTrainStar(kFirstLevel), 3);
         }},
        {"AGoalOfNoKindIsMetFromTheStart",
         {{"Conf/TrainLevData",
           All({FirstLevelGoal(0, {{"type", "11"}, {"passData", "0"}}),
                FirstLevelGoal(1, {{"passData", "1000"}}), FirstLevelGoal(2, {{"passData", "1000"}})})}},
         "",
         [](Driver& driver) {
             FinishTraining(driver, kFirstLevel);
             // The single star is the first goal's. The other two ask for 1000 points, and three
             // arrows at 10 points each come to 30.
             EXPECT_EQ(GameDataManager::GetTrainStar(kFirstLevel), 1);
         }},
        {"GoalsOfAnotherKindOrBelowZeroAreMetFromTheStart",
         {{"Conf/TrainLevData",
           All({FirstLevelGoal(0, {{"type", "12"}, {"passData", "0"}}),
                FirstLevelGoal(1, {{"passData", "-5"}}), FirstLevelGoal(2, {{"passData", "1000"}})})},
          {"Conf/MissionsData",
           Set({"missionData", kFirstMissionSlot - 1, "targetData", 0, "passData"}, "-2147483648")}},
         "",
         [](Driver& driver) {
             FinishTraining(driver, kFirstLevel);
             // Goal 0 has an unknown type and asks for nothing, and goal 1 asks for -5 points, so
             // both are met. Goal 2 at 1000 points is out of reach, which leaves two stars.
             EXPECT_EQ(GameDataManager::GetTrainStar(kFirstLevel), 2);
             FinishMission(driver, kFirstMissionSlot);
             // The lowest int is a goal already met, so the mission ends with its first arrow: 5 -
             // 1 = 4. Had the number wrapped round to a huge positive one, the arrows would have
             // been used up.
             EXPECT_EQ(ArrowsLeft(), 4);
             EXPECT_EQ(CurrentGame()->getShootStatus(), ShootStatus::Sucess);
         }},
        // With the starter bow's 3 extra points, each bull's-eye scores 13.
        {"RingGoalsCountByPointsAboveTheBullsEyeAndFromZero",
         {{"Conf/EquipConf", SetRow("EquipDatas", 0, {{"chrct", "2"}, {"chrctCond", "1"}, {"chrctEffect", "3"}})},
          {"Conf/TrainLevData",
           Both(FirstLevel({{"targetData", R"([{"type": 2, "condData": 12, "passData": 3, "isNecessary": 1},
                                               {"type": 5, "condData": 0, "passData": 1},
                                               {"type": 0, "passData": 39}])"}}),
                SetRow("trainLevData", 1,
                       {{"targetData", R"([{"type": 5, "condData": 13, "passData": 3, "isNecessary": 1},
                                           {"type": 2, "condData": 0, "passData": 3},
                                           {"type": 2, "condData": 14, "passData": 1000}])"}}))}},
         "",
         [](Driver& driver) {
             // "or above" 12, "at" 0, and the score; "at" 13, "or above" 0, and "or above" 14.
             const std::vector<std::vector<int>> counted = {{3, 0, 39}, {3, 3, 0}};
             // Level 1 is met in its first and third goals (three arrows of 12 or above, 39
             // points) and fails the one that wants a hit of exactly 0. Level 2 is met in its
             // first two, and no arrow of 13 reaches 14. Both come to two stars, but by different
             // goals, so the progress is checked as well.
             for (int level = 1; level <= 2; ++level) {
                 SCOPED_TRACE(fmt::format("level {}", level));
                 EnterGame(driver, GameMode::train, level);
                 // Shot at the centre by hand, not by `finish`, whose bot would choose its aim by
                 // the goals. Three arrows of 10 + 3 make the 39 that level 1 asks for.
                 for (int arrow = 0; arrow < 3; ++arrow) driver.Run("shoot 0 0; wait 3");
                 driver.Run("until cvsTrainFinish");
                 std::vector<int> progress;
                 // The progress still belongs to the level just ended; it has to be read before
                 // the next level is entered.
                 for (int goal = 0; goal < 3; ++goal)
                     progress.push_back(static_cast<int>(GameLevTargetManager::GetPercentData(goal)));
                 EXPECT_EQ(progress, counted[level - 1]);
                 EXPECT_EQ(GameDataManager::GetTrainStar(level), 2);
             }
         }},
        {"AGoalOfAColourNoTargetHasCountsNothingAndARaceWithoutSecondsHasNoClock",
         {{"Conf/TrainLevData",
           SetRow("trainLevData", kGiftLevel - 1,
                  {{"targetData", R"([{"type": 7, "condData": 4, "passData": 1},
                                      {"type": 7, "condData": 0, "passData": 1},
                                      {"type": 0, "passData": 1, "isNecessary": 1}])"}})},
          {"Conf/MissionsData",
           Set({"missionData", kFirstMissionSlot - 1, "targetData"},
               R"([{"type": 6, "condData": 0, "passData": 1, "isNecessary": 1}])")}},
         "",
         [](Driver& driver) {
             FinishTraining(driver, kGiftLevel);
             // Gifts come in colours 1 to 3, so neither 4 nor 0 can be hit. The goals stay at 0
             // whatever the bot shoots, and the level's one star is from the needed goal of a
             // single point.
             EXPECT_EQ(GameLevTargetManager::GetPercentData(0), 0);
             EXPECT_EQ(GameLevTargetManager::GetPercentData(1), 0);
             EXPECT_EQ(GameDataManager::GetTrainStar(kGiftLevel), 1);
             EnterGame(driver, GameMode::mission, kFirstMissionSlot);
             // The clock starts a couple of seconds into play. Looking at once would find no clock
             // even in a real race.
             driver.Run("wait 3");
             EXPECT_EQ(CurrentGame()->cutDownTime, 0);
             EXPECT_FALSE(IsOnScreen("imgCutdown"));
             driver.Run("finish; until palFinish");
             EXPECT_EQ(CurrentGame()->getShootStatus(), ShootStatus::Sucess);
         }},
        {"ValuesThatNothingReadsMayBeAnyNumber",
         {{"Conf/ClassicSoloData",
           Both(SetRow("classicSoloDatas", 0, {{"exp", "-5"}, {"degreeOfDifficulty", "-1e6"}}),
                Set({"classicSoloDatas", 0, "roundDatas", 3, "diffcult"}, "-3"))},
          {"Conf/RushData", SetRow("RushDataDatas", 0, {{"exp", "-5"}, {"degreeOfDifficulty", "1e6"}})},
          {"Conf/TrainLevData", FirstLevel({{"degreeOfDifficulty", "-1"}})},
          {"Conf/MissionsData", SetRow("missionData", kFirstMissionSlot - 1, {{"degreeOfDifficulty", "1000"}})}},
         "",
         [](Driver& driver) {
             // The assertions are in the test body: each level has to reach its result canvas, and
             // the driver must have no errors to report. All four edited tables are played, one
             // mode after another.
             FinishClassic(driver);
             FinishRush(driver, 1);
             FinishTraining(driver, kFirstLevel);
             FinishMission(driver, kFirstMissionSlot);
         }},
        // The bot aims by what each goal still lacks, however far off that is.
        {"GoalsAtTheEndsOfAnIntArePlayedThrough",
         {{"Conf/TrainLevData",
           All({FirstLevelGoal(0, {{"type", "0"}, {"passData", "-2147483648"}}),
                FirstLevelGoal(1, {{"type", "4"}, {"passData", "100000"}}),
                FirstLevelGoal(2, {{"type", "5"}, {"condData", "-2147483648"}, {"passData", "1"}})})}},
         "",
         [](Driver& driver) {
             FinishTraining(driver, kFirstLevel);
             // Only the first goal is met: any score is above the lowest int. The second wants
             // 100000, and no ring has the number -2147483648, so the third stays at 0. What a
             // goal lacks is a difference of such numbers, which may not fit an int.
             EXPECT_EQ(GameDataManager::GetTrainStar(kFirstLevel), 1);
         }},
        {"ATimedTrainingLevelEndsWithItsArrows",
         {{"Conf/TrainLevData", FirstLevelGoal(0, {{"type", "6"}, {"condData", "30"}})}},
         "",
         [](Driver& driver) {
             FinishTraining(driver, kFirstLevel);
             EXPECT_EQ(GameDataManager::GetTrainStar(kFirstLevel), 3);
         }},
        {"ATimedMissionEndsWithItsArrows",
         {{"Conf/MissionsData", SetRow("missionData", kTimedMissionSlot - 1, {{"arrowCount", "3"}})}},
         "",
         [](Driver& driver) {
             FinishMission(driver, kTimedMissionSlot);
             // With three arrows at 10 points each, 35 points cannot be had, so the race cannot be
             // won early. No arrows left and a clock below 30 show that it ended because of the
             // arrows.
             EXPECT_EQ(ArrowsLeft(), 0);
             EXPECT_LT(CurrentGame().As<MissionController>()->lastCutDownTime, 30);
         }},
        {"ATrainingLevelWithoutANeededGoalIsPassedAtItsEnd",
         {{"Conf/TrainLevData",
           All({FirstLevelGoal(0, {{"isNecessary", "0"}}), FirstLevelGoal(1, {{"isNecessary", "0"}}),
                FirstLevelGoal(2, {{"isNecessary", "0"}})})}},
         "",
         [](Driver& driver) {
             FinishTraining(driver, kFirstLevel);
             EXPECT_EQ(GameDataManager::GetTrainStar(kFirstLevel), 3);
             // Stars alone would not show that the level was passed; the next level being unlocked
             // does.
             EXPECT_EQ(GameDataManager::GetUnlockTrainLev(), 2);
         }},
        {"AMissionWithoutANeededGoalIsPassedAtItsFirstArrow",
         {{"Conf/MissionsData",
           Set({"missionData", kFirstMissionSlot - 1, "targetData", 0, "isNecessary"}, "0")}},
         "",
         [](Driver& driver) {
             FinishMission(driver, kFirstMissionSlot);
             // Nothing is outstanding once an arrow has been shot, so four of the five remain. A
             // training level without a needed goal, by contrast, runs to its end.
             EXPECT_EQ(ArrowsLeft(), 4);
             EXPECT_EQ(CurrentGame()->getShootStatus(), ShootStatus::Sucess);
         }},
        {"AGiftSlotOfNoColourStaysEmptyAndAnOddScoreTypeIsTheFirst",
         {{"Conf/GiftTargetData",
           Both(Set({"giftTargetDatas", 0, "color", 0}, "0"), Set({"giftTargetDatas", 0, "scale", 1}, "5"))}},
         "",
         [](Driver& driver) {
             EnterGame(driver, GameMode::train, kGiftLevel);
             const Ref<GiftTargetGroup> group = CurrentGame()->bridleManager.As<GiftTargetGroup>();
             // An ASSERT returns from this lambda alone. The test body carries on afterwards and
             // still looks at the driver's errors.
             ASSERT_TRUE(group);
             EXPECT_EQ(group->giftsFlag[0], 0);
             // The scene numbers its slots from 1, while the table and `giftsFlag` count from 0:
             // `color` entry 0 is `giftOffset1`. The flag and the slot's children are both
             // checked, so a gift that is shown but not counted would be noticed.
             EXPECT_TRUE(group->object().FindBelow("giftOffset1")->Children().empty());
             const Ref<GiftTargets> second =
                 group->object().FindBelow("giftOffset2")->Children().at(0)->Find<GiftTargets>("gift");
             // The edited `scale` entry 1 belongs to `giftOffset2`. Its 5 is none of the known
             // score types, and the gift falls back to type 1, worth 3 points.
             EXPECT_EQ(second->scoreType, 1);
             EXPECT_EQ(second->score, 3);
             driver.Run("finish; until cvsTrainFinish");
         }},
        {"IndicatorsOfAnyKindAndIntervalAndGiftsOfAnyRefill",
         {{"Conf/BottleTargetData",
           SetEveryRow("bottleTargetDatas",
                       {{"indicate", "5"}, {"indInterval", "-1"}, {"isChange", "1"}, {"changeInterval", "-2"}})},
          {"Conf/GiftTargetData",
           SetRow("giftTargetDatas", 0,
                  {{"indicate", "-1"}, {"indInterval", "0.5"}, {"isSupple", "2"}, {"suppleInterval", "-1"}})}},
         "",
         [](Driver& driver) {
             EnterGame(driver, GameMode::train, kBottleGridLevel);
             const Ref<BottleChange> indicator = CurrentGame()->GetGameUi()->bottleChange;
             ASSERT_TRUE(indicator);
             // A random colour, dealt after each shot, and the bottles dealt anew every second.
             EXPECT_TRUE(indicator->isIndicate);
             // The interval of -1 keeps the indicator from changing by itself, and the
             // `changeInterval` of -2 is replaced by 1.
             EXPECT_FALSE(indicator->IsIndicateChangeSelf());
             EXPECT_EQ(indicator->changeInterval, 1);
             driver.Run("finish; until cvsTrainFinish");
             // A gift indicator of another kind than the two deals colours at random, as it aims.
             EnterGame(driver, GameMode::train, kGiftLevel);
             ASSERT_TRUE(CurrentGame()->GetGameUi()->giftChange);
             EXPECT_TRUE(CurrentGame()->GetGameUi()->giftChange->object().IsActive());
             driver.Run("shoot 0 0; wait 1");
             // Read after a shot, when a colour has been dealt. The colour is random, so the test
             // can ask no more than that it is one of the three.
             const int dealt = CurrentGame()->bridleManager.As<GiftTargetGroup>()->curIndicateType;
             EXPECT_TRUE(dealt >= 1 && dealt <= 3) << dealt;
             driver.Run("finish; until cvsTrainFinish");
         }},
        {"ARivalWhomPlayersRarelyBeat",
         {{"Conf/ClassicAiMatchA",
           [](const Json& table) {
               // `Set` returns a changed table rather than changing the one it gets, so each round
               // feeds its result into the next. The rows are counted in the untouched `table`;
               // the edits do not alter their number.
               Json edited = table;
               for (int level = 0; level < std::ssize(table["ClassicAiMatchData"][0]["levData"].Elements());
                    ++level)
                   edited = Set({"ClassicAiMatchData", 0, "levData", level, "reWinRate"}, "0.005")(edited);
               return edited;
           }},
          // A bow that the arena expects would raise the rate.
          {"Conf/ClassicSoloData", SetRow("classicSoloDatas", 0, {{"threshold", "100000"}})}},
         "",
         [](Driver& driver) {
             // The first match on an arena sets the player's standing; the second is chosen by it.
             FinishClassic(driver);
             // One match would not do, since the adjustment is chosen by a standing that the first
             // match creates. A rate of 0.005 is one win in 200, and the adjustment expected for
             // it is 201.
             FinishClassic(driver);
             EXPECT_EQ(ClassicDentargMatch::GetInstance().winRateAdjust, 201);
         }},
        {"FarClassicSetsAreShotWhereTheirRangesLanesAreOpen",
         {{"Conf/ClassicSoloData", FarSets(BeyondTheFarthest())}},
         "",
         [](Driver& driver) { PlayFarSets(driver, BeyondTheFarthest()); }},
        {"FarClassicSetsWhereTheLanesAreOpenKeepTheirDistance",
         {{"Conf/ClassicSoloData", FarSets(AtTheFarthest())}},
         "",
         [](Driver& driver) { PlayFarSets(driver, AtTheFarthest()); }},
        {"AMetreBeyondARangesFarthestSetItsSceneryTakesTheArrow",
         {{"Conf/TrainLevData", TargetsBeyondTheFarthest()}},
         "",
         [](Driver& driver) {
             for (int level = 1; level <= std::ssize(kClosedRanges); ++level) {
                 SCOPED_TRACE(fmt::format("range {}", kClosedRanges[level - 1]));
                 EnterGame(driver, GameMode::train, level);
                 // The counterpart of the sets shot at the farthest distance, where the same shot
                 // scores 10. Together they hold the limit from both sides: a limit set too far
                 // fails there, and one set too near fails here.
                 EXPECT_EQ(driver.Run("shoot 0 0")["points"].AsInt(), 0);
                 driver.Run("finish; until cvsTrainFinish");
             }
         }},
        {"AMissionAwardOfAnotherKindPaysNothing",
         {{"Conf/MissionsData", SetRow("missionData", kFirstMissionSlot - 1, {{"awardType", "5"}})}},
         "",
         [](Driver& driver) {
             FinishMission(driver, kFirstMissionSlot);
             driver.Run("tap btnContinue; until btnFinish");
             // The tuple holds copies of the three values, so `before` does not change when
             // something is paid later. Taking all three together catches an award that goes to a
             // currency nobody expected.
             const auto purse = [] {
                 return std::tuple{GameDataManager::gold, GameDataManager::diamond, GameDataManager::strenth};
             };
             const auto before = purse();
             // The second tap tries whether the button can be used again to be paid, and the
             // second of waiting gives a late payment time to arrive. The button must then be
             // gone, so an unknown award does not leave the player stuck.
             driver.Run("tap btnFinish; tap btnFinish; wait 1");
             EXPECT_EQ(purse(), before);
             EXPECT_FALSE(IsOnScreen("btnFinish"));
         }},
        {"AnObstacleThatTheFrameLacksIsNotShown",
         {{"Conf/TrainLevData",
           FirstLevel({{"bridleMoveType", "15"}, {"obstacle", "7"}, {"chestid", "-5"}})}},
         "",
         [](Driver& driver) {
             EnterGame(driver, GameMode::train, kFirstLevel);
             const Ref<Object> frame = CurrentGame()->senceInitor->listBridleFrame.at(0);
             for (int number = 1; number <= 3; ++number) {
                 const Ref<Object> obstacle = frame->FindBelow(fmt::format("obstacle{}", number));
                 // Accepts both an obstacle that the frame does not have and one that is there but
                 // switched off. The point is that asking for number 7 shows none of the first
                 // three in its place.
                 EXPECT_TRUE(!obstacle || !obstacle->IsActive()) << number;
             }
             driver.Run("finish; until cvsTrainFinish");
         }},
        {"AnUngatedArenaMayExpectNoBow",
         {{"Conf/ClassicSoloData", SetRow("classicSoloDatas", 0, {{"threshold", "-1"}})}},
         "",
         [](Driver& driver) { FinishClassic(driver); }},
        {"RivalsAndCoursesCarryAnyIds",
         {{"Conf/ClassicAiMatchA", All({Set({"ClassicAiMatchData", 0, "id"}, "30"),
                                        Set({"ClassicAiMatchData", 0, "levData", 0, "level"}, "10"),
                                        Set({"ClassicAiMatchData", 0, "levData", 1, "level"}, "-3")})},
          {"Conf/RushAiMatchA", Set({"RushAiMatchData", 0, "levData", 3, "level"}, "100")},
          {"Conf/GameCourse",
           All({Set({"CourseDatas", 0, "id"}, "30"), Set({"CourseDatas", 1, "id"}, "10")})}},
         "",
         [](Driver& driver) {
             // The edited rows keep their places but carry ids such as 30, -3 and 100. Code that
             // took an id for a row number would look outside the list or find the wrong rival,
             // and the match would not reach its end.
             FinishClassic(driver);
             FinishRush(driver, 1);
             EnterGame(driver, GameMode::course);
             driver.Run("finish");
         }},
        // Values that the game cannot play.
        {"AGatedArenaExpectingABowThatIsNoItem",
         {{"Conf/ClassicSoloData",
           SetRow("classicSoloDatas", ArenaData::kFirstGatedArena - 1, {{"threshold", "1000"}})}},
         "row 3: \"threshold\" is 1000, which is no row"},
        {"ATrainingLevelOfOneGoal",
         {{"Conf/TrainLevData",
           Set({"trainLevData", 0, "targetData"}, R"([{"type": 0, "passData": 14, "isNecessary": 1}])")}},
         "row 1: \"targetData\" is 1, not from 3 to 3"},
        {"ATrainingLevelOfTwoGoals",
         {{"Conf/TrainLevData",
           Set({"trainLevData", 1, "targetData"},
               R"([{"type": 0, "passData": 14, "isNecessary": 1}, {"type": 0, "passData": 20}])")}},
         "row 2: \"targetData\" is 2, not from 3 to 3"},
    };
    return cases;
}

// The parameter is an index into `Cases()`, not the case itself. Gtest then copies and prints a
// number instead of a structure full of functions.
class LevelTables : public testing::TestWithParam<size_t> {
protected:
    const Case& Which() const { return Cases().at(GetParam()); }
};

// Lays the tables, then goes one of two ways: a refused table is only checked, and no driver is
// made for it; a table that loads is played by its case.
TEST_P(LevelTables, LoadAndPlayAsTheySayOrAreRefused) {
    const Case& which = Which();
    // Comes before both the check and the driver, which are to see the edited tables. Layers are
    // laid in the case's order.
    for (const Layer& layer : which.layers) LayEdited(layer.table, layer.edit);
    if (!which.refusal.empty()) {
        // For the case of one goal this gives: Conf/TrainLevData.json, row 1: "targetData" is 1,
        // not from 3 to 3. It is sought as a part of the message, so the loader may put more
        // around it.
        const std::string message = fmt::format("{}.json, {}", which.layers.front().table, which.refusal);
        EXPECT_THAT([] { ConfTable::CheckAll(); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
        // A refused table is not to be played, and its case has no `play` to call.
        return;
    }
    Driver driver;
    which.play(driver);
    // Catches what went wrong without stopping the play: a level can reach its result canvas and
    // still have reported errors on the way.
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

// `size_t{0}` has to match the type of `size()`, because `Range` takes both ends as one type. The
// names come from the cases, so a test can be picked by what it is about and not by its number.
INSTANTIATE_TEST_SUITE_P(, LevelTables, testing::Range(size_t{0}, Cases().size()),
                         [](const auto& test) { return std::string(Cases().at(test.param).name); });

// ---- Every bound that the level and mode tables keep to, played at its value

/// The first of a mode's matches on an arena only sets the player's standing; the model's tuning is read from
/// the second on.
void FinishTwoMatches(Driver& driver, GameMode mode) {
    // Both matches are on arena 1, the one whose rivals `Rivals` edits. With a single match, the
    // values at their bounds would be loaded but not used.
    for (int match = 0; match < 2; ++match)
        mode == GameMode::rush ? FinishRush(driver, 1) : FinishClassic(driver, 1);
}

/// The goals of a training level; the last one needed, and met by a first scoring arrow.
constexpr std::string_view kLowGoals =
    R"([{"type": 0, "passData": 0, "isNecessary": 1}, {"type": 0, "passData": 0}, {"type": 0, "passData": 1}])";
// The two goals of 100000 are not needed, so they may stay unmet while the level still passes by
// its last goal, a race with the longest time.
constexpr std::string_view kHighGoals =
    R"([{"type": 11, "passData": 100000}, {"type": 5, "condData": 11, "passData": 100000},
        {"type": 6, "condData": 999, "passData": 1, "isNecessary": 1}])";

/// The levels of each kind of special target, and their layouts.
constexpr int kBalloonLevel = 6;
constexpr int kBottleLevel = 13;

// Takes the level's number and subtracts the 1 itself, for any level. `FirstLevel` is the same for
// level 1.
Edit LevelRow(int level, std::vector<std::pair<std::string_view, std::string_view>> values) {
    return SetRow("trainLevData", level - 1, std::move(values));
}

/// Rivals of the first arena: `levels` rows, each with these values.
Edit Rivals(std::string_view rowsKey, int levels,
            std::vector<std::pair<std::string_view, std::string_view>> values) {
    // The edit runs after this function has returned, so it captures by value. The views it copies
    // still point at the caller's text, which must outlast it; the cases pass literals.
    return [=](const Json& table) {
        // Makes the rows first and fills them afterwards, so that each numbered copy gets the
        // values. The levels are numbered from 1.
        Json edited = Copies({rowsKey, 0, "levData"}, 0, levels, "level", 1)(table);
        // With 100 levels and three values this makes 300 single edits, each working on the result
        // of the one before.
        for (int level = 0; level < levels; ++level) {
            for (const auto& [key, json] : values)
                edited = Set({rowsKey, 0, "levData", level, key}, json)(edited);
        }
        return edited;
    };
}

// Built once like `Cases()`, but none of its entries expects a refusal: the values sit at the ends
// of what the tables allow, so the check must accept them and the game must cope with them.
const std::vector<Case>& Bounds() {
    static const std::vector<Case> cases = {
        {"TrainingLevelAtItsLowest",
         {{"Conf/TrainLevData",
           LevelRow(1, {{"reward", "0"}, {"arrowCount", "1"}, {"degreeOfDifficulty", "0"}, {"minWind", "0"},
                        {"maxWind", "0"}, {"distBridle", "5"}, {"bridleMoveType", "0"}, {"obstacle", "0"},
                        {"chestid", "-1"}, {"bridleCout", "2"}, {"bridleDistAdd", "0"}, {"bridleDistLife", "0"},
                        {"targetData", kLowGoals}})}},
         "",
         [](Driver& driver) { FinishTraining(driver, 1); }},
        {"TrainingLevelAtItsHighest",
         {{"Conf/TrainLevData",
           LevelRow(1, {{"reward", "1000000"}, {"arrowCount", "9999"}, {"degreeOfDifficulty", "100"},
                        {"minWind", "10"}, {"maxWind", "10"}, {"distBridle", "10"}, {"bridleMoveType", "15"},
                        {"obstacle", "3"}, {"chestid", "24"}, {"awardType", "3"}, {"bridleCout", "10"},
                        {"bridleDistAdd", "10"}, {"bridleDistLife", "100000"}, {"targetData", kHighGoals}})}},
         "",
         [](Driver& driver) { FinishTraining(driver, 1); }},
        {"TrainingTargetsMovingAtTheirBounds",
         {{"Conf/TrainLevData",
           Both(LevelRow(2, {{"bridleMoveType", "1"}, {"bridleMoveRange", "50"}, {"bridleMoveCycle", "600"}}),
                LevelRow(3, {{"bridleMoveType", "3"}, {"bridleMoveRange", "0"}, {"bridleMoveCycle", "0"}}))}},
         "",
         [](Driver& driver) {
             // Level 2 moves as far and as slowly as allowed, and level 3 has a moving kind with a
             // range and a cycle of 0. A cycle of 0 must not keep the target, or the level, from
             // coming to an end.
             FinishTraining(driver, 2);
             FinishTraining(driver, 3);
         }},
        {"TrainingTargetAtItsFarthest",
         {{"Conf/TrainLevData", LevelRow(1, {{"distBridle", "100"}, {"scene", "6"}})}},
         "",
         [](Driver& driver) { FinishTraining(driver, 1); }},
        {"TrainingTableOfTheMostLevels",
         {{"Conf/TrainLevData", Copies({"trainLevData"}, 0, 1000, "id", 1)}},
         "",
         [](Driver& driver) { FinishTraining(driver, 1000); }},
        {"MissionOfOneArrowAtTheFarthest",
         {{"Conf/MissionsData",
           SetRow("missionData", 0,
                  {{"reward", "0"}, {"awardType", "1"}, {"arrowCount", "1"}, {"degreeOfDifficulty", "0"},
                   {"distBridle", "100"}, {"targetData",
                    R"([{"type": 6, "condData": 1, "passData": 0, "isNecessary": 1},
                        {"type": 2, "condData": 1, "passData": 0}, {"type": 5, "condData": 1, "passData": 0}])"}})}},
         "",
         [](Driver& driver) { FinishMission(driver, 1); }},
        {"MissionOfTheMostArrowsAtTheNearest",
         {{"Conf/MissionsData",
           SetRow("missionData", kTimedMissionSlot - 1,
                  {{"reward", "1000000"},
                   {"awardType", "3"},
                   {"arrowCount", "9999"},
                   {"degreeOfDifficulty", "100"},
                   {"minWind", "10"},
                   {"maxWind", "10"},
                   {"distBridle", "5"},
                   {"targetData",
                    R"([{"type": 6, "condData": 100000, "passData": 1, "isNecessary": 1},
                        {"type": 2, "condData": 11, "passData": 100000},
                        {"type": 10, "condData": 3, "passData": 100000}])"}})}},
         "",
         [](Driver& driver) {
             EnterGame(driver, GameMode::mission, kTimedMissionSlot);
             // The clock runs from the first moment of play, a couple of seconds in.
             driver.Run("wait 12");
             // The race is 100000 s long, so 99988 to 99991 means that the clock has run for 9 to
             // 12 of the 12 seconds waited. The label must begin with the plain number of seconds,
             // or `stoi` throws.
             const int left = std::stoi(TextOf("txtCutdown"));
             EXPECT_TRUE(left >= 99'988 && left <= 99'991) << left;
             driver.Run("finish; until palFinish");
         }},
        {"MissionTableOfTheMostMissions",
         {{"Conf/MissionsData", Copies({"missionData"}, 0, 1000, "id", 0)}},
         "",
         [](Driver& driver) { FinishMission(driver, 1); }},
        {"PrizeLevelsOfOneArrowAtTheFarthest",
         {{"Conf/PrizeLevData", SetEveryRow("prizeLevData", {{"reward", "0"},
                                                       {"arrowCount", "1"},
                                                       {"specId", "1"},
                                                       {"distBridle", "100"},
                                                       {"minWind", "0"},
                                                       {"maxWind", "0"}})}},
         "",
         [](Driver& driver) {
             // No level is named, so the edit changes each row of the table; the bounds hold
             // whichever prize level is dealt.
             EnterGame(driver, GameMode::drawPrize);
             driver.Run("finish");
         }},
        {"PrizeLevelsOfTheMostArrowsAtTheNearest",
         {{"Conf/PrizeLevData",
           Both(Copies({"prizeLevData"}, 0, 100, "id", 1),
                SetEveryRow("prizeLevData", {{"reward", "1000000"},
                                             {"arrowCount", "99"},
                                             {"specId", "17"},
                                             {"distBridle", "5"},
                                             {"minWind", "10"},
                                             {"maxWind", "10"}}))}},
         "",
         [](Driver& driver) {
             // The table is grown to 100 levels as well, so the deal is made from the longest list
             // with the largest values in each row.
             EnterGame(driver, GameMode::drawPrize);
             driver.Run("finish");
         }},
        {"ChallengeRoundsAtTheirLowest",
         {{"Conf/ChallengeData",
           SetEveryRow("challengeDatas", {{"reward", "0"},
                                          {"arrowCount", "1"},
                                          {"degreeOfDifficulty", "0"},
                                          {"minWind", "0"},
                                          {"maxWind", "0"},
                                          {"distBridle", "5"},
                                          {"bridleMoveType", "3"},
                                          {"bridleMoveRange", "0"},
                                          {"bridleMoveCycle", "0"}})}},
         "",
         [](Driver& driver) {
             // Entered without a round's number. Each round has been given the same lowest values,
             // so it does not matter how far the bot gets.
             EnterGame(driver, GameMode::challenge);
             driver.Run("finish");
         }},
        {"ChallengeRoundsAtTheirHighest",
         {{"Conf/ChallengeData",
           Both(Copies({"challengeDatas"}, 0, 100, "id", 0),
                SetEveryRow("challengeDatas", {{"reward", "1000000"},
                                               {"arrowCount", "99"},
                                               {"degreeOfDifficulty", "100"},
                                               {"minWind", "10"},
                                               {"maxWind", "10"},
                                               {"distBridle", "100"},
                                               {"bridleMoveType", "1"},
                                               {"bridleMoveRange", "50"},
                                               {"bridleMoveCycle", "600"}}))}},
         "",
         [](Driver& driver) {
             // The same walk through the mode as at the lowest values, with 100 rounds of 99
             // arrows.
             EnterGame(driver, GameMode::challenge);
             driver.Run("finish");
         }},
        {"ClassicArenaAndRivalsAtTheirLowest",
         {{"Conf/ClassicSoloData",
           [](const Json& table) {
               // Written as a lambda because the number of sets comes from a constant, and a loop
               // is needed to reach them all. The row's own values are set first, and the sets are
               // then replaced in the result.
               Json edited = SetRow("classicSoloDatas", 0,
                                    {{"fee", "0"},
                                     {"reward", "0"},
                                     {"exp", "0"},
                                     {"scene", "1"},
                                     {"threshold", "0"},
                                     {"minOnline", "0"},
                                     {"maxOnline", "0"},
                                     {"degreeOfDifficulty", "0"},
                                     {"bridleMoveType", "3"},
                                     {"bridleMoveRange", "0"},
                                     {"bridleMoveCycle", "0"}})(table);
               // The path ends at the set itself, so the whole object is replaced and not one key
               // of it. The five keys given are then all that the set has.
               for (int set = 0; set < ClassicDataManager::kShootOff; ++set)
                   edited = Set({"classicSoloDatas", 0, "roundDatas", set},
                                R"({"minWind": 0, "maxWind": 0, "distBridle": 5, "arrowCount": 1, "diffcult": 0})")(
                       edited);
               return edited;
           }},
          {"Conf/ClassicAiMatchA", Rivals("ClassicAiMatchData", 4, {{"minScore", "0"}, {"maxScore", "0"}, {"reWinRate", "1e-30"}})}},
         "",
         [](Driver& driver) { FinishTwoMatches(driver, GameMode::classicsolo); }},
        {"ClassicArenaAndRivalsAtTheirHighest",
         {{"Conf/ClassicSoloData",
           [](const Json& table) {
               // This row is an arena that is not gated, so its `threshold` need not be the number
               // of an item, and 100000000 is accepted. In a gated row the same value would be
               // refused.
               Json edited = SetRow("classicSoloDatas", 0,
                                    {{"fee", "100000000"},
                                     {"reward", "1000000"},
                                     {"exp", "1000000"},
                                     {"scene", "6"},
                                     {"threshold", "100000000"},
                                     {"minOnline", "1000000"},
                                     {"maxOnline", "1000000"},
                                     {"degreeOfDifficulty", "100"},
                                     {"bridleMoveType", "1"},
                                     {"bridleMoveRange", "50"},
                                     {"bridleMoveCycle", "600"}})(table);
               // Replaces each set whole, as at the lowest values, now with full wind, the longest
               // distance and ten arrows.
               for (int set = 0; set < ClassicDataManager::kShootOff; ++set)
                   edited = Set({"classicSoloDatas", 0, "roundDatas", set},
                                R"({"minWind": 10, "maxWind": 10, "distBridle": 100, "arrowCount": 10, "diffcult": 100})")(
                       edited);
               return edited;
           }},
          {"Conf/ClassicAiMatchA",
           Rivals("ClassicAiMatchData", 100, {{"minScore", "11"}, {"maxScore", "11"}, {"reWinRate", "1"}})}},
         "",
         [](Driver& driver) { FinishTwoMatches(driver, GameMode::classicsolo); }},
        // The first set is shot with two arrows, but its banner counts them against the table's.
        {"ClassicSetsOfManyArrows",
         {{"Conf/ClassicSoloData",
           Both(Set({"classicSoloDatas", 0, "roundDatas", 0, "arrowCount"}, "9999"),
                Set({"classicSoloDatas", 0, "roundDatas", 1, "arrowCount"}, "25"))}},
         "",
         [](Driver& driver) {
             EnterGame(driver, GameMode::classicsolo, 1);
             // The banner is not there at the moment the match is entered, so its text is waited
             // for before it is read.
             driver.Run("until txtArrow");
             // Two arrows are left to shoot out of 9999, so the one now due counts as 9999 - 2 + 1
             // = 9998.
             EXPECT_EQ(TextOf("txtArrow"), "9998/9999");
             driver.Run("finish; until cvsClassicFinish");
         }},
        {"RushArenaAndRivalsAtTheirLowest",
         {{"Conf/RushData", SetRow("RushDataDatas", 0,
                                   {{"fee", "0"},
                                    {"reward", "0"},
                                    {"exp", "0"},
                                    {"scene", "1"},
                                    {"threshold", "0"},
                                    {"minOnline", "0"},
                                    {"maxOnline", "0"},
                                    {"degreeOfDifficulty", "0"},
                                    {"minWind", "0"},
                                    {"maxWind", "0"},
                                    {"distBridle", "5"},
                                    {"bridleMoveRange", "0"},
                                    {"bridleMoveCycle", "0"}})},
          {"Conf/RushAiMatchA", Rivals("RushAiMatchData", 4,
                                       {{"minScore", "0"},
                                        {"maxScore", "0"},
                                        {"reWinRate", "1e-30"},
                                        {"minShootInterval", "0.1"},
                                        {"maxShootInterval", "0.1"}})}},
         "",
         [](Driver& driver) { FinishTwoMatches(driver, GameMode::rush); }},
        {"RushArenaAndRivalsAtTheirHighest",
         {{"Conf/RushData", SetRow("RushDataDatas", 0,
                                   {{"fee", "100000000"},
                                    {"reward", "1000000"},
                                    {"exp", "1000000"},
                                    {"scene", "6"},
                                    {"threshold", "100000000"},
                                    {"minOnline", "1000000"},
                                    {"maxOnline", "1000000"},
                                    {"degreeOfDifficulty", "100"},
                                    {"minWind", "10"},
                                    {"maxWind", "10"},
                                    {"distBridle", "100"},
                                    {"bridleMoveRange", "50"},
                                    {"bridleMoveCycle", "600"}})},
          {"Conf/RushAiMatchA", Rivals("RushAiMatchData", 100,
                                       {{"minScore", "11"},
                                        {"maxScore", "11"},
                                        {"reWinRate", "1"},
                                        {"minShootInterval", "45"},
                                        {"maxShootInterval", "45"}})}},
         "",
         [](Driver& driver) { FinishTwoMatches(driver, GameMode::rush); }},
        {"TheMostArenas",
         {{"Conf/ClassicSoloData", Copies({"classicSoloDatas"}, 0, 20, "id", 1)},
          {"Conf/ClassicAiMatchA", Copies({"ClassicAiMatchData"}, 0, 20, "id", 1)},
          {"Conf/RushData", Copies({"RushDataDatas"}, 0, 20, "id", 1)},
          {"Conf/RushAiMatchA", Copies({"RushAiMatchData"}, 0, 20, "id", 1)}},
         "",
         [](Driver& driver) {
             // Plays the last arena of each mode, where a list of fixed length would be overrun
             // first. The rivals' tables were grown to 20 as well, so that arena 20 has a rival of
             // its own.
             FinishClassic(driver, 20);
             FinishRush(driver, 20);
         }},
        {"GatedArenasExpectingTheFirstAndTheLastItem",
         {{"Conf/ClassicSoloData",
           [](const Json& table) {
               // Reads the item table to learn its length, so the case keeps pointing at the last
               // item when items are added.
               const Json items = Parsed(engine::Files::Read("Conf/EquipConf.json").value())["EquipDatas"];
               // A threshold names an item by its row counted from 1, so the number of rows is
               // itself the last valid value, and 1 is the first.
               const std::string last = std::to_string(items.Elements().size());
               // From arena number to row index. The first gated arena is 3, whose index is 2; the
               // edits change the rows at 2 and 3, and the play below enters arenas 3 and 4.
               const int gated = ArenaData::kFirstGatedArena - 1;
               // `Both` yields an edit, which is applied to the table at once, so the lambda
               // returns a table like any other edit.
               return Both(SetRow("classicSoloDatas", gated, {{"threshold", "1"}}),
                           SetRow("classicSoloDatas", gated + 1, {{"threshold", last}}))(table);
           }}},
         "",
         [](Driver& driver) {
             // This case goes in through the menus and not by `EnterGame`, since the weighing of
             // the bow is what it is about. The tutorial flags are set first so that the game gets
             // as far as `btnTrain`.
             driver.Run("nooffers; set isPassCourse 1; set isGuidTraining 1; set isLike 1; set GameGold 100000; "
                        "until btnTrain");
             // The player's bow is weighed against each item, and its strength lets the player in.
             for (const int arena : {ArenaData::kFirstGatedArena, ArenaData::kFirstGatedArena + 1}) {
                 // Set before the selection canvas opens, so that the canvas comes up on the
                 // wanted arena and `btnEnter` leads there.
                 ClassicDataManager::lastGameLev = arena;
                 driver.Run("canvas cvsClassicSelect; wait 1; tap btnEnter; finish; until cvsClassicFinish");
                 // Makes sure that the match was on the arena meant. Without this, the case would
                 // also pass if the canvas had opened on another arena.
                 EXPECT_EQ(ClassicDataManager::curLevel, arena);
             }
         }},
        {"SpecialLayoutsAtTheirLowest",
         {{"Conf/BallonData", SetRow("ballonDatas", 0,
                                     {{"rowCount", "1"}, {"childArray", "1"}, {"moveType", "0"}, {"moveRange", "0"},
                                      {"moveCycle", "0"}})},
          {"Conf/GiftTargetData",
           SetRow("giftTargetDatas", 0,
                  {{"rowCount", "1"}, {"color", "[1]"}, {"scale", "[1]"}, {"moveType", "1"}, {"moveRange", "0"},
                   {"moveCycle", "0"}, {"indicate", "0"}, {"indInterval", "0"}, {"isSupple", "0"}})},
          {"Conf/BottleTargetData", SetEveryRow("bottleTargetDatas",
                                                {{"rowCount", "1"},
                                                 {"childArray", "1"},
                                                 {"arrayType", "0"},
                                                 {"moveType", "1"},
                                                 {"moveRange", "0"},
                                                 {"moveCycle", "0"},
                                                 {"indicate", "0"},
                                                 {"indInterval", "0"},
                                                 {"isChange", "1"},
                                                 {"changeInterval", "0"}})},
          {"Conf/TrainLevData",
           All({LevelRow(kGiftLevel, {{"targetData", R"([{"type": 7, "condData": 1, "passData": 0},
                                                         {"type": 8, "passData": 0}, {"type": 0, "passData": 1}])"}}),
                LevelRow(kBottleGridLevel, {{"specId", "1"}})})}},
         "",
         [](Driver& driver) {
             // One level for each kind of special target, and two for bottles, so that every
             // edited layout table is put to use. The gift level's goals ask for 0 gifts and a
             // single point, within reach of a layout of one row.
             for (const int level : {kBalloonLevel, kGiftLevel, kBottleLevel, kBottleGridLevel})
                 FinishTraining(driver, level);
         }},
        {"SpecialLayoutsAtTheirHighest",
         {{"Conf/BallonData", SetRow("ballonDatas", 9,
                                     {{"rowCount", "10"}, {"childArray", "3"}, {"moveType", "11"},
                                      {"moveRange", "50"}, {"moveCycle", "600"}})},
          {"Conf/GiftTargetData",
           SetRow("giftTargetDatas", 16,
                  {{"rowCount", "10"},
                   {"color", "[3, 3, 3, 3, 3, 3, 3, 3, 3]"},
                   {"scale", "[3, 3, 3, 3, 3, 3, 3, 3, 3]"},
                   {"moveType", "11"},
                   {"moveRange", "50"},
                   {"moveCycle", "600"},
                   {"indicate", "2"},
                   {"indInterval", "1e30"},
                   {"isSupple", "1"},
                   {"suppleInterval", "1"}})},
          {"Conf/BottleTargetData", SetRow("bottleTargetDatas", 11,
                                           {{"rowCount", "10"},
                                            {"childArray", "3"},
                                            {"arrayType", "2"},
                                            {"moveType", "11"},
                                            {"moveRange", "50"},
                                            {"moveCycle", "600"},
                                            {"indicate", "2"},
                                            {"indInterval", "1e30"},
                                            {"isChange", "1"},
                                            {"changeInterval", "1e30"}})},
          {"Conf/TrainLevData",
           All({LevelRow(kBalloonLevel, {{"specId", "10"}}),
                LevelRow(kGiftLevel, {{"specId", "17"},
                                      {"targetData", R"([{"type": 7, "condData": 3, "passData": 100000},
                                                         {"type": 8, "passData": 100000}, {"type": 0, "passData": 1}])"}}),
                LevelRow(kBottleLevel, {{"specId", "12"}}),
                LevelRow(kBottleGridLevel,
                         {{"specId", "12"}, {"targetData", R"([{"type": 9, "passData": 100000},
                                                              {"type": 10, "condData": 3, "passData": 100000},
                                                              {"type": 0, "passData": 1}])"}})})}},
         "",
         [](Driver& driver) {
             // The levels find the edited layouts by `specId`, which counts from 1: 10 is balloon
             // row 9, 17 is gift row 16 and 12 is bottle row 11. The goals of 100000 are not there
             // to be met, but to be carried through to the end.
             for (const int level : {kBalloonLevel, kGiftLevel, kBottleLevel, kBottleGridLevel})
                 FinishTraining(driver, level);
         }},
        {"GiftsRefilledAtTheSlowest",
         {{"Conf/GiftTargetData", SetRow("giftTargetDatas", 0, {{"isSupple", "1"}, {"suppleInterval", "1e30"}})}},
         "",
         [](Driver& driver) { FinishTraining(driver, kGiftLevel); }},
        // Each wait comes out below 0 and lasts a frame, so the emptied slots are filled at once.
        {"GiftsRefilledEachFrameByAnIntervalBelowNothing",
         {{"Conf/GiftTargetData", SetRow("giftTargetDatas", 0, {{"isSupple", "1"}, {"suppleInterval", "-5"}})}},
         "",
         [](Driver& driver) {
             EnterGame(driver, GameMode::train, kGiftLevel);
             driver.Run("wait 5.5");
             const Ref<GiftTargetGroup> group = CurrentGame()->bridleManager.As<GiftTargetGroup>();
             ASSERT_TRUE(group);
             // Positions count from 1 here and from 0 in `giftsFlag`, so positions 1 and 2 are the
             // flags 0 and 1 checked below.
             group->RemoveGiftAtPos(1);
             group->RemoveGiftAtPos(2);
             driver.Run("wait 0.1");
             // A flag above 0 is a colour, so the slot holds a gift again. A tenth of a second is
             // far less than the refill interval of 1 used at the upper bound, so the gifts cannot
             // have come by an ordinary wait.
             EXPECT_GT(group->giftsFlag[0], 0);
             EXPECT_GT(group->giftsFlag[1], 0);
             driver.Run("finish; until cvsTrainFinish");
         }},
        {"LayoutTablesOfTheMostRows",
         {{"Conf/BallonData", Copies({"ballonDatas"}, 0, 200, "id", 1)},
          {"Conf/GiftTargetData", Copies({"giftTargetDatas"}, 0, 200, "id", 1)},
          {"Conf/BottleTargetData", Copies({"bottleTargetDatas"}, 0, 200, "id", 1)},
          {"Conf/TrainLevData", All({LevelRow(kBalloonLevel, {{"specId", "200"}}), LevelRow(kGiftLevel, {{"specId", "200"}}),
                                     LevelRow(kBottleLevel, {{"specId", "200"}})})}},
         "",
         [](Driver& driver) {
             // Each of these levels points at `specId` 200, the last of the copied rows, so the
             // end of the longest table is what gets played.
             for (const int level : {kBalloonLevel, kGiftLevel, kBottleLevel}) FinishTraining(driver, level);
         }},
        {"TheMostCourses",
         {{"Conf/GameCourse", Copies({"CourseDatas"}, 0, 20, "id", 1)}},
         "",
         [](Driver& driver) {
             // Entered without a number, with the table at its 20 courses; the mode has to run to
             // its end with the longest list.
             EnterGame(driver, GameMode::course);
             driver.Run("finish");
         }},
    };
    return cases;
}

// A suite of its own, so that its indices refer to `Bounds()` and its names cannot clash with
// those of `LevelTables`.
class LevelTableBounds : public testing::TestWithParam<size_t> {};

// Follows the same order as the other suite, lay, check, play, but has no branch for a refusal: an
// entry with a refusal text would be played all the same.
TEST_P(LevelTableBounds, PlayToTheirEnd) {
    const Case& which = Bounds().at(GetParam());
    for (const Layer& layer : which.layers) LayEdited(layer.table, layer.edit);
    // Checked before the driver is made, so that a bound which the loader no longer accepts is
    // reported as such and not as a failure somewhere in play. Being an EXPECT, it does not stop
    // the test.
    EXPECT_NO_THROW(ConfTable::CheckAll());
    Driver driver;
    which.play(driver);
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

// The list is asked for its size here and for a name per index, so the entries are built before
// the first test runs, as with `Cases()`.
INSTANTIATE_TEST_SUITE_P(, LevelTableBounds, testing::Range(size_t{0}, Bounds().size()),
                         [](const auto& test) { return std::string(Bounds().at(test.param).name); });

}  // namespace
}  // namespace test
