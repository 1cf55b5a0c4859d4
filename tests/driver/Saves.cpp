#include "driver/Saves.h"

#include <algorithm>
#include <climits>
#include <set>

#include "economy/EconomyTables.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/PrefsArrayStore.h"
#include "support/SourceTexts.h"

namespace test::Saves {

using namespace engine;
using Config = game::GameConfig;

namespace {

/// Far more than the keys in use, so that a new key needs no entry here: every text of the code, as it stands
/// and completed by an index or a mode.
std::set<std::string> PossibleKeys() {
    std::set<std::string> keys;
    for (const SourceText& source : GameSourceTexts()) {
        const std::string& text = source.text;
        keys.insert({text, text + "0", text + "1"});
        for (auto mode : Words("Classic classic bestClassic avgClassic Rush rush bestRush avgRush"))
            keys.insert(std::string(mode) + text);
    }
    keys.erase("isPassCourse");
    return keys;
}

/// The equipment that the game gives for the training passed and the level reached: what it hands over at the
/// end of a game is owned, and worn if it is finer, and what the player must collect waits as unlocked.
void EarnEquipment(int passed, int perfect, int level) {
    using enum game::EquipUnlockCond;
    const game::EquipConfData table = game::JsonUtil::parseEquipDatas();
    std::vector<int> owned = table.newPlayerEquipId, worn = owned, unlocked;
    for (const game::EquipData& equip : table.equipDataList) {
        if ((equip.unlockCond == passTraining && passed >= equip.requied) ||
            (equip.unlockCond == passTrainingPerfect && perfect >= equip.requied)) {
            owned.push_back(equip.id);
            int& slot = worn.at(game::SlotOf(equip.type));
            slot = std::max(slot, equip.id);
        }
        if (equip.unlockCond == levup && level >= equip.requied) unlocked.push_back(equip.id);
    }
    game::PrefsArrayStore::SetIntList("OwnedEquipIds", owned);
    game::PrefsArrayStore::SetIntList("PlayerEquipIds1", worn);
    game::PrefsArrayStore::SetIntList("newUnlockEquips", unlocked);
}

/// Training passed with one to three stars in turn, and the experience that `level` takes (with some of the
/// next), so that the level bar and the equipment agree with it.
void PassTraining(int levels, int level = 1) {
    Settings::SetInt("isPassCourse", 1);
    Settings::SetInt("isGuidTraining", 1);
    Settings::SetInt("UnlockTrainLev", levels + 1);
    int perfect = 0;
    for (int index = 0; index < levels; ++index) {
        Settings::SetInt(" TrainStar" + ToText(index), 1 + index % 3);
        if (index % 3 == 2) ++perfect;
    }
    int exp = 0;
    for (int next = 2; next <= level; ++next) exp += game::GameDataManager::GetLevNeedExp(next);
    Settings::SetInt("GameLev", level);
    Settings::SetInt("GameExp", exp + Random::Range(0, Config::baseExp));
    EarnEquipment(levels, perfect, level);
}

}  // namespace

void Rich() {
    const int levels = Random::Between(12, 119);
    PassTraining(levels, Random::Between(2, 30));
    Settings::SetInt("GameGold", 400'000);
    Settings::SetInt("GameDiamond", 4000);
    Settings::SetInt("GameTicket", 20);
}

void Broke() {
    // Just before the levels that lead on to the duels and the missions.
    PassTraining((Random::Range(0, 2) == 0 ? Config::multigameUnlock : Config::challengeUnlock) - 2);
    for (auto key : Words("GameGold GameDiamond GameStrenth GameTicket")) Settings::SetInt(key, 0);
    Settings::SetString("propCounts", "0|0|0");
}

const std::vector<Settings::Value>& Rubbish() {
    static const std::vector<Settings::Value> values = {INT_MIN,
                                                        INT_MAX,
                                                        -1,
                                                        77,
                                                        1e30f,
                                                        "",
                                                        "x",
                                                        "-5|99999|0|2147483647|1|2|3|4|5|6",
                                                        "1|1",
                                                        "a\nb\nc\nd",
                                                        "0001-01-01 00:00:00",
                                                        "9999-12-31 23:59:59"};
    return values;
}

void FillWith(const Settings::Value& value) {
    Settings::SetInt("isPassCourse", 1);
    for (const std::string& key : PossibleKeys()) Settings::Set(key, value);
}

void Damaged() {
    Rich();
    for (const std::string& key : PossibleKeys()) {
        if (Random::Range(0, 3) == 0) Settings::Set(key, Rubbish()[Random::Range(0, Rubbish().size())]);
    }
}

}  // namespace test::Saves
