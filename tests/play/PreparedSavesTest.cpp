/*
 * Loads the prepared rich save under four seeds and checks that its numbers agree with one
 * another, as they would after real play. The driver takes the game to the menu first; after that
 * the test reads the static game data that the load filled. Experience is held against the level,
 * and equipment against the training and levels that unlock it.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "driver/Driver.h"
#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameDataManager.h"

namespace test {
namespace {

using game::EquipDataManager;
using game::EquipUnlockCond;
using game::GameDataManager;

/// The rich save, for a few seeds, as a player could have come by it.
class RichSave : public testing::TestWithParam<uint64_t> {};

TEST_P(RichSave, AgreesWithTheLevelAndTheTrainingThatItHolds) {
    Driver game{{.seed = GetParam()}};
    game.Run("save rich; nooffers; until btnTrain");

    const int level = GameDataManager::lev;
    EXPECT_GE(level, 2);
    // Experience is a running total: at level 3 it must reach the needs of levels 2 and 3
    // together, yet stay below that sum plus the need of level 4.
    int reached = 0;
    for (int next = 2; next <= level; ++next) reached += GameDataManager::GetLevNeedExp(next);
    EXPECT_GE(GameDataManager::exp, reached) << "level " << level;
    EXPECT_LT(GameDataManager::exp, reached + GameDataManager::GetLevNeedExp(level + 1)) << "level " << level;

    const auto isMet = [](const game::EquipData& equip, EquipUnlockCond cond) {
        return equip.unlockCond == cond && EquipDataManager::GetUnlockPercent(cond) >= equip.requied;
    };
    std::vector<int> unlocked;
    for (int i = 0; i < EquipDataManager::GetNewUnlockEquipsCount(); ++i)
        unlocked.push_back(EquipDataManager::GetNewUnlockEquipId(i));
    for (int id = 1; id <= EquipDataManager::GetEquipTotalCount(); ++id) {
        const game::EquipData& equip = EquipDataManager::GetEquipData(id);
        if (isMet(equip, EquipUnlockCond::passTraining) ||
            isMet(equip, EquipUnlockCond::passTrainingPerfect)) {
            EXPECT_TRUE(EquipDataManager::IsOwnedEquip(id)) << equip.name;
            // Ids rank the items of one type, so the worn one must be at least the highest id
            // whose training condition is met.
            EXPECT_GE(EquipDataManager::GetCurEquipId(equip.type), id) << "the finer item is worn";
        }
        if (isMet(equip, EquipUnlockCond::levup)) {
            // A level-up item may still be waiting in the list of new unlocks, but a second entry
            // for it fails.
            EXPECT_TRUE(EquipDataManager::IsOwnedEquip(id) || std::ranges::count(unlocked, id) == 1)
                << equip.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RichSave, testing::Values(1, 2, 3, 4),
                         [](const auto& seed) { return fmt::format("seed{}", seed.param); });

}  // namespace
}  // namespace test
