// What equipment does in play: property values, the power that distances call for, and special items' levels.

#include <cmath>
#include <limits>

#include "economy/equipment/EquipDataManager.h"
#include "foundation/Game.h"
#include "foundation/PrefsArrayStore.h"
#include "foundation/PublicFunction.h"

namespace game {
namespace {

// A range of distances up to and including `farthest`, with the strength it needs and the id of
// the bow that matches it.
struct PowerBand {
    float farthest;
    float strength;
    int referenceBow;
};

// The bands must stay in ascending order, because the first that fits is taken. A distance of 25
// needs 0.75, while 25.5 falls into the next band and needs 1.25.
constexpr PowerBand kPowerBands[] = {
    {20, 0, 1},      {25, 0.75f, 6}, {30, 1.25f, 16},
    {35, 1.75f, 18}, {40, 2.2f, 21}, {std::numeric_limits<float>::infinity(), 3, 26},
};

const PowerBand& BandOf(float distance) {
    // The search leaves out the last band, so when nothing fits, the end it returns is that band
    // and the reference is valid. A distance of 50 gets strength 3 and bow 26.
    return *std::find_if(std::begin(kPowerBands), std::end(kPowerBands) - 1,
                         [distance](const PowerBand& band) { return distance <= band.farthest; });
}

/// The levels of every special item's first and second property.
constexpr std::array kSpecLevelKeys{"localEquipProp1", "localEquipProp2"};

constexpr int kBullsEye = 11;

}  // namespace

float EquipDataManager::GetEquipPropData(const EquipData& equip, PropType type, int index) {
    const auto entry = std::ranges::find(equip.levelDataList, type, &EquipsPropLevData::propType);
    // Level 0 means no effect, and it has no row: level 1 reads row 0.
    if (entry == equip.levelDataList.end() || entry->level == 0) return 0;
    const PropLevData& row = GetPropTypeData(type).levelDataList.at(entry->level - 1);
    return index == 0 ? row.effectData : row.effectData2;
}

const PropTypeData& EquipDataManager::GetPropTypeData(PropType type) {
    // Property types count from 1, so a type of 0 wraps around and `at` throws.
    return propTypeDataList.at(static_cast<size_t>(type) - 1);
}

int EquipDataManager::TopLevel(PropType type) {
    return std::ssize(GetPropTypeData(type).levelDataList);
}

std::string EquipDataManager::GetPropDataDesc(PropType type, float value) {
    switch (type) {
        // Rounded up before scaling: 1.2 becomes 2, and 2 * 8 + 55 shows "+71m".
        case PropType::zoomin: return fmt::format("+{}m", static_cast<int>(std::ceil(value)) * 8 + 55);
        case PropType::windResistance:
            // The value is the share of wind that remains, so 0.75 shows "-25%".
            return fmt::format("-{}%", static_cast<int>(std::ceil((1 - value) * 100)));
        case PropType::stability: return fmt::format("lev.{}", static_cast<int>(value));
        // Fractions of a percent are cut off: 0.125 shows "+12%".
        default: return fmt::format("+{}%", static_cast<int>(value * 100));
    }
}

float EquipDataManager::GetPropAdd(PropType type) {
    switch (type) {
        // Experience depends on the worn sight alone and gold on the worn arrow. A property value
        // of 0.25 gives 1.25, and an item without the property gives 1.
        case PropType::skill: return 1 + GetEquipPropData(GetCurEquipData(EquipType::sight), type);
        case PropType::bounds: return 1 + GetEquipPropData(GetCurEquipData(EquipType::arrow), type);
        default: return 1;
    }
}

float EquipDataManager::GetPowerLimit(float distance) {
    return 1 + BandOf(distance).strength;
}

bool EquipDataManager::IsPowerEnough(float distance) {
    const EquipData& bow = GetCurEquipData(EquipType::bow);
    // This compares the bare strength, without the 1 that `GetPowerLimit` adds. At 33 the bow
    // needs 1.75, so one with 1.25 falls short unless its characteristic lifts the limit.
    const float needed = BandOf(distance).strength;
    return bow.chrct == EquipCharacteristic::removePowerLimit || needed == 0 ||
           GetEquipPropData(bow, PropType::strength) >= needed;
}

int EquipDataManager::GetEquipPowerLimit(float distance) {
    return BandOf(distance).referenceBow;
}

std::string EquipDataManager::GetChrctDesc(const EquipData& equip) {
    const bool needsBullsEye = equip.chrctCond == kBullsEye;
    // The wording is shared by the cases below: a condition of 9 reads "9 or above", and 11 reads
    // "bull's eye".
    const std::string trigger = needsBullsEye ? "bull's eye" : fmt::format("{} or above", equip.chrctCond);
    switch (equip.chrct) {
        using enum EquipCharacteristic;
        case removePowerLimit: return "Remove power limit.";
        case addPoint:
            return fmt::format("Add {} points when hit {} in training.", equip.chrctEffect, trigger);
        case addArrow:
            return fmt::format("Add {} arrow when hit {} in Single game.", equip.chrctEffect, trigger);
        case addTime:
            return fmt::format("Add {} seconds when hit {} in challenge.", equip.chrctEffect, trigger);
        case stopTarget:
            return fmt::format("Stop the target movement when hit {} in {} game.", trigger,
                               needsBullsEye ? "Single" : "single");
        case moreBulleye: return "Use bull's eye prop once more in single game.";
        case improvedStability: return "Improved stability of your bow.";
        default: return "";
    }
}

int EquipDataManager::GetSpecEquipCount() {
    return std::ssize(SpecEquipList);
}

int EquipDataManager::GetSpecEquip(int index) {
    const int* id = ItemAt(SpecEquipList, index);
    // Table ids start at 1, so 0 cannot be mistaken for an item.
    return id ? *id : 0;
}

void EquipDataManager::LoadSpecEquipProps() {
    for (size_t propIndex = 0; propIndex < kSpecLevelKeys.size(); ++propIndex) {
        std::vector<int> levels = PrefsArrayStore::GetIntList(kSpecLevelKeys[propIndex]);
        // Saved levels belong to items by their position in `SpecEquipList`, which follows the
        // table. A special item added to the table therefore has to come after the existing ones,
        // or the levels shift to other items. Missing entries start at level 1, and surplus ones
        // are dropped.
        levels.resize(SpecEquipList.size(), 1);
        for (size_t i = 0; i < levels.size(); ++i) {
            // The level is written into the loaded record itself, so `GetEquipPropData` needs no
            // separate case for special items. With ten levels, a saved 99 becomes 10 and a saved
            // 0 becomes 1.
            EquipsPropLevData& prop =
                equipConfData.equipDataList.at(SpecEquipList[i] - 1).levelDataList.at(propIndex);
            // A property without levels leaves the item at 0, which gives no value.
            prop.level = std::min(std::max(levels[i], 1), TopLevel(prop.propType));
        }
    }
}

bool EquipDataManager::IsSpecLevupMax(int id, int propIndex, int /*amount*/) {
    const EquipsPropLevData& prop = GetEquipData(id).levelDataList.at(propIndex);
    // Only the present level counts: 9 of 10 is not yet the maximum, whatever the amount.
    return prop.level >= TopLevel(prop.propType);
}

void EquipDataManager::AddSpecEquipProp(int id, int propIndex, int amount) {
    EquipsPropLevData& prop = equipConfData.equipDataList.at(id - 1).levelDataList.at(propIndex);
    // Whatever exceeds the top is lost: 9 plus 3 of 10 ends at 10.
    prop.level = std::min(prop.level + amount, TopLevel(prop.propType));

    // The whole list for this property is rewritten in the order in which `LoadSpecEquipProps`
    // reads it. Only special items are in it, so a raise for another item would last until the
    // next load.
    std::vector<int> levels;
    for (const int special : SpecEquipList)
        levels.push_back(GetEquipData(special).levelDataList.at(propIndex).level);
    PrefsArrayStore::SetIntList(kSpecLevelKeys.at(propIndex), levels);
}

}  // namespace game
