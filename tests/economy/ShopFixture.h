#pragma once

#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameDataManager.h"
#include "support/Popups.h"

namespace test {

/// The main menu on Android, where a video ends only when the test says so. Today's items are a bow for 450
/// diamonds and an arrow for 320.
class ShopFixture : public testing::Test {
protected:
    static constexpr int kFirstBow = 1, kFirstArrow = 7;
    static constexpr int kDailyBow = 22, kDailyArrow = 34;

    void SetUp() override;
    void TearDown() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

    void OpenShop() { game.Run("tap btnRecharge; wait 0.3"); }
    /// Taps the item's cell on the tab that is shown.
    void Choose(int id);
    void EndVideo(bool isWatched);
    void OutlastTrial() { game.Run("clock '2026-01-05 10:30:00'; wait 1.5"); }

    std::string Canvas() { return game.Run("state")["canvas"].AsString(); }
    static int Worn(game::EquipType type) { return game::EquipDataManager::GetCurEquipId(type); }
    /// What a restart would find.
    static int Stored(game::EquipType type);

    Driver game{{.android = true}};
};

}  // namespace test
