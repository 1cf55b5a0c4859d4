#pragma once

#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "foundation/GameDataManager.h"
#include "screens/UIBaseManager.h"
#include "shooting/GameLevTargetManager.h"

namespace game {

/// The game on Android, past its tutorial, at the main menu.
class TrainingFixture : public testing::Test {
protected:
    void SetUp() override {
        game.Run("set isPassCourse 1; set isGuidTraining 1; nooffers; set isLike 1; until btnTrain");
    }
    void TearDown() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

    /// Makes it the current training level, and the highest one unlocked.
    static void ChooseLevel(int level) {
        GameDataManager::gameMode = GameMode::train;
        GameDataManager::SetUnlockTrainLev(level);
        GameDataManager::curTrainLevel = level;
        GameLevTargetManager::ResetTargetData();
    }

    /// How often the Android side has got that call since the last count.
    int CountCalls(std::string_view call) { return std::ranges::count(game.Android()->TakeCalls(), call); }
    static constexpr std::string_view kInterstitial = "onAdEvent(0)";

    test::Driver game{{.android = true}};
};

}  // namespace game
