// The values that the economy's tables must keep to. The rules and screens index, count and pay with them,
// so a value outside these bounds is refused when the game loads, as a damaged table.

#include <ranges>
#include <set>

#include "economy/EconomyTables.h"
#include "economy/rewards/AchievementDataManager.h"
#include "economy/rewards/Awards.h"
#include "economy/rewards/DailyDataManager.h"
#include "foundation/ConfTable.h"
#include "foundation/JsonUtil.h"

namespace game::JsonUtil {
namespace {

using ConfTable::CheckRows;
using ConfTable::Row;

// Row counts. The shops and the pack list show every row, and the equipment shop a page of each type.
constexpr size_t kMostEquips = 400;
constexpr size_t kMostProducts = 50;
constexpr size_t kMostStrengthPacks = 10;
constexpr size_t kMostGifts = 50;
constexpr size_t kMostGiftTiers = 100;
constexpr size_t kMostTasks = 200;
constexpr size_t kSignInDays = 7;
constexpr size_t kMostAchievements = 1000;
constexpr size_t kMostChests = 1000;
constexpr size_t kMostChestAwards = 10;

// Amounts: far beyond any price or prize of the game, and small enough that no sum of a few overflows.
constexpr int kMostAmount = 100'000'000;
constexpr float kMostListPrice = 10'000;
constexpr int kMostPlayerLevel = 10'000;
constexpr int kMostPropLevels = 100;
constexpr float kMostEffect = 1'000;
constexpr int kMostPercent = 1'000;
constexpr int kMostCharacteristicEffect = 100;
constexpr int kBullsEye = 11;
constexpr int kPrizeGroups = 5;  ///< The prize draw's groups, by "star"; 0 for none.
/// The game knows of these, and names no other.
constexpr size_t kPropertyTypes = static_cast<size_t>(PropType::zoomin);
/// A special item raises its first two properties.
constexpr size_t kSpecialProperties = 2;

int AsInt(auto value) {
    return static_cast<int>(value);
}

/// Awards of gold, diamonds or strength, as many as are shown and paid: the task and gift cards have two
/// places, and an opened chest shows each award.
void CheckAwards(const Row& row, const std::vector<AwardType>& types, const std::vector<int>& amounts,
                 size_t most = Awards::kSlots) {
    row.Expect(types.size() <= most, "awtype",
               fmt::format("holds {} awards, and the game shows and pays at most {}", types.size(), most));
    for (size_t i = 0; i < types.size(); ++i) {
        const Row award = row.Part("awtype", i);
        award.Within("awtype", AsInt(types[i]), AsInt(AwardType::none), AsInt(AwardType::strength));
        award.Within("award", amounts.at(i), 0, kMostAmount);
    }
}

/// Every piece of a description's format is "cd", "pd" or a row of the description table; else the text shows
/// empty.
void CheckFormat(const Row& row, std::string_view key, std::string_view format, size_t descriptions) {
    row.Expect(!format.empty(), key, "is empty, where a description is due");
    for (const auto piece : std::views::split(format, '+')) {
        const std::string_view text(piece.begin(), piece.end());
        if (text == "cd" || text == "pd") continue;
        const std::optional<int> number = ParseInt(text);
        row.Expect(number && *number >= 1 && *number <= static_cast<int64_t>(descriptions), key,
                   fmt::format("is \"{}\", whose \"{}\" is no row of Conf/GameDesc.json", format, text));
    }
}

void CheckProperties(const std::vector<PropTypeData>& properties) {
    CheckRows(
        "Conf/EquipPropertyConf", properties, kPropertyTypes, [](const Row& row, const PropTypeData& type) {
            // Items name a property by its type, which is its place in the table.
            row.Id("type", AsInt(type.type), 1);
            // An item may have a property only up to its highest level; one without levels gives nothing.
            row.Within("levelDatas", type.levelDataList.size(), size_t{0}, size_t{kMostPropLevels});
            for (size_t i = 0; i < type.levelDataList.size(); ++i) {
                const Row level = row.Part("levelDatas", i);
                level.Within("effectData", type.levelDataList[i].effectData, -kMostEffect, kMostEffect);
                level.Within("effectData2", type.levelDataList[i].effectData2, -kMostEffect, kMostEffect);
            }
        });
}

void CheckEquip(const Row& row, const EquipData& equip, const std::vector<PropTypeData>& properties) {
    row.Id("id", equip.id, 1);
    row.Within("equipType", AsInt(equip.type), AsInt(EquipType::bow), AsInt(EquipType::sight));
    row.Within("currency", AsInt(equip.currency), AsInt(CurrencyType::gold), AsInt(CurrencyType::diamond));
    row.Within("price", equip.price, 0, kMostAmount);
    row.Within("unlock", equip.unlock, 0, kMostPlayerLevel);
    row.Within("levpush", equip.levpush, 0, kMostPlayerLevel);
    row.Within("star", equip.star, 0, kPrizeGroups);
    row.Within("spec", equip.isSpec, 0, 1);
    row.Within("isThreshold", equip.isThreshold, 0, 1);
    row.Within("unlockCond", AsInt(equip.unlockCond), AsInt(EquipUnlockCond::sale),
               AsInt(EquipUnlockCond::winMultiGold));
    row.Within("requied", equip.requied, 0, kMostAmount);
    row.Within("chrct", AsInt(equip.chrct), AsInt(EquipCharacteristic::none),
               AsInt(EquipCharacteristic::improvedStability));
    row.Within("chrctCond", equip.chrctCond, -1, kBullsEye);
    row.Within("chrctEffect", equip.chrctEffect, 0, kMostCharacteristicEffect);
    row.Within("shopScale", equip.shopScale, 0.0f, 10.0f);

    const size_t fewest = equip.isSpec == 1 ? kSpecialProperties : 0;
    row.Within("Propetys", equip.levelDataList.size(), fewest, kPropertyTypes);
    for (size_t i = 0; i < equip.levelDataList.size(); ++i) {
        const Row property = row.Part("Propetys", i);
        const EquipsPropLevData& entry = equip.levelDataList[i];
        property.RowOf("type", AsInt(entry.propType), "Conf/EquipPropertyConf", properties.size());
        const int levels = std::ssize(properties[static_cast<size_t>(entry.propType) - 1].levelDataList);
        property.Within("Effectlev", entry.level, i < fewest && equip.isSpec == 1 ? 1 : 0, levels);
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

void CheckStore(size_t packs) {
    const auto products = ParseRechargeDatas();
    CheckRows("Conf/RechargeConf", products, kMostProducts, [](const Row& row, const RechargeData& product) {
        row.Id("id", product.id, 1);
        row.Within("type", AsInt(product.type), AsInt(CurrencyType::gold), AsInt(CurrencyType::diamond));
        row.Within("rmb", product.rmb, 0.0f, kMostListPrice);
        row.Within("coins", product.coins, 0, kMostAmount);
        row.Within("orgcount", product.orgcount, 0, kMostAmount);
        row.Within("bonus", product.bonus, 0, kMostPercent);
        row.Within("gift", product.giftId, -1, kMostAmount);
    });
    const auto packProducts =
        std::ranges::count_if(products, [](const RechargeData& p) { return p.giftId >= 0; });
    if (std::cmp_less(packProducts, packs))
        throw ContentError(
            fmt::format("Conf/RechargeConf.json: {} products sell gift packs, and there are {} packs to sell",
                        packProducts, packs));

    CheckRows("Conf/StrengthConf", ParseStrengthDatas(), kMostStrengthPacks,
              [](const Row& row, const StrengthData& pack) {
                  row.Id("id", pack.id, 1);
                  // A price in diamonds, paid as a whole number.
                  row.Within("price", pack.price, 0.0f, static_cast<float>(kMostAmount));
                  row.Within("count", pack.count, 1, kMostAmount);
                  row.Within("orgcount", pack.orgcount, 0, kMostAmount);
                  row.Within("bonus", pack.bonus, 0, kMostPercent);
              });
}

/// The gift table is read twice, each reader keeping some of its rows; the ids count over all of them.
size_t CheckGifts(size_t descriptions, size_t equips) {
    const Json table = ConfTable::Load("Conf/GiftData", "GiftDatas");
    const auto rows = table["GiftDatas"].Elements();
    CheckRows("Conf/GiftData", rows, kMostGifts, [](const Row& row, const Json& gift) {
        row.Id("id", gift["id"].AsInt(), 1);
        row.Within("type", gift["type"].AsInt(), AsInt(GiftType::gradeLev), AsInt(GiftType::winGame));
    });
    for (const GiftData& gift : ParseGiftDatas()) {
        const Row row("Conf/GiftData", static_cast<size_t>(gift.id - 1));
        CheckFormat(row, "desc", gift.desc, descriptions);
        row.Within("levData", gift.levDatas.size(), size_t{1}, kMostGiftTiers);
        for (size_t i = 0; i < gift.levDatas.size(); ++i) {
            const Row tier = row.Part("levData", i);
            tier.Within("min", gift.levDatas[i].min, 0, kMostAmount);
            tier.Within("max", gift.levDatas[i].max, gift.levDatas[i].min, kMostAmount);
            CheckAwards(tier, gift.levDatas[i].awtype, gift.levDatas[i].award);
        }
    }
    const auto packs = ParseRechargeGiftDatas();
    for (const RechargeGiftData& pack : packs) {
        const Row row("Conf/GiftData", static_cast<size_t>(pack.id - 1));
        CheckFormat(row, "desc", pack.desc, descriptions);
        CheckFormat(row, "priceDesc", pack.priceDesc, descriptions);
        // A pack that holds nothing would be paid for nothing.
        row.Within("awardDatas", pack.awardDatas.size(), size_t{1}, size_t{1});
        const RechargeAwardData& awards = pack.awardDatas.front();
        const Row contents = row.Part("awardDatas", 0);
        contents.Within("awtype", awards.awtype.size(), size_t{1}, kMostGiftTiers);
        for (size_t i = 0; i < awards.awtype.size(); ++i) {
            const Row award = contents.Part("awtype", i);
            award.Within("awtype", AsInt(awards.awtype[i]), AsInt(AwardType::gold), AsInt(AwardType::equip));
            if (awards.awtype[i] == AwardType::equip) {
                award.RowOf("awardId", awards.awardId[i], "Conf/EquipConf", equips);
            } else {
                award.Within("award", awards.award[i], 1, kMostAmount);
            }
        }
    }
    return packs.size();
}

void CheckTasks(size_t descriptions) {
    const auto tasks = ParseDailyDatas();
    CheckRows("Conf/DailyTask", tasks, kMostTasks, [&](const Row& row, const DailyData& task) {
        row.Id("id", task.id, 1);
        row.Within("task", AsInt(task.task), AsInt(TaskType::completeTraining),
                   AsInt(TaskType::completeDaily));
        row.Within("passdata", task.passdata, 1, kMostAmount);
        row.Within("conddata", task.conddata, 0, kBullsEye);
        CheckFormat(row, "desc", task.desc, descriptions);
        CheckAwards(row, task.awtype, task.award);
    });
    // Each day draws one task of as many kinds as there are slots, the last kind among them.
    std::set<TaskType> kinds;
    for (const DailyData& task : tasks) kinds.insert(task.task);
    if (!kinds.contains(TaskType::completeDaily) || std::ssize(kinds) < DailyDataManager::dailyCount)
        throw ContentError(
            fmt::format("Conf/DailyTask.json: its tasks are of {} kinds, and a day takes {}, with "
                        "\"task\" {} among them",
                        kinds.size(), DailyDataManager::dailyCount, AsInt(TaskType::completeDaily)));

    const auto signs = ParseSignDatas();
    CheckRows("Conf/SignInData", signs, kSignInDays, [](const Row& row, const SignInData& day) {
        row.Id("id", day.id, 1);
        row.Within("awtype", AsInt(day.awtype), AsInt(AwardType::gold), AsInt(AwardType::strength));
        row.Within("award", day.award, 1, kMostAmount);
    });

    const auto achievements = ParseAchievementDatas();
    CheckRows("Conf/achievement", achievements, kMostAchievements,
              [&](const Row& row, const AchievementData& level) {
                  row.Id("id", level.id, 1);
                  row.Within("achiev", AsInt(level.achiev), 1, AchievementDataManager::achieveTypeCount);
                  row.Within("passdata", level.passdata, 1, kMostAmount);
                  CheckFormat(row, "desc", level.desc, descriptions);
                  CheckAwards(row, level.awtype, level.award);
              });
    for (int kind = 1; kind <= AchievementDataManager::achieveTypeCount; ++kind) {
        if (std::ranges::none_of(achievements,
                                 [&](const AchievementData& level) { return AsInt(level.achiev) == kind; }))
            throw ContentError(
                fmt::format("Conf/achievement.json: there is no level of the \"achiev\" {}", kind));
    }

    CheckRows("Conf/ChestData", ParseChestDatas(), kMostChests, [](const Row& row, const ChestData& chest) {
        row.Id("id", chest.id, 1);
        CheckAwards(row, chest.awtype, chest.award, kMostChestAwards);
    });
}

}  // namespace

void CheckEconomyTables() {
    const auto properties = parsePropTypeDatas();
    CheckProperties(properties);
    CheckEquipment(properties);
    const size_t descriptions = ParseGameDescDatas().size();
    const size_t packs = CheckGifts(descriptions, parseEquipDatas().equipDataList.size());
    CheckStore(packs);
    CheckTasks(descriptions);
}

}  // namespace game::JsonUtil
