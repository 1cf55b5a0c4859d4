/*
 * Hooks into the driver's frame callback and keeps a log of what the player owns. In each frame
 * after loading, the helpers gather the game's static data into one JSON snapshot, which the hook
 * compares as text with the snapshot of the frame before. The shop flag and frame number are added
 * after that comparison, because a running number would make every line look like a change.
 */
#include "driver/Witness.h"

#include <fstream>

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameDataManager.h"
#include "modes/challenge/ChallengeDataManager.h"
#include "modes/mission/MissionDataManager.h"
#include "screens/UIBaseManager.h"

namespace test {

using namespace game;

namespace {

constexpr int kFramesBetweenLines = 60;

Json ArrayOf(const std::vector<int>& numbers) {
    return Json::Array({numbers.begin(), numbers.end()});
}

Json OwnedEquipment() {
    Json ids = Json::Array();
    for (int id = 1; id <= EquipDataManager::GetEquipTotalCount(); ++id) {
        if (EquipDataManager::IsOwnedEquip(id)) ids.Add(id);
    }
    return ids;
}

Json Belongings() {
    using Data = GameDataManager;
    const Json money = Json::Object({{"gold", Data::gold}, {"diamond", Data::diamond}});
    const Json goods = Json::Object(
        {{"equipment", OwnedEquipment()}, {"props", ArrayOf(Data::propCounts)}, {"strength", Data::strenth}});
    const Json progress = Json::Object({{"tutorial", Data::isPassCourse},
                                        {"exp", Data::exp},
                                        {"level", Data::lev},
                                        {"tickets", Data::ticket},
                                        {"unlocked", Data::unlockTrainLevel},
                                        {"stars", ArrayOf(Data::TrainStar)},
                                        {"missions", MissionDataManager::GetCompleteCount()},
                                        {"classicWins", Data::classicWinCount},
                                        {"rushWins", Data::rushWinCount},
                                        {"challenge", ChallengeDataManager::GetChallengeBestRings()}});
    return Json::Object({{"money", money}, {"goods", goods}, {"progress", progress}});
}

// An open pop-up decides alone: any other one above the equipment shop gives false. The strength
// flag counts in both cases.
bool IsInShop() {
    const BorderInfo* popup = UIBaseManager::GetCurBorderInfo();
    return UIBaseManager::isShowStrength ||
           (popup ? popup->name == "palPropBuy" || popup->name == "palPushBuyEquip"
                  : UIBaseManager::GetTopUiName() == "cvsEquipShop");
}

}  // namespace

void Witness(Driver& driver, const std::filesystem::path& file) {
    // Shared, so that the stream outlives this call while the lambda stays copyable.
    const auto out = std::make_shared<std::ofstream>(file);
    if (!*out) throw DriverError("cannot write " + file.string());
    driver.afterFrame = [out, frame = 0, wasInShop = false, noted = std::string()]() mutable {
        if (!GameDataManager::isGameInit) return;
        Json line = Belongings();
        // `noted` starts empty, so the first loaded frame is written even if nothing changes.
        const std::string before = std::exchange(noted, line.Dump());
        // Stores the present state for the next frame and reports the one stored a frame ago.
        line.Set("shop", std::exchange(wasInShop, IsInShop()));
        line.Set("frame", ++frame);
        if (noted != before || frame % kFramesBetweenLines == 0) *out << line.Dump() + "\n" << std::flush;
    };
}

}  // namespace test
