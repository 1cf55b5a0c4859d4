// The values that the economy's tables must keep to. The rules and screens index, count and pay with them,
// so a value outside these bounds is refused when the game loads, as a damaged table.

#include <algorithm>
#include <limits>
#include <set>

#include "economy/EconomyTables.h"
#include "economy/rewards/AchievementDataManager.h"
#include "economy/rewards/DailyDataManager.h"
#include "foundation/ConfTable.h"
#include "foundation/GameConfig.h"
#include "foundation/JsonUtil.h"

namespace game::JsonUtil {
namespace {

using ConfTable::CheckRows;
using ConfTable::Row;

// Row counts, where a screen builds a card for every row at once: the shops show every product, and so the
// pack list every pack that is sold, the equipment shop a page of each type, and a pack's preview a model of
// each item in it. A table past these would stall the screen that opens on it. The daily draw takes rows out
// one at a time, so its time grows with the square of theirs. Tables that no screen shows whole take any
// number of rows.
constexpr size_t kMostEquips = 400;
constexpr size_t kMostProducts = 50;
constexpr size_t kMostStrengthPacks = kMostProducts;
constexpr size_t kMostPackAwards = 100;
constexpr size_t kMostTasks = 200;
constexpr size_t kAnyRows = std::numeric_limits<size_t>::max();

// Amounts: far beyond any price or prize of the game, and small enough that no sum of a few overflows.
constexpr int kMostAmount = 100'000'000;
constexpr float kMostListPrice = 10'000;
constexpr float kMostEffect = 1'000;
constexpr int kMostPercent = 1'000;
constexpr int kMostCharacteristicEffect = 100;
/// The shop lists an item's properties at once, one of each kind that the game knows at most.
constexpr size_t kPropertyTypes = static_cast<size_t>(PropType::zoomin);
/// A special item raises its first two properties.
constexpr size_t kSpecialProperties = 2;

int AsInt(auto value) {
    return static_cast<int>(value);
}

/// Amounts that are paid into a purse. Of any kind: those other than gold, diamonds and strength are shown
/// and pay nothing, and the cards show and pay the first two.
void CheckAwards(const Row& row, const std::vector<int>& amounts) {
    for (size_t i = 0; i < amounts.size(); ++i)
        row.Part("awtype", i).Within("award", amounts[i], 0, kMostAmount);
}

/// Gold and experience are paid times one and these.
bool IsAwardBonus(size_t position) {
    const auto type = static_cast<PropType>(position + 1);
    return type == PropType::bounds || type == PropType::skill;
}

/// The sight's zoom is taken off the aiming view. The camera trails the bow by up to 3 degrees, so the pin
/// stands that far off the middle: at 9:20 a view narrower than about 13 degrees loses it off the side. The
/// zoom prop's view is the narrowest the game draws, and no sight goes further than it. A perspective of 180
/// degrees or more is no view at all.
constexpr float kWidestAim = 179;

bool IsZoom(size_t position) {
    return static_cast<PropType>(position + 1) == PropType::zoomin;
}

void CheckProperties(const std::vector<PropTypeData>& properties) {
    // Items name a property by its type, which is its place in the table: its own "type" is not read. Past
    // the eighth, a property is shown as a share and does nothing in play.
    for (size_t position = 0; position < properties.size(); ++position) {
        const Row row("Conf/EquipPropertyConf", position);
        const PropTypeData& type = properties[position];
        // An item may have a property only up to its highest level; one without levels gives nothing.
        // Below -1 a bonus would take gold or experience from the player that won them.
        const float lowest = IsAwardBonus(position) ? -1
                             : IsZoom(position)     ? GameConfig::aimViewOfShootCamare - kWidestAim
                                                    : -kMostEffect;
        const float highest =
            IsZoom(position) ? GameConfig::aimViewOfShootCamare - GameConfig::maxAimView : kMostEffect;
        for (size_t i = 0; i < type.levelDataList.size(); ++i) {
            const Row level = row.Part("levelDatas", i);
            level.Within("effectData", type.levelDataList[i].effectData, lowest, highest);
            level.Within("effectData2", type.levelDataList[i].effectData2, -kMostEffect, kMostEffect);
        }
    }
}

void CheckEquip(const Row& row, const EquipData& equip, const std::vector<PropTypeData>& properties) {
    row.Id("id", equip.id, 1);
    row.Within("equipType", AsInt(equip.type), AsInt(EquipType::bow), AsInt(EquipType::sight));
    row.Within("currency", AsInt(equip.currency), AsInt(CurrencyType::gold), AsInt(CurrencyType::diamond));
    row.Within("price", equip.price, 0, kMostAmount);
    // The level that an item is sold or given at, and the count that earns it, are only compared: one that is
    // never reached is never met, and a level gift below 1 is none.
    row.Within("unlockCond", AsInt(equip.unlockCond), AsInt(EquipUnlockCond::sale),
               AsInt(EquipUnlockCond::winMultiGold));
    // A characteristic that the game does not know has no effect and no text, and one whose score no shot
    // reaches never takes effect: only its size is counted into a game.
    row.Within("chrctEffect", equip.chrctEffect, 0, kMostCharacteristicEffect);
    row.Within("shopScale", equip.shopScale, 0.0f, 10.0f);

    // Only "spec" 1 is special. A special item's first two levels are the player's own, raised by the prize
    // draw from 1 and held within the property's levels, so the table's are not read.
    const size_t fewest = equip.isSpec == 1 ? kSpecialProperties : 0;
    row.Within("Propetys", equip.levelDataList.size(), fewest, kPropertyTypes);
    for (size_t i = 0; i < equip.levelDataList.size(); ++i) {
        const Row property = row.Part("Propetys", i);
        const EquipsPropLevData& entry = equip.levelDataList[i];
        property.RowOf("type", AsInt(entry.propType), "Conf/EquipPropertyConf", properties.size());
        const int levels = std::ssize(properties[static_cast<size_t>(entry.propType) - 1].levelDataList);
        if (i >= fewest) property.Within("Effectlev", entry.level, 0, levels);
    }
}

void CheckEquipment(const std::vector<PropTypeData>& properties) {
    const EquipConfData table = parseEquipDatas();
    const auto& equips = table.equipDataList;
    CheckRows("Conf/EquipConf", equips, kMostEquips,
              [&](const Row& row, const EquipData& equip) { CheckEquip(row, equip, properties); });

    // The starters, one of each type in slot order.
    const auto starters = table.newPlayerEquipId;
    ConfTable::MostRows("Conf/EquipConf", starters.size(), kEquipTypes.size());
    for (size_t slot = 0; slot < kEquipTypes.size(); ++slot) {
        const Row row = Row::InArray("Conf/EquipConf", "newPlayerEquips", slot);
        row.Expect(slot < starters.size(), "id", "is missing: there is a starter of each type");
        row.RowOf("id", starters[slot], "Conf/EquipConf", equips.size());
        row.Expect(equips[starters[slot] - 1].type == kEquipTypes[slot], "id", "is an item of another type");
    }

    // The prize draw falls back on the special items.
    if (std::ranges::none_of(equips, [](const EquipData& equip) { return equip.isSpec == 1; }))
        throw ContentError("Conf/EquipConf.json: no item has the \"spec\" 1, which the prize draw gives");
}

/// A bonus of 0 or less is not shown, and neither is the amount before it. That amount is only shown, as it
/// stands, below 0 too.
void CheckBonus(const Row& row, int bonus, int before) {
    if (bonus <= 0) return;
    row.Within("bonus", bonus, 1, kMostPercent);
    row.Within("orgcount", before, -kMostAmount, kMostAmount);
}

// The shops serve products and strength packs by their place in the list; their ids are not read. A product
// whose "gift" is below 0 sells diamonds when its "type" is 1 and gold otherwise; any other sells a pack.
void CheckStore() {
    CheckRows("Conf/RechargeConf", ParseRechargeDatas(), kMostProducts,
              [](const Row& row, const RechargeData& product) {
                  row.Within("rmb", product.rmb, 0.0f, kMostListPrice);
                  // A currency pack that gives nothing would be paid for nothing; a gift pack's contents are
                  // its own.
                  row.Within("coins", product.coins, product.giftId < 0 ? 1 : 0, kMostAmount);
                  CheckBonus(row, product.bonus, product.orgcount);
              });

    CheckRows("Conf/StrengthConf", ParseStrengthDatas(), kMostStrengthPacks,
              [](const Row& row, const StrengthData& pack) {
                  // A price in diamonds, paid as a whole number.
                  row.Within("price", pack.price, 0.0f, static_cast<float>(kMostAmount));
                  row.Within("count", pack.count, 1, kMostAmount);
                  CheckBonus(row, pack.bonus, pack.orgcount);
              });
}

/// The gift table is read twice, each reader keeping some of its rows; the ids count over all of them.
void CheckGifts(size_t equips) {
    const Json table = ConfTable::Load("Conf/GiftData", "GiftDatas");
    const auto rows = table["GiftDatas"].Elements();
    // A row of a type other than the gift box's two is a pack, shown on the card without item details unless
    // it is a starter pack.
    CheckRows("Conf/GiftData", rows, kAnyRows,
              [](const Row& row, const Json& gift) { row.Id("id", gift["id"].AsInt(), 1); });
    for (const GiftData& gift : ParseGiftDatas()) {
        const Row row("Conf/GiftData", static_cast<size_t>(gift.id - 1));
        // A gift is paid from the tier whose range holds it, or else from the first: any range will do.
        row.Expect(!gift.levDatas.empty(), "levData", "is empty, where a gift has at least one tier");
        for (size_t i = 0; i < gift.levDatas.size(); ++i)
            CheckAwards(row.Part("levData", i), gift.levDatas[i].award);
    }
    // A pack gives what its first list holds: items, gold and diamonds. Other kinds give nothing, and a pack
    // that gives no item and no coin would be paid for nothing; beside something else, a sum of 0 is shown as
    // it stands.
    for (const RechargeGiftData& pack : ParseRechargeGiftDatas()) {
        const Row row("Conf/GiftData", static_cast<size_t>(pack.id - 1));
        row.Expect(!pack.awardDatas.empty(), "awardDatas", "is empty, and the pack would hold nothing");
        const RechargeAwardData& awards = pack.awardDatas.front();
        const Row contents = row.Part("awardDatas", 0);
        contents.Within("awtype", awards.awtype.size(), size_t{1}, kMostPackAwards);
        bool isPaid = false;
        for (size_t i = 0; i < awards.awtype.size(); ++i) {
            const Row award = contents.Part("awtype", i);
            const AwardType type = awards.awtype[i];
            // An item is given whatever its amount says.
            if (type == AwardType::equip)
                award.RowOf("awardId", awards.awardId[i], "Conf/EquipConf", equips);
            else
                award.Within("award", awards.award[i], 0, kMostAmount);
            const bool isCoin = type == AwardType::gold || type == AwardType::diamond;
            isPaid |= type == AwardType::equip || (isCoin && awards.award[i] > 0);
        }
        contents.Expect(isPaid, "awtype",
                        "gives no item and no gold or diamonds, and the pack would hold nothing");
    }
}

void CheckTasks() {
    const auto tasks = ParseDailyDatas();
    CheckRows("Conf/DailyTask", tasks, kMostTasks, [&](const Row& row, const DailyData& task) {
        row.Id("id", task.id, 1);
        row.Within("task", AsInt(task.task), AsInt(TaskType::completeTraining),
                   AsInt(TaskType::completeDaily));
        row.Within("passdata", task.passdata, 1, kMostAmount);
        // The ring score that a ring task counts: one that no arrow scores counts nothing.
        CheckAwards(row, task.award);
    });
    // Each day draws one task of as many kinds as there are slots, the last kind among them.
    std::set<TaskType> kinds;
    for (const DailyData& task : tasks) kinds.insert(task.task);
    if (!kinds.contains(TaskType::completeDaily) || std::ssize(kinds) < DailyDataManager::dailyCount)
        throw ContentError(
            fmt::format("Conf/DailyTask.json: its tasks are of {} kinds, and a day takes {}, with "
                        "\"task\" {} among them",
                        kinds.size(), DailyDataManager::dailyCount, AsInt(TaskType::completeDaily)));

    // The days are served by their place in the week, and there are as many as the calendar shows.
    CheckRows("Conf/SignInData", ParseSignDatas(), kAnyRows,
              [](const Row& row, const SignInData& day) { row.Within("award", day.award, 0, kMostAmount); });

    const auto achievements = ParseAchievementDatas();
    CheckRows("Conf/achievement", achievements, kAnyRows, [&](const Row& row, const AchievementData& level) {
        row.Id("id", level.id, 1);
        row.Within("achiev", AsInt(level.achiev), 1, AchievementDataManager::achieveTypeCount);
        row.Within("passdata", level.passdata, 1, kMostAmount);
        CheckAwards(row, level.award);
    });
    for (int kind = 1; kind <= AchievementDataManager::achieveTypeCount; ++kind) {
        if (std::ranges::none_of(achievements,
                                 [&](const AchievementData& level) { return AsInt(level.achiev) == kind; }))
            throw ContentError(
                fmt::format("Conf/achievement.json: there is no level of the \"achiev\" {}", kind));
    }

    CheckRows("Conf/ChestData", ParseChestDatas(), kAnyRows, [](const Row& row, const ChestData& chest) {
        row.Id("id", chest.id, 1);
        CheckAwards(row, chest.award);
    });
}

}  // namespace

void CheckEconomyTables() {
    const auto properties = parsePropTypeDatas();
    CheckProperties(properties);
    CheckEquipment(properties);
    CheckGifts(parseEquipDatas().equipDataList.size());
    CheckStore();
    CheckTasks();
}

}  // namespace game::JsonUtil
