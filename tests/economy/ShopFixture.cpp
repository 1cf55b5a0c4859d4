/*
 * Brings the game to its main menu with the course and training marked as done and today's two
 * offers fixed, then gives the shop tests their shared taps and look-ups.
 */
#include "ShopFixture.h"

#include "engine/storage/Settings.h"
#include "foundation/PrefsArrayStore.h"
#include "foundation/Stamp.h"

namespace test {

using namespace game;

void ShopFixture::SetUp() {
    game.Run("set isPassCourse 1; set isGuidTraining 1; nooffers");
    Settings::SetString("recommendedDate", Stamp::Now());
    PrefsArrayStore::SetIntList("recommendedEquips", {kDailyBow, kDailyArrow, -1, -1});
    PrefsArrayStore::SetIntList("recommendedStatus", {1, 1, 1, 1});
    game.Run("until btnTrain; wait 1.1");
}

void ShopFixture::Choose(int id) {
    const int position = EquipDataManager::GetEquipShowIndex(EquipDataManager::GetEquipData(id).type, id);
    game.Tap(*Find("equipContent")->Child(position));
}

void ShopFixture::EndVideo(bool isWatched) {
    game.Run(fmt::format("reply OnMessageVideoReward {:d}; wait 0.4", isWatched));
}

// Reads the saved ids directly and not the manager's memory. When nothing was ever saved, the
// first item of that type stands for the choice.
int ShopFixture::Stored(EquipType type) {
    const std::vector<int> ids = PrefsArrayStore::GetIntArray("PlayerEquipIds1");
    return ids.empty() ? EquipDataManager::GetEquipsByGrpType(type).front() : ids[SlotOf(type)];
}

}  // namespace test
