// Level and mode tables that an author may write, laid over the shipped ones: each either plays to its end as
// its values say, or is refused when the game loads, naming the file, the row and the key.

#include "driver/Bot.h"
#include "engine/scene/Scenes.h"
#include "foundation/ConfTable.h"
#include "foundation/GameDataManager.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/classic/ClassicDentargMatch.h"
#include "modes/mission/MissionController.h"
#include "shooting/ArrowCountManager.h"
#include "shooting/GameControl.h"
#include "shooting/GameSenceInitor.h"
#include "shooting/targets/GiftTargetGroup.h"
#include "shooting/targets/SpecialTargets.h"
#include "support/LoadedGame.h"
#include "support/TableEdits.h"

namespace test {
namespace {

using namespace game;

struct Layer {
    std::string_view table;
    Edit edit;
};

struct Case {
    std::string_view name;
    std::vector<Layer> layers;
    /// What the refusal says after the file's name; empty for a table that loads.
    std::string_view refusal;
    /// Plays a table that loads, to the end of its level or match.
    std::function<void(Driver&)> play;
};

// ---- Playing

void FinishTraining(Driver& driver, int level) {
    EnterGame(driver, GameMode::train, level);
    driver.Run("finish; until cvsTrainFinish");
}

void FinishMission(Driver& driver, int slot) {
    EnterGame(driver, GameMode::mission, slot);
    driver.Run("finish; until palFinish");
}

void FinishClassic(Driver& driver) {
    EnterGame(driver, GameMode::classicsolo, 1);
    driver.Run("finish; until cvsClassicFinish");
}

std::string SceneOfLevel(Driver& driver, GameMode mode, int number) {
    EnterGame(driver, mode, number);
    return std::string(Scenes::Current());
}

int ArrowsLeft() {
    return CurrentGame()->arrowCountManager->arrowCount;
}

// ---- The shipped levels that the cases edit

/// Three arrows at a standing target 10 m away; its goals are 14, 20 and 24 points, the first of them needed.
constexpr int kFirstLevel = 1;
Edit FirstLevel(std::vector<std::pair<std::string_view, std::string_view>> values) {
    return SetRow("trainLevData", kFirstLevel - 1, std::move(values));
}
Edit FirstLevelGoal(int goal, std::vector<std::pair<std::string_view, std::string_view>> values) {
    std::vector<Edit> edits;
    for (const auto& [key, json] : values)
        edits.push_back(Set({"trainLevData", 0, "targetData", goal, key}, json));
    return All(std::move(edits));
}
/// Gift boxes laid out by the first gift layout; five arrows.
constexpr int kGiftLevel = 9;
/// The first slot of the mission list holds the first mission: five arrows, 35 points needed.
constexpr int kFirstMissionSlot = 1;
/// The fourth holds a race of 35 points in 30 s, with 99 arrows.
constexpr int kTimedMissionSlot = 4;

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        // Values that the game plays as they say.
        {"TargetsGiveWayBeforeEveryArrow",
         {{"Conf/TrainLevData",
           FirstLevel({{"bridleCout", "3"}, {"bridleDistAdd", "5"}, {"bridleDistLife", "0"}})}},
         "",
         [](Driver& driver) {
             EnterGame(driver, GameMode::train, kFirstLevel);
             Bot bot(driver);
             const auto retired = [] { return CurrentGame()->senceInitor->bridleIndex; };
             for (int arrow = 1; arrow <= 2; ++arrow) {
                 bot.Shoot();
                 driver.WaitFor([&] { return retired() == arrow; }, "the next target");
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
             EXPECT_EQ(GameDataManager::GetUnlockTrainLev(), 2);
         }},
        {"AMissionWithoutANeededGoalIsPassedAtItsFirstArrow",
         {{"Conf/MissionsData",
           Set({"missionData", kFirstMissionSlot - 1, "targetData", 0, "isNecessary"}, "0")}},
         "",
         [](Driver& driver) {
             FinishMission(driver, kFirstMissionSlot);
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
             ASSERT_TRUE(group);
             EXPECT_EQ(group->giftsFlag[0], 0);
             EXPECT_TRUE(group->object().FindBelow("giftOffset1")->Children().empty());
             const Ref<GiftTargets> second =
                 group->object().FindBelow("giftOffset2")->Children().at(0)->Find<GiftTargets>("gift");
             EXPECT_EQ(second->scoreType, 1);
             EXPECT_EQ(second->score, 3);
             driver.Run("finish; until cvsTrainFinish");
         }},
        {"ARivalWhomPlayersRarelyBeat",
         {{"Conf/ClassicAiMatchA",
           [](const Json& table) {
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
             FinishClassic(driver);
             EXPECT_EQ(ClassicDentargMatch::GetInstance().winRateAdjust, 201);
         }},
        {"ClassicSetsBeyondTheScenery",
         {{"Conf/ClassicSoloData",
           [](const Json& table) {
               Json edited = Set({"classicSoloDatas", 0, "scene"}, "4")(table);
               for (int set = 0; set < ClassicDataManager::kShootOff; ++set)
                   edited = Set({"classicSoloDatas", 0, "roundDatas", set, "distBridle"},
                                set % 2 ? "80" : "100")(edited);
               return edited;
           }}},
         "",
         [](Driver& driver) {
             EnterGame(driver, GameMode::classicsolo, 1);
             EXPECT_EQ(ClassicDataManager::GetCurRoundClassicData()->distBridle,
                       ClassicDataManager::kFarthestScoring);
             driver.Run("finish; until cvsClassicFinish");
         }},
        // Values that the game cannot play.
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

class LevelTables : public testing::TestWithParam<size_t> {
protected:
    const Case& Which() const { return Cases().at(GetParam()); }
};

TEST_P(LevelTables, LoadAndPlayAsTheySayOrAreRefused) {
    const Case& which = Which();
    for (const Layer& layer : which.layers) LayEdited(layer.table, layer.edit);
    if (!which.refusal.empty()) {
        const std::string message = fmt::format("{}.json, {}", which.layers.front().table, which.refusal);
        EXPECT_THAT([] { ConfTable::CheckAll(); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
        return;
    }
    Driver driver;
    which.play(driver);
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, LevelTables, testing::Range(size_t{0}, Cases().size()),
                         [](const auto& test) { return std::string(Cases().at(test.param).name); });

}  // namespace
}  // namespace test
