#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/GameTypes.h"

// The records of "Conf/EquipConf" and "Conf/EquipPropertyConf". Tables and saves hold the enumerations'
// numbers.
namespace game {

enum class EquipType { bow = 1, arrow, gear, sight };

/// In slot order.
inline constexpr std::array kEquipTypes{EquipType::bow, EquipType::arrow, EquipType::gear, EquipType::sight};

/// A type's position in every per-type list.
constexpr size_t SlotOf(EquipType type) {
    return static_cast<size_t>(type) - 1;
}

enum class PropType {
    strength = 1,     ///< Bow: faster arrows, less drift, farther targets.
    stability,        ///< Bow: smoother aim. Never shown.
    windResistance,   ///< Arrow: the share of the wind that still acts.
    bounds,           ///< Arrow: more gold.
    drawProficiency,  ///< Gear: the share taken off the draw time.
    skill,            ///< Sight: more experience.
    enthusiasm,       ///< Bow: the excitement meter fills faster.
    zoomin,           ///< Sight: degrees off the aiming view.
};

/// How an item can be earned instead of bought.
enum class EquipUnlockCond {
    sale,
    viewVedio,
    passTraining,
    passTrainingPerfect,
    passChallenge,
    winClassic,
    winTime,
    winMulti,
    levup,
    sign,
    miniGame,
    winMultiGold,
};

enum class EquipCharacteristic {
    none,
    removePowerLimit,
    addPoint,
    addArrow,
    addTime,
    stopTarget,
    moreBulleye,
    improvedStability,
};

/// Where a slot's daily recommendation stands: drawn, on trial, trial over and a buy offer due, nothing to
/// do.
enum class EquipRecomStatus { noUse = 1, inUse, expired, invalid };

/// A trial lasts one game, or some minutes.
enum class EquipTryType { once, time };

struct EquipsPropLevData {
    PropType propType{};
    int level = 0;  ///< Row of the type's level table, from 1; 0 gives no value.
};

struct EquipData {
    int id = 0;  ///< Position in the table, from 1. Within a type, higher is better.
    EquipType type{};
    std::string name;
    CurrencyType currency = CurrencyType::gold;
    int price = 0;
    /// The model's template; for gear, the material of each glove part, where "" hides the part.
    std::vector<std::string> fileName;
    std::string itemPath;  ///< The icon, under "EquipShop/".
    std::string desc;
    float shopScale = 1;
    std::string umengID;
    std::vector<EquipsPropLevData> levelDataList;
    engine::Vec3 arrowOffset;  ///< Bows: the nocked arrow, from the bow.
    engine::Vec3 armOffset;    ///< Bows: the drawing arm.
    int speedUpType = 0;
    int isThreshold = 0;  ///< 1: a milestone, offered after lost games.
    int unlock = 0;       ///< The player level needed to buy it.
    int levpush = 0;      ///< The player level at which it is recommended; 0 for none.
    int star = 0;         ///< Its prize-draw group, 1 to 5; 0 for none.
    int isSpec = 0;       ///< 1: won in the prize draw, which also raises its two properties.
    EquipUnlockCond unlockCond = EquipUnlockCond::sale;
    int requied = 0;  ///< The count that meets `unlockCond`.
    EquipCharacteristic chrct = EquipCharacteristic::none;
    int chrctCond = -1;   ///< The lowest score that triggers `chrct`; 11 is a bull's-eye.
    int chrctEffect = 0;  ///< Points, arrows or seconds.
};

struct EquipConfData {
    std::vector<int> newPlayerEquipId;  ///< The starters, in slot order.
    std::vector<EquipData> equipDataList;
};

struct LevPushData {
    int lev = 0;
    int equipId = 0;
};

struct PropLevData {
    int level = 0;
    float effectData = 0;
    float effectData2 = 0;
};

struct PropTypeData {
    PropType type{};
    std::string name;
    std::string desc;
    std::vector<PropLevData> levelDataList;
};

}  // namespace game
