/*
 * Plays the first training level of each target type through to its finish panel and expects three
 * stars and no errors. The test parameter is the number of a TargetType, which picks the level
 * from the loaded data and also the name under which the test is listed.
 */
#include "driver/Bot.h"
#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameDataManager.h"
#include "support/LoadedGame.h"

namespace test {
namespace {

using namespace game;

class TargetTypes : public testing::TestWithParam<int> {};

TEST_P(TargetTypes, TheFirstTrainingLevelIsPlayedToThreeStars) {
    Driver driver;
    LoadGame();
    // Compares the type of each level in turn and stops at the first match. Without one the result
    // is the end of the list, which must not be dereferenced, hence the assertion before the level
    // is entered.
    const auto level = std::ranges::find(GameDataManager::trainLevDatas, static_cast<TargetType>(GetParam()),
                                         &GameLevData::bridleMoveType);
    ASSERT_NE(level, GameDataManager::trainLevDatas.end());

    EnterGame(driver, GameMode::train, level->id);
    driver.Run("finish; until cvsTrainFinish");
    EXPECT_EQ(GameDataManager::GetTrainStar(level->id), 3);
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

// The number of the type is the index here, so the names must keep the order of TargetType. A type
// added to the enum needs its name at the same place.
std::string TargetTypeName(const testing::TestParamInfo<int>& type) {
    constexpr const char* kNames[] = {"stationary",
                                      "line",
                                      "olympics",
                                      "circular",
                                      "diamond",
                                      "VerticalLine",
                                      "SArc",
                                      "Heart",
                                      "Peach",
                                      "baloon",
                                      "gift",
                                      "bottlePlat",
                                      "bottleMXN",
                                      "lineObstacle",
                                      "verticalObstacle",
                                      "stationaryObstacle"};
    return kNames[type.param];
}

INSTANTIATE_TEST_SUITE_P(All, TargetTypes,
                         testing::Range(0, static_cast<int>(TargetType::stationaryObstacle) + 1),
                         TargetTypeName);

}  // namespace
}  // namespace test
