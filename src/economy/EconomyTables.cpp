/*
 * Turns the economy's JSON tables into typed records. The public parsers hand a row reader to
 * ReadRows, or load the table themselves when they need two arrays from it, and nested lists go
 * through smaller readers by way of ReadEach. Rows with lists of prizes are finished by
 * WithAwards, which makes the type and amount lists equally long, so that later code can walk both
 * with one index. No state is kept here between calls. Whether the values are usable is settled
 * separately by CheckEconomyTables, which calls these same parsers.
 */
#include "economy/EconomyTables.h"

#include "foundation/ConfTable.h"

namespace game::JsonUtil {
namespace {

using ConfTable::Enum;
using ConfTable::Flag;
using ConfTable::IntOr;
using ConfTable::ReadEach;
using ConfTable::ReadRows;

/// What becomes of "awtype" and "award" arrays of unequal length.
enum class Pairing { cutToShorter, padToLonger };

// Fills the two lists of a record that has `awtype` and `award`, then evens them out. With two
// types and the single amount 50, `cutToShorter` leaves one pair, while `padToLonger` keeps both
// types and gives the second an amount of 0.
template <class Record>
Record WithAwards(Record record, const Json& row, Pairing pairing) {
    record.awtype = ReadEach(row["awtype"], Enum<AwardType>);
    record.award = ConfTable::Ints(row["award"]);
    // The braces matter: given a list, std::minmax returns the sizes by value, whereas its
    // two-argument form would return references to temporaries that are gone by the next line.
    const auto [shorter, longer] = std::minmax({record.awtype.size(), record.award.size()});
    const size_t pairs = pairing == Pairing::cutToShorter ? shorter : longer;
    record.awtype.resize(pairs);
    record.award.resize(pairs);
    return record;
}

EquipsPropLevData ReadEquipProp(const Json& row) {
    return {.propType = Enum<PropType>(row["type"]), .level = row["Effectlev"].AsInt()};
}

// Swaps "none" for an empty name but keeps the entry, so the names after it hold their positions
// in the list.
std::string ReadFileName(const Json& name) {
    return name.AsString() == "none" ? "" : name.AsString();
}

// Designated initializers must follow the order in which EquipData declares its members, so a new
// field goes in at the same place in both.
EquipData ReadEquip(const Json& row) {
    return {
        .id = row["id"].AsInt(),
        .type = Enum<EquipType>(row["equipType"]),
        .name = row["name"].AsString(),
        .currency = Enum<CurrencyType>(row["currency"]),
        .price = row["price"].AsInt(),
        .fileName = ReadEach(row["fileName"], ReadFileName),
        .itemPath = row["itemPath"].AsString(),
        .desc = row["desc"].AsString(),
        .shopScale = row["shopScale"].AsFloat(),
        .umengID = row["umengID"].AsString(),
        .levelDataList = ReadEach(row["Propetys"], ReadEquipProp),
        .arrowOffset = ConfTable::Vector(row["arrowOffset"]),
        .armOffset = ConfTable::Vector(row["armOffset"]),
        .speedUpType = row["speedType"].AsInt(),
        .isThreshold = row["isThreshold"].AsInt(),
        .unlock = row["unlock"].AsInt(),
        .levpush = row["levpush"].AsInt(),
        .star = row["star"].AsInt(),
        .isSpec = row["spec"].AsInt(),
        .unlockCond = Enum<EquipUnlockCond>(row["unlockCond"]),
        .requied = row["requied"].AsInt(),
        .chrct = Enum<EquipCharacteristic>(row["chrct"]),
        .chrctCond = IntOr(row["chrctCond"], -1),
        .chrctEffect = row["chrctEffect"].AsInt(),
    };
}

// Filled by position: both effects are floats, so swapping them would still compile.
PropLevData ReadPropLevel(const Json& row) {
    return {row["level"].AsInt(), row["effectData"].AsFloat(), row["effectData2"].AsFloat()};
}

// Sets only the range by position. A type without an amount, or an amount without a type, is
// dropped.
GiftLevData ReadGiftTier(const Json& row) {
    return WithAwards(GiftLevData{row["min"].AsInt(), row["max"].AsInt()}, row, Pairing::cutToShorter);
}

RechargeAwardData ReadPackAwards(const Json& row) {
    auto awards = WithAwards(RechargeAwardData{}, row, Pairing::cutToShorter);
    awards.awardId = ConfTable::Ints(row["awardId"]);
    // The ids are fitted to the pairs left after the cut, so one index serves all three lists, as
    // CheckGifts relies on. With three pairs and one id, the other two ids become 0.
    awards.awardId.resize(awards.award.size());
    return awards;
}

// Splits the gift table between its two parsers. A new free type has to be added here, or its rows
// would be read as packs.
bool IsFree(GiftType type) {
    return type == GiftType::gradeLev || type == GiftType::winGame;
}

}  // namespace

std::vector<PropTypeData> parsePropTypeDatas() {
    return ReadRows("Conf/EquipPropertyConf", "propTypeDatas", [](const Json& row) {
        return PropTypeData{
            .type = Enum<PropType>(row["type"]),
            .name = row["name"].AsString(),
            .desc = row["desc"].AsString(),
            .levelDataList = ReadEach(row["levelDatas"], ReadPropLevel),
        };
    });
}

// Loads the table once for both arrays. The starters are reduced to ids, which count places in
// `equipDataList` from 1: id 3 is element 2.
EquipConfData parseEquipDatas() {
    const Json table = ConfTable::Load("Conf/EquipConf", "EquipDatas");
    return {
        .newPlayerEquipId =
            ReadEach(table["newPlayerEquips"], [](const Json& row) { return row["id"].AsInt(); }),
        .equipDataList = ReadEach(table["EquipDatas"], ReadEquip),
    };
}

// CheckStore takes a `giftId` below 0 to mean a product without a pack, which must then give at
// least 1 coin; hence the fallback of -1.
std::vector<RechargeData> ParseRechargeDatas() {
    return ReadRows("Conf/RechargeConf", "RechargeDatas", [](const Json& row) {
        return RechargeData{
            .id = row["id"].AsInt(),
            .type = Enum<CurrencyType>(row["type"]),
            .rmb = row["rmb"].AsFloat(),
            .coins = row["coins"].AsInt(),
            .orgcount = row.Has("coins") ? row["orgcount"].AsInt() : 0,
            .desc = row["desc"].AsString(),
            .bonus = row["bonus"].AsInt(),
            .coinPath = row["coinPath"].AsString(),
            .productid = row["productid"].AsString(),
            .giftId = IntOr(row["gift"], -1),
        };
    });
}

std::vector<StrengthData> ParseStrengthDatas() {
    return ReadRows("Conf/StrengthConf", "StrengthDatas", [](const Json& row) {
        return StrengthData{
            .id = row["id"].AsInt(),
            .price = row["price"].AsFloat(),
            .count = row["count"].AsInt(),
            .orgcount = row["orgcount"].AsInt(),
            .desc = row["desc"].AsString(),
            .bonus = row["bonus"].AsInt(),
            .coinPath = row["coinPath"].AsString(),
        };
    });
}

std::vector<GiftData> ParseGiftDatas() {
    auto gifts = ReadRows("Conf/GiftData", "GiftDatas", [](const Json& row) {
        return GiftData{
            .id = row["id"].AsInt(),
            .type = Enum<GiftType>(row["type"]),
            .desc = row["desc"].AsString(),
            .levDatas = ReadEach(row["levData"], ReadGiftTier),
        };
    });
    // After this a gift's place in the list no longer matches its row in the table. CheckGifts
    // finds the row from the id instead, as `id - 1`.
    std::erase_if(gifts, [](const GiftData& gift) { return !IsFree(gift.type); });
    return gifts;
}

std::vector<RechargeGiftData> ParseRechargeGiftDatas() {
    auto packs = ReadRows("Conf/GiftData", "GiftDatas", [](const Json& row) {
        return RechargeGiftData{
            .id = row["id"].AsInt(),
            .type = Enum<GiftType>(row["type"]),
            .desc = row["desc"].AsString(),
            .priceDesc = row["priceDesc"].AsString(),
            .imgPath = row["img"].AsString(),
            .awardDatas = ReadEach(row["awardDatas"], ReadPackAwards),
        };
    });
    // The exact opposite of the filter in ParseGiftDatas, so that a row lands in one list and not
    // in both or neither.
    std::erase_if(packs, [](const RechargeGiftData& pack) { return IsFree(pack.type); });
    return packs;
}

std::vector<DailyData> ParseDailyDatas() {
    return ReadRows("Conf/DailyTask", "DailyDatas", [](const Json& row) {
        const DailyData task{
            .id = row["id"].AsInt(),
            .desc = row["desc"].AsString(),
            .task = Enum<TaskType>(row["task"]),
            .conddata = row["conddata"].AsInt(),
            .passdata = row["passdata"].AsInt(),
            .hasChest = Flag(row["hasChest"]),
        };
        // Padding keeps a type that has no amount, as a prize of 0.
        return WithAwards(task, row, Pairing::padToLonger);
    });
}

// A day has a single prize, so there are no lists to even out.
std::vector<SignInData> ParseSignDatas() {
    return ReadRows("Conf/SignInData", "SignInDatas", [](const Json& row) {
        return SignInData{row["id"].AsInt(), Enum<AwardType>(row["awtype"]), row["award"].AsInt()};
    });
}

// The chest flag falls back on 1 here, while daily tasks read theirs through Flag.
std::vector<AchievementData> ParseAchievementDatas() {
    return ReadRows("Conf/achievement", "AchievementDatas", [](const Json& row) {
        const AchievementData level{
            .id = row["id"].AsInt(),
            .desc = row["desc"].AsString(),
            .achiev = Enum<AchievementType>(row["achiev"]),
            .conddata = row["conddata"].AsInt(),
            .passdata = row["passdata"].AsInt(),
            .hasChest = IntOr(row["hasChest"], 1) != 0,
        };
        return WithAwards(level, row, Pairing::padToLonger);
    });
}

std::vector<ChestData> ParseChestDatas() {
    return ReadRows("Conf/ChestData", "ChestDatas", [](const Json& row) {
        return WithAwards(ChestData{row["id"].AsInt()}, row, Pairing::padToLonger);
    });
}

}  // namespace game::JsonUtil
