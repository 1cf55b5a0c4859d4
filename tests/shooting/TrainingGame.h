#pragma once

#include "driver/Bot.h"
#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameDataManager.h"
#include "shooting/GameControl.h"
#include "shooting/ShooterManager.h"
#include "support/LoadedGame.h"

namespace test {

/// A training level made to order: change `Level()`, then `Start()`.
class TrainingGame : public testing::Test {
protected:
    /// A standing target at 10 m in a calm, five arrows, and stars at 20, 30 and 1000 points.
    TrainingGame() {
        LoadGame();
        Level() = {.id = 1, .reward = 100, .distBridle = 10, .arrowCount = 5};
        for (const int points : {20, 30, 1000}) {
            Level().gameTargetList.push_back({.passData = points, .isNecessary = points == 20});
        }
    }

    void TearDown() override { EXPECT_THAT(driver.Errors(), testing::IsEmpty()); }

    static game::GameLevData& Level() { return game::GameDataManager::trainLevDatas.front(); }
    static game::GameControl& Game() { return *CurrentGame(); }
    static game::ShootStatus Status() { return Game().getShootStatus(); }
    static engine::Object& Shooter() { return Game().shooterManager->object(); }

    /// Puts on the first item of that type which `isWanted` accepts.
    static const game::EquipData& Wear(game::EquipType type, auto isWanted) {
        using game::EquipDataManager;
        for (const int id : EquipDataManager::GetEquipsByGrpType(type)) {
            if (!isWanted(EquipDataManager::GetEquipData(id))) continue;
            EquipDataManager::SetCurEquipId(type, id, false);
            return EquipDataManager::GetEquipData(id);
        }
        throw std::logic_error("the table has no such item");
    }

    void Start() { EnterGame(driver, game::GameMode::train, 1); }
    /// Gives the seconds that it took.
    float WaitFor(game::ShootStatus status) {
        const float start = engine::Clock::UnscaledNow();
        driver.WaitFor([&] { return Status() == status; }, NameOf(status));
        return engine::Clock::UnscaledNow() - start;
    }

    Driver driver;
    Bot bot{driver};
};

}  // namespace test
