// How the economy's tables are read, and the rules that the shipped ones must obey for the game to work.

#include "economy/EconomyTables.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

#include "economy/equipment/EquipDataManager.h"
#include "foundation/DescManager.h"
#include "foundation/GameConfig.h"
#include "foundation/PublicFunction.h"
#include "support/Harness.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

using Equips = EquipDataManager;
using namespace testing;

// Each table here has two kinds but one amount. Daily tasks fill the missing amount with 0, giving
// 100 and 0, while level gifts and recharge packs cut the lists to the shorter one and keep a
// single award.
TEST(EconomyTableReaders, PairUnequalAwardListsByTheirOwnRule) {
    const std::string awards = R"("awtype": [1, 2], "award": [100])";
    test::WriteResource("Conf/DailyTask.json", R"({"DailyDatas": [{)" + awards + "}]}");
    // One file feeds two parsers. The sizes asserted below show that each takes just one of the
    // two entries, and they guard the indexing that follows.
    test::WriteResource("Conf/GiftData.json", R"({"GiftDatas": [{"type": 3, "levData": [{)" + awards +
                                                  R"(}]}, {"type": 2, "awardDatas": [{)" + awards + "}]}]}");

    EXPECT_THAT(JsonUtil::ParseDailyDatas()[0].award, ElementsAre(100, 0));
    const auto gifts = JsonUtil::ParseGiftDatas();
    const auto packs = JsonUtil::ParseRechargeGiftDatas();
    ASSERT_EQ(gifts.size(), 1u);
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_THAT(gifts[0].levDatas[0].awtype, ElementsAre(AwardType::gold));
    // No awardId is given at all, so the one award that remains gets 0.
    EXPECT_THAT(packs[0].awardDatas[0].awardId, ElementsAre(0));
}

// Rows with almost no keys show what the game works with when a table leaves something out. The
// file name "none" is read as an empty string.
TEST(EconomyTableReaders, GiveMissingKeysTheirDefaults) {
    test::WriteResource("Conf/EquipConf.json", R"({"EquipDatas": [{"fileName": ["none", "b"]}]})");
    test::WriteResource("Conf/RechargeConf.json", R"({"RechargeDatas": [{"orgcount": 5}]})");
    test::WriteResource("Conf/achievement.json", R"({"AchievementDatas": [{"id": 1}]})");

    const EquipData equip = JsonUtil::parseEquipDatas().equipDataList[0];
    EXPECT_THAT(equip.fileName, ElementsAre("", "b"));
    EXPECT_EQ(equip.shopScale, 0);
    EXPECT_EQ(equip.chrctCond, -1);
    // The orgcount of 5 comes out as 0 in a row that has no other key.
    EXPECT_EQ(JsonUtil::ParseRechargeDatas()[0].orgcount, 0);
    // -1 marks a product without a pack; 0 would not do, since it is the number of the first pack.
    EXPECT_EQ(JsonUtil::ParseRechargeDatas()[0].giftId, -1);
    EXPECT_TRUE(JsonUtil::ParseAchievementDatas()[0].hasChest);
}

// Runs against the tables that ship with the game, so a failure here usually calls for a change in
// the data. The static helpers hold the rules that several tables share.
class ShippedEconomy : public Test {
protected:
    void SetUp() override { test::LoadGame(); }

    template <class Row>
    static void ExpectNumberedFromOne(const std::vector<Row>& rows) {
        // The first row must have id 1, the second id 2. Code that counts ids from 1 up to the
        // number of rows relies on there being no gap.
        for (int i = 0; i < std::ssize(rows); ++i) EXPECT_EQ(rows[i].id, i + 1);
    }

    /// The panels show two awards, and pay only these three kinds.
    template <class Row>
    static void ExpectPayableAwards(const Row& row) {
        EXPECT_THAT(row.awtype, AllOf(SizeIs(AnyOf(1, 2)), Each(IsCurrency())));
        EXPECT_THAT(row.award, Each(Gt(0)));
    }

    static Matcher<AwardType> IsCurrency() {
        return AnyOf(AwardType::gold, AwardType::diamond, AwardType::strength);
    }
    static void ExpectDescription(const std::string& format) {
        // An empty result counts as a description that could not be built.
        EXPECT_NE(DescManager::ParseDescString(format), "");
    }
    static float Value(int id, PropType type) {
        return Equips::GetEquipPropData(Equips::GetEquipData(id), type);
    }

    // Parsed when the fixture is constructed, before SetUp loads the game, so these rows come
    // straight from the table.
    const std::vector<EquipData> items = JsonUtil::parseEquipDatas().equipDataList;
};

TEST_F(ShippedEconomy, EveryItemIsComplete) {
    ExpectNumberedFromOne(items);
    std::set<std::string> names;
    std::set<int> pushLevels;
    for (const EquipData& item : items) {
        SCOPED_TRACE(item.name);
        // `insert` reports false for a name that is already in the set, so this finds duplicates.
        EXPECT_TRUE(names.insert(item.name).second);
        EXPECT_GT(item.price, 0);
        EXPECT_EQ(item.shopScale, 1);
        // Gear is made of three pictures, every other type of one.
        EXPECT_EQ(item.fileName.size(), item.type == EquipType::gear ? 3u : 1u);
        // A special item is levelled up by the index of its property, 0 or 1, so it needs both.
        EXPECT_TRUE(!item.isSpec || item.levelDataList.size() == 2);
        if (item.levpush > 0) {
            // The lookup by level returns a single item, so two items cannot share a level.
            EXPECT_TRUE(pushLevels.insert(item.levpush).second);
            EXPECT_GE(item.levpush, item.unlock) << "recommended before it can be bought";
        }
        // These are the terms for a recommendation: paid in diamonds, dearer than 200 and not
        // special. An item at exactly 200 is left out.
        if (item.currency == CurrencyType::diamond && item.price > 200 && !item.isSpec) {
            EXPECT_EQ(item.unlockCond, EquipUnlockCond::sale)
                << "an item that can be earned would be recommended";
        }
        // An item stores only the number of a level; its value is in the property table, so the
        // row must exist there.
        for (const auto& [type, level] : item.levelDataList) {
            EXPECT_TRUE(RowById(Equips::GetPropTypeData(type).levelDataList, level));
        }
    }
}

// Draws, prizes and recommendations pick from groups of items, and an empty group would leave them
// nothing to return.
TEST_F(ShippedEconomy, EveryGroupThatIsDrawnFromHasItems) {
    for (const EquipType type : kEquipTypes) {
        // After a plain load the player wears the first item of each group.
        EXPECT_EQ(Equips::GetCurEquipId(type), Equips::GetEquipsByGrpType(type).front());
        EXPECT_GE(Equips::GetEquipsByGrpType(type).size(), 4u);
        EXPECT_TRUE(Equips::GeneralPushEquip(type));
    }
    // Only bows and arrows must have something to recommend; the other types may go without.
    EXPECT_TRUE(Equips::GetRecommendEquip(EquipType::bow) && Equips::GetRecommendEquip(EquipType::arrow));
    EXPECT_GT(Equips::GetSpecEquipCount(), 0);
    // Groups count from 0, so group 0 holds the items with one star and group 4 those with five.
    for (int group = 0; group < 5; ++group) EXPECT_GT(Equips::GetPrizeStarEquipCount(group), 0);
    // Every unlock condition from 0 to 11, and below every characteristic from 0 to 7, must be
    // used by at least one item.
    for (int i = 0; i <= 11; ++i)
        EXPECT_THAT(items, testing::Contains(Field(&EquipData::unlockCond, EquipUnlockCond{i})));
    for (int i = 0; i <= 7; ++i)
        EXPECT_THAT(items, testing::Contains(Field(&EquipData::chrct, EquipCharacteristic{i})));
}

TEST_F(ShippedEconomy, AHigherIdIsABetterItem) {
    const std::pair<EquipType, PropType> mainProperties[] = {{EquipType::bow, PropType::strength},
                                                             {EquipType::arrow, PropType::bounds},
                                                             {EquipType::gear, PropType::drawProficiency},
                                                             {EquipType::sight, PropType::zoomin}};
    for (const auto& [type, property] : mainProperties) {
        // Starting from 0 makes the first item need a positive value too. The comparison is
        // strict, so two neighbours with equal values fail.
        float previous = 0;
        for (const int id : Equips::GetEquipsByGrpType(type)) {
            // The value of a special item depends on the level the player has reached, so it has
            // no fixed rank.
            if (Equips::GetEquipData(id).isSpec) continue;
            EXPECT_GT(Value(id, property), previous) << id;
            previous = Value(id, property);
        }
    }
    // Without the property an arrow would feel no wind at all.
    for (const int id : Equips::GetEquipsByGrpType(EquipType::arrow))
        EXPECT_GT(Value(id, PropType::windResistance), 0);
    // The prompt before a level and the drift in play must agree on what is strong enough.
    for (const float distance : {25, 30, 35, 40, 55}) {
        // The bow's strength is added to a base of 1. At 40 the limit is 3.2 and the bow is number
        // 21, so that bow needs a strength of 2.2.
        EXPECT_EQ(1 + Value(Equips::GetEquipPowerLimit(distance), PropType::strength),
                  Equips::GetPowerLimit(distance));
    }
}

TEST_F(ShippedEconomy, PropertyValuesAreInRangeAndPrintExactly) {
    // Upper bounds for four properties; those not listed only have to be positive.
    const std::map<PropType, float> highest{{PropType::stability, 6},
                                            {PropType::windResistance, 1},
                                            {PropType::drawProficiency, 0.99f},
                                            {PropType::zoomin, 24}};
    for (int i = 1; i <= 8; ++i) {
        const PropType type{i};
        // The row found for a type must carry that same type, or values would be read from another
        // property.
        EXPECT_EQ(Equips::GetPropTypeData(type).type, type);
        for (const PropLevData& level : Equips::GetPropTypeData(type).levelDataList) {
            const float value = level.effectData;
            EXPECT_GT(value, 0);
            EXPECT_TRUE(!highest.contains(type) || value <= highest.at(type)) << value;
            // These two are shown as a level and as metres, not as a percentage.
            if (type == PropType::stability || type == PropType::zoomin) continue;
            // Wind resistance is a factor on the wind, so 0.75 prints as -25%, while a strength of
            // 0.75 prints as +75%. Rounding keeps the inexact float from losing a whole percent.
            const long percent = std::lround(100 * (type == PropType::windResistance ? value - 1 : value));
            EXPECT_EQ(Equips::GetPropDataDesc(type, value), fmt::format("{:+}%", percent));
        }
    }
}

TEST_F(ShippedEconomy, TheGuideLeadsThroughEverHarderGoals) {
    std::map<EquipUnlockCond, int> lastCount;
    std::map<EquipType, int> lastId;
    for (const int id : GameConfig::freeEquipGuid) {
        const EquipData& item = Equips::GetEquipData(id);
        // Each item in the guide needs a screen to send the player to, and an empty name means
        // there is none.
        EXPECT_NE(Equips::GetFreeUnlockBorderName(item.unlockCond), "") << id;
        // `exchange` stores the new count and returns the last one for the same condition, or 0 at
        // first. Goals of 1, 3 and 3 would fail at the third.
        EXPECT_GT(item.requied, std::exchange(lastCount[item.unlockCond], item.requied)) << id;
        // Within one type the guide must also move to higher ids, which stand for better items.
        EXPECT_GT(id, std::exchange(lastId[item.type], id));
    }
    EXPECT_EQ(Equips::GetUnlockPlayDesc(EquipUnlockCond::passChallenge), "PLAY CHALLENGE");
    EXPECT_EQ(Equips::GetUnlockPlayDesc(EquipUnlockCond::winTime), "PLAY RUSH");
}

TEST_F(ShippedEconomy, TasksAndAchievementsCoverEveryKind) {
    const auto tasks = JsonUtil::ParseDailyDatas();
    ExpectNumberedFromOne(tasks);
    for (int i = 1; i <= 7; ++i) EXPECT_THAT(tasks, testing::Contains(Field(&DailyData::task, TaskType{i})));
    for (const DailyData& task : tasks) {
        ExpectDescription(task.desc);
        ExpectPayableAwards(task);
        EXPECT_GT(task.passdata, 0);
        // For this task conddata is a ring on the target, so it must lie between 1 and 10. Other
        // tasks are free to use any value.
        EXPECT_TRUE(task.task != TaskType::shootAtRing || (task.conddata >= 1 && task.conddata <= 10));
    }

    const auto levels = JsonUtil::ParseAchievementDatas();
    ExpectNumberedFromOne(levels);
    std::map<AchievementType, int> lastTarget;
    for (const AchievementData& level : levels) {
        ExpectDescription(level.desc);
        ExpectPayableAwards(level);
        // Within one kind, each level must ask for more than the level before it in the table.
        // Kinds may be mixed, as each has its own last target.
        EXPECT_GT(level.passdata, std::exchange(lastTarget[level.achiev], level.passdata));
    }
    // The map gains an entry for each kind it meets, so its size is the number of kinds covered.
    EXPECT_EQ(lastTarget.size(), 10u);
}

TEST_F(ShippedEconomy, FreeRewardsLeaveNoGaps) {
    const auto gifts = JsonUtil::ParseGiftDatas();
    // The order matters as well: gifts for levels come first, gifts for wins second.
    ASSERT_THAT(gifts, ElementsAre(Field(&GiftData::type, GiftType::gradeLev),
                                   Field(&GiftData::type, GiftType::winGame)));
    for (const GiftData& gift : gifts) {
        ExpectDescription(gift.desc);
        const bool isForLevels = gift.type == GiftType::gradeLev;
        // The first tier must begin at level 2, or at the first win.
        int next = isForLevels ? 2 : 1;
        for (const GiftLevData& tier : gift.levDatas) {
            ExpectPayableAwards(tier);
            // A tier from 2 to 5 sets `next` to 6, so the following tier must begin at 6. A gap
            // and an overlap both fail.
            EXPECT_EQ(tier.min, std::exchange(next, tier.max + 1));
        }
        // `next` is one past the last tier, so the tiers must reach at least level 999, or 6 wins.
        EXPECT_GT(next, isForLevels ? 999 : 6);
    }

    const auto chests = JsonUtil::ParseChestDatas();
    ExpectNumberedFromOne(chests);
    for (const ChestData& chest : chests) ExpectPayableAwards(chest);
    // No week allows a seventh receipt.
    EXPECT_THAT(JsonUtil::ParseSignDatas(), AllOf(SizeIs(6), Each(Field(&SignInData::awtype, IsCurrency()))));
}

TEST_F(ShippedEconomy, EveryPackHasItsProduct) {
    std::set<std::string> productIds;
    int giftProducts = 0;
    for (const RechargeData& product : JsonUtil::ParseRechargeDatas()) {
        EXPECT_TRUE(productIds.insert(product.productid).second);
        EXPECT_GT(product.rmb, 0);
        if (product.giftId >= 0) {
            // Products with a pack must number them 0, 1, 2 and 3 in table order, without a
            // repeat.
            EXPECT_EQ(product.giftId, giftProducts++);
        } else {
            // An orgcount of 500 with a bonus of 10 must give 550 coins.
            EXPECT_EQ(product.coins, product.orgcount * (100 + product.bonus) / 100);
        }
    }
    EXPECT_EQ(giftProducts, 4);
    EXPECT_THAT(JsonUtil::ParseStrengthDatas(), Each(Field(&StrengthData::count, Gt(0))));

    const auto packs = JsonUtil::ParseRechargeGiftDatas();
    EXPECT_THAT(packs, AllOf(SizeIs(4), testing::Contains(Field(&RechargeGiftData::id, 5))));
    for (const RechargeGiftData& pack : packs) {
        ExpectDescription(pack.priceDesc);
        // Throws if a pack has no awards, and ends the test there instead of reading past the
        // list.
        const RechargeAwardData& awards = pack.awardDatas.at(0);
        EXPECT_THAT(awards.awtype, testing::Contains(AwardType::equip));
        // The two lists run in parallel: where the kind is an item, awardId at the same index is
        // the item's id.
        for (size_t i = 0; i < awards.awtype.size(); ++i) {
            if (awards.awtype[i] != AwardType::equip) continue;
            const EquipData& item = Equips::GetEquipData(awards.awardId[i]);
            // The text of a pack names its items, so renaming an item means changing the text as
            // well.
            EXPECT_THAT(DescManager::ParseDescString(pack.desc), HasSubstr(item.name));
            EXPECT_FALSE(pack.type == GiftType::starterRecharge && item.type == EquipType::gear)
                << "has no place on the card";
        }
    }
}

}  // namespace
}  // namespace game
