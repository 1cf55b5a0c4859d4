// Economy and text tables that an author may well write, laid over the shipped ones: the game loads each one
// and plays it as its rules say, in the shops, the reward screens and the levels.

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "economy/equipment/EquipDataManager.h"
#include "economy/rewards/ChestDataManager.h"
#include "economy/rewards/DailyDataManager.h"
#include "economy/rewards/GiftDataManager.h"
#include "economy/store/RechargetGiftItem.h"
#include "engine/render/Camera.h"
#include "foundation/DescManager.h"
#include "foundation/GameDataManager.h"
#include "hud/RingsManager.h"
#include "shooting/GameLevTargetManager.h"
#include "support/Harness.h"
#include "support/Popups.h"
#include "support/TableEdits.h"

namespace game {
namespace {

using namespace test;
using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::Not;

// One change to one table. The edit gets the table's Json and returns a changed copy; the table's
// name without .json is also the path it is written to.
struct Overlay {
    std::string_view table;
    Edit edit;
};

// One test: the overlays are written first, then the game is started and handed to play.
struct Case {
    // Becomes part of the test's name, so it must be unique in its list and hold only letters,
    // digits and underscores.
    std::string_view name;
    std::vector<Overlay> overlays;
    std::function<void(Driver&)> play;
};

/// What the player has: gold, diamonds, strength and the props of each kind.
struct Purse {
    // The initializers read the game's state at the moment a Purse is made. So "const Purse
    // before;" takes a snapshot, and a bare Purse() in a check stands for what the player has now.
    int gold = GameDataManager::gold;
    int diamond = GameDataManager::diamond;
    int strength = GameDataManager::strenth;
    std::vector<int> props = GameDataManager::propCounts;

    // The props are carried over unchanged, so comparing with the result also checks that no prop
    // was gained or spent.
    Purse Plus(int moreGold, int moreDiamonds = 0, int moreStrength = 0) const {
        Purse purse = *this;
        purse.gold += moreGold;
        purse.diamond += moreDiamonds;
        purse.strength += moreStrength;
        return purse;
    }
    // Compares all four members, so one check covers every kind of payment, including those that
    // should not have happened.
    bool operator==(const Purse&) const = default;
};

// GoogleTest finds this by the argument's type and prints the amounts when a comparison fails.
void PrintTo(const Purse& purse, std::ostream* out) {
    *out << fmt::format("{} gold, {} diamonds, {} strength, props {}", purse.gold, purse.diamond,
                        purse.strength, fmt::join(purse.props, "|"));
}

// The save commands run before the menu is waited for. A caller that passes its own replaces the
// default, so it must repeat nooffers unless it wants the popups, as the sign-in cases do.
void OpenMenu(Driver& game, std::string_view save = "nooffers") {
    game.Run(fmt::format("set isPassCourse 1; set isGuidTraining 1; {}; until btnTrain; wait 1", save));
}

/// The same value at `key` in every row.
Edit EveryRow(std::string_view rowsKey, std::string_view key, std::string_view json) {
    // The function returned keeps the views and not the text behind them, so callers must pass
    // literals or text that lives as long as the edit. This holds for the other edit makers here
    // that take views.
    return [=](const Json& table) {
        Json edited = table;
        for (int i = 0; i < std::ssize(table[rowsKey].Elements()); ++i)
            edited = With(edited, std::vector<Step>{rowsKey, i, key}, Parsed(json));
        return edited;
    };
}

// Lists the giftIndex of each card in the order of the cards. The popup must be open, since Find
// looks it up on the spot.
std::vector<int> PackCards() {
    std::vector<int> packs;
    for (const auto& card : Find("palRechargeGift")->GetAll<RechargetGiftItem>())
        packs.push_back(card->giftIndex);
    return packs;
}

/// Receives the first gift of the box, which is a level-up gift.
void ReceiveLevelGift(Driver& game) {
    // Needs the open menu and a gift that is waiting. The two checks hold for gifts of two awards,
    // and also for a table that lists three, because the box shows no third.
    game.Run("tap btnGiftBox; wait 0.1");
    EXPECT_TRUE(IsOnScreen("btmaward2"));
    EXPECT_FALSE(TryFind("btmaward3"));
    game.Run("tap btnReceive; wait 1");
}

// Item ids start at 1 and run up to and including the total.
int OwnedCount() {
    int owned = 0;
    for (int id = 1; id <= EquipDataManager::GetEquipTotalCount(); ++id)
        owned += EquipDataManager::IsOwnedEquip(id);
    return owned;
}

// Returns once the result screen's menu button can be tapped, by which time callers compare the
// player's gold with the level's award.
void PlayTrainingLevel(Driver& game, int level) {
    game.Run(fmt::format("play train {}; finish; until btnMenu", level));
}

/// Copies of the last row up to `total` rows, each with the id of its place.
Edit Grown(std::string_view rowsKey, int total) {
    // New ids go on from the number of rows: a table of 8 grown to 50 gets ids 9 to 50. The table
    // needs at least one row to copy, a last row without an id is copied as it is, and a total no
    // larger than the present count adds nothing.
    return [=](const Json& table) {
        Json rows = Json::Array();
        for (const Json& row : table[rowsKey].Elements()) rows.Add(row);
        const Json last = table[rowsKey].Elements().back();
        for (int id = std::ssize(table[rowsKey].Elements()) + 1; id <= total; ++id)
            rows.Add(last.Has("id") ? With(last, std::vector<Step>{"id"}, id) : last);
        return With(table, std::vector<Step>{rowsKey}, rows);
    };
}

/// Every level of every property at these values: `bonus` for the gold and experience bonuses, `zoom` for the
/// sight's zoom.
Edit EveryEffect(float effect, float bonus, float zoom, float second) {
    // Properties are chosen by their place, counted from 0: places 3 and 5 get the bonus, place 7
    // the zoom and the other five the plain effect. All of them get the same second effect. The
    // table must have at least eight properties, while the number of levels may differ between
    // them.
    return [=](const Json& table) {
        Json edited = table;
        for (int type = 0; type < 8; ++type) {
            const float value = type == 3 || type == 5 ? bonus : type == 7 ? zoom : effect;
            const int levels = std::ssize(table["propTypeDatas"][type]["levelDatas"].Elements());
            for (int level = 0; level < levels; ++level) {
                edited =
                    With(edited, std::vector<Step>{"propTypeDatas", type, "levelDatas", level, "effectData"},
                         value);
                edited =
                    With(edited, std::vector<Step>{"propTypeDatas", type, "levelDatas", level, "effectData2"},
                         second);
            }
        }
        return edited;
    };
}

/// The same value at `key` in every element of an array of each row.
Edit EveryPart(std::string_view rowsKey, std::string_view arrayKey, std::string_view key,
               std::string_view json) {
    // The inner count is read anew for each row, since the arrays may differ in length. Both
    // counts come from the table as given, which is sound because the edit changes values and
    // never lengths.
    return [=](const Json& table) {
        Json edited = table;
        for (int i = 0; i < std::ssize(table[rowsKey].Elements()); ++i) {
            for (int j = 0; j < std::ssize(table[rowsKey][i][arrayKey].Elements()); ++j)
                edited = With(edited, std::vector<Step>{rowsKey, i, arrayKey, j, key}, Parsed(json));
        }
        return edited;
    };
}

/// Closes the offer of a video that doubles an award, if it was made.
void DeclineDouble(Driver& game) {
    // Does nothing when the popup is not open, so it can follow any reward, whether or not the
    // offer was made. The wait gives the popup time to close before the next tap.
    if (std::ranges::count(Popups(), "palAdvForDouble")) game.Run("tap palAdvForDouble/btnClose; wait 0.6");
}

// Reads the chest as the game has loaded it, so the overlay's amounts count. Awards of other kinds
// add 0: awards of 200 gold and 1 diamond give 200.
int ChestGold(int id) {
    const ChestData& chest = ChestDataManager::GetChest(id);
    int gold = 0;
    for (size_t i = 0; i < chest.award.size(); ++i)
        gold += chest.awtype[i] == AwardType::gold ? chest.award[i] : 0;
    return gold;
}

/// The same value at `key` in every achievement level of that kind.
Edit OfKind(int kind, std::string_view key, std::string_view json) {
    // Rows are picked by their achiev field and not by their place, so all the levels of the kind
    // change and the rest of the table stays as it is.
    return [=](const Json& table) {
        Json edited = table;
        for (int i = 0; i < std::ssize(table["AchievementDatas"].Elements()); ++i) {
            if (table["AchievementDatas"][i]["achiev"].AsInt() == kind)
                edited = With(edited, std::vector<Step>{"AchievementDatas", i, key}, Parsed(json));
        }
        return edited;
    };
}

/// Every item's entry of that property at that level.
Edit EveryItemsProperty(int type, int level) {
    // The entry is found by its type, as items may list their properties in different orders or
    // lack some. An item without that type is left alone.
    return [=](const Json& table) {
        Json edited = table;
        for (int i = 0; i < std::ssize(table["EquipDatas"].Elements()); ++i) {
            for (int j = 0; j < std::ssize(table["EquipDatas"][i]["Propetys"].Elements()); ++j) {
                if (table["EquipDatas"][i]["Propetys"][j]["type"].AsInt() == type)
                    edited =
                        With(edited, std::vector<Step>{"EquipDatas", i, "Propetys", j, "Effectlev"}, level);
            }
        }
        return edited;
    };
}

// Adds the count to the progress of the task in each of the five slots. The day's tasks must have
// been drawn already, as the pointer for each slot is used without a check.
void ReachTodaysTasks(int count) {
    for (int slot = 0; slot < 5; ++slot)
        DailyDataManager::AddCompPercetCount(DailyDataManager::GetDailyDataInUse(slot)->task, count);
}

/// A training level played to its end by a good archer, as a first pass.
void PlayTheFirstChestLevel(Driver& game) {
    // Set before the level starts, so that passing level 3 counts as new and the chest is paid on
    // top of the level's award. Without this, the cases that play the same level gain the award
    // alone.
    GameDataManager::SetUnlockTrainLev(3);
    PlayTrainingLevel(game, 3);
}

// Each case bends one rule of the tables and checks what the player sees or receives. Where the
// game ignores part of an entry, the case gives that part an amount of its own, so that a wrong
// payment would be noticed.
const Case kCases[] =
    {
        {"StarsOutsideThePrizeGroups",
         {{"Conf/EquipConf",
           Both(Set({"EquipDatas", 6, "star"}, "6"), Set({"EquipDatas", 7, "star"}, "-2147483648"))}},
         [](Driver& game) {
             OpenMenu(game);
             int prizes = 0;
             // Groups count from 0 and stars from 1, so the items of group 0 must have one star
             // and those of group 4 five.
             for (int group = 0; group < 5; ++group) {
                 for (int i = 0; i < EquipDataManager::GetPrizeStarEquipCount(group); ++i) {
                     const int id = EquipDataManager::GetPrizeEquip(group, i);
                     EXPECT_EQ(EquipDataManager::GetEquipData(id).star, group + 1) << id;
                     ++prizes;
                 }
             }
             // Counts the same items by their own stars. The two edited ones, with 6 stars and
             // with the lowest int, fall outside 1 to 5 and are left out; an item missing from its
             // group would make the prizes fall short.
             int starred = 0;
             for (int id = 1; id <= EquipDataManager::GetEquipTotalCount(); ++id)
                 starred += EquipDataManager::GetEquipData(id).star >= 1 &&
                            EquipDataManager::GetEquipData(id).star <= 5;
             EXPECT_EQ(prizes, starred);
             game.Run("tap btnRecharge; until EQSUiControl");
         }},
        {"PropertyRowsWhoseTypeIsNotTheirPlace",
         {{"Conf/EquipPropertyConf",
           [](const Json& table) {
               // Only the type field is turned round: the first row gets 8 and the last gets 1,
               // while names and levels stay in their rows.
               Json edited = table;
               for (int i = 0; i < 8; ++i)
                   edited = With(edited, std::vector<Step>{"propTypeDatas", i, "type"}, 8 - i);
               return edited;
           }}},
         [](Driver& game) {
             OpenMenu(game);
             EXPECT_EQ(EquipDataManager::GetPropTypeData(PropType::bounds).name, "Gold bonus");
             const float bonus = EquipDataManager::GetPropAdd(PropType::bounds);
             EXPECT_GT(bonus, 1);
             game.Run("tap btnRecharge; until EQSUiControl; expect txtPropItem Power");
             const Purse before;
             PlayTrainingLevel(game, 3);
             EXPECT_GT(GameLevTargetManager::award, 0);
             // The award is the whole gain here, as no chest is due for this level.
             EXPECT_EQ(GameDataManager::gold - before.gold, GameLevTargetManager::award);
         }},
        {"ProductIdsOutOfOrder",
         {{"Conf/RechargeConf",
           [](const Json& table) {
               // The ids fall by 7 from row to row, from 100 in the first to 100 - 7 * 13 = 9 in
               // the last, so they are neither rising nor equal to the row's place.
               Json edited = table;
               for (int i = 0; i < 14; ++i)
                   edited = With(edited, std::vector<Step>{"RechargeDatas", i, "id"}, 100 - 7 * i);
               return edited;
           }}},
         [](Driver& game) {
             OpenMenu(game);
             const Purse before;
             game.Run("tap btnGold; until palCoins; tap btnBuy#1; wait 0.5");
             // The second button must still sell the second gold product, 33,000, whatever the ids
             // say.
             EXPECT_EQ(Purse(), before.Plus(33000));
             game.Run(
                 "tap palCoins/btnClose; wait 0.6; tap btndiam; until palDiamond; tap btnBuy#4; wait 0.5");
             EXPECT_EQ(Purse(), before.Plus(33000, 3000));
         }},
        {"TwelveStrengthPacks",
         {{"Conf/StrengthConf", Both(Rows("StrengthDatas", 12), Set({"StrengthDatas", 11, "count"}, "7"))}},
         [](Driver& game) {
             // The 25 diamonds cover one pack at 10.
             OpenMenu(game, "nooffers; set GameDiamond 25");
             const Purse before;
             game.Run("tap btnStrength; until palStrength");
             EXPECT_EQ(Find("palStrength")->GetAll<Button>().size(), 13u)
                 << "twelve rows and the close button";
             game.Run("tap btnBuy#11; wait 2");
             // Button 11 is the twelfth row, counted from 0, whose count the overlay set to 7.
             // This proves that the added rows can be bought as well as shown.
             EXPECT_EQ(Purse(), before.Plus(0, -10, 7));
         }},
        // A bonus below 0 is hidden like none, and so is the amount before it, whatever it says.
        {"BonusesBelowNothing",
         {{"Conf/RechargeConf", Both(EveryRow("RechargeDatas", "bonus", "-20"), EveryRow("RechargeDatas", "orgcount", "-5"))},
          {"Conf/StrengthConf", Both(EveryRow("StrengthDatas", "bonus", "-1"), EveryRow("StrengthDatas", "orgcount", "-1"))}},
         [](Driver& game) {
             // The diamonds are needed for the strength pack at the end; the gold product costs
             // none.
             OpenMenu(game, "nooffers; set GameDiamond 25");
             const Purse before;
             game.Run("tap btnGold; until palCoins");
             EXPECT_FALSE(IsOnScreen("palCoins/btmBounds"));
             EXPECT_FALSE(IsOnScreen("palCoins/txtOrgCount"));
             game.Run("tap btnBuy; wait 0.5; tap palCoins/btnClose; wait 0.6; tap btnStrength; until palStrength");
             EXPECT_FALSE(IsOnScreen("palStrength/btmBounds"));
             EXPECT_FALSE(IsOnScreen("palStrength/txtOrgCount"));
             game.Run("tap btnBuy; wait 2");
             // The first product's 10,000 gold, and the first pack's 5 strength for 10 diamonds.
             EXPECT_EQ(Purse(), before.Plus(10000, -10, 5));
         }},
        // Above 0 the bonus is shown, with the amount before it as it stands.
        {"AmountsBeforeABonusBelowNothing",
         {{"Conf/RechargeConf", Both(EveryRow("RechargeDatas", "bonus", "10"), EveryRow("RechargeDatas", "orgcount", "-5"))},
          {"Conf/StrengthConf",
           Both(EveryRow("StrengthDatas", "bonus", "1"), EveryRow("StrengthDatas", "orgcount", "-100000000"))}},
         [](Driver& game) {
             OpenMenu(game, "nooffers");
             game.Run("tap btnGold; until palCoins; wait 0.5");
             // The minus sign is shown as it stands, and the amount is neither hidden nor raised
             // to 0.
             EXPECT_EQ(TextOf("txtOrgCount"), "x -5");
             game.Run("tap palCoins/btnClose; wait 0.6; tap btnStrength; until palStrength; wait 0.5");
             EXPECT_EQ(TextOf("txtOrgCount"), "x -100000000");
         }},
        // And a tier whose range is upside down, which serves no gift.
        {"AGiftTierOfThreeAwards",
         {{"Conf/GiftData", Both(Both(Set({"GiftDatas", 0, "levData", 0, "awtype"}, "[1, 2, 3]"),
                                      Set({"GiftDatas", 0, "levData", 0, "award"}, "[500, 3, 7]")),
                                 Set({"GiftDatas", 0, "levData", 0, "max"}, "0"))}},
         [](Driver& game) {
             OpenMenu(game, "nooffers; set GameLev 3");
             const Purse before;
             ReceiveLevelGift(game);
             // The third award, 7 of kind 3, is not paid: the strength in the purse stays equal.
             EXPECT_EQ(Purse(), before.Plus(500, 3));
         }},
        {"APackWithAPropAwardAndTwoLists",
         {{"Conf/GiftData", Set({"GiftDatas", 2, "awardDatas"},
                                R"([{"awtype": [4, 5, 3, 2], "award": [1, 2, 4, 60], "awardId": [5, 1, 0, 0]},
                                {"awtype": [1], "award": [999]}])")}},
         [](Driver& game) {
             // The single quotes belong to the command line and are taken off when it is split.
             // The double quotes inside them reach the set command as part of the value.
             OpenMenu(game, R"(nooffers; set RechargeBitmap '"14"')");
             EXPECT_THAT(Popups(), ElementsAre("palRechargeGift"));
             const Purse before;
             game.Run("tap itemGiftWithProp(Clone)/btnBuy; wait 1");
             // Of the first list only the 60 diamonds change the purse: the props and the award of
             // kind 3 beside them are not paid. The 999 gold of the second list is not paid
             // either.
             EXPECT_EQ(Purse(), before.Plus(0, 60));
             // The item of award id 5 is not only owned but also put on at once.
             EXPECT_EQ(EquipDataManager::GetCurEquipId(EquipType::bow), 5);
             EXPECT_EQ(TextOf("palBuyGiftSuccess(Clone)/Text"),
                       "You have got Red Fox  +  60 cash, enjoy your game!");
         }},
        {"AFifthPackWithoutAProduct",
         {{"Conf/GiftData", Set({"GiftDatas", 6, "id"}, "7")}},
         [](Driver& game) {
             OpenMenu(game, R"(nooffers; set RechargeBitmap '"0"')");
             // The count takes in the fifth pack, yet the popup below has cards for the first four
             // alone.
             EXPECT_EQ(GiftDataManager::GetCanRechargeGiftCount(), 5);
             game.Run("back; wait 0.6; tap btnRechargeGift; until palRechargeGift");
             EXPECT_THAT(PackCards(), ElementsAre(0, 1, 2, 3));
             const Purse before;
             game.Run("tap itemGiftNoProp(Clone)/btnBuy#1; wait 1");
             // The index counts only the cards of this kind, not all the cards of the popup.
             EXPECT_EQ(Purse(), before.Plus(150000, 1000));
         }},
        // A starter pack made a pack of another type, holding an item beside its diamonds and no gold.
        {"APackOfAnotherTypeWithoutGold",
         {{"Conf/GiftData",
           Both(Set({"GiftDatas", 2, "type"}, "7"),
                Set({"GiftDatas", 2, "awardDatas"},
                    R"([{"awtype": [4, 2, 1], "award": [1, 60, 0], "awardId": [5, 0, 0]}])"))}},
         [](Driver& game) {
             OpenMenu(game, R"(nooffers; set RechargeBitmap '"14"')");
             EXPECT_THAT(Popups(), ElementsAre("palRechargeGift"));
             EXPECT_FALSE(TryFind("itemGiftWithProp(Clone)"));
             // An amount of 0 is still shown on this kind of card, next to the item's name.
             game.Run(
                 "expect txtCoins 0; expect txtCashs 60; expect contentLayout/txtEquipContents 'Red Fox'");
             const Purse before;
             game.Run("tap itemGiftNoProp(Clone)/btnBuy; wait 1");
             // The gold award of 0 adds nothing, though the message after the purchase names it.
             EXPECT_EQ(Purse(), before.Plus(0, 60));
             EXPECT_EQ(EquipDataManager::GetCurEquipId(EquipType::bow), 5);
             EXPECT_EQ(TextOf("palBuyGiftSuccess(Clone)/Text"),
                       "You have got Red Fox  +  60 cash  +  0 coins, enjoy your game!");
         }},
        // A characteristic and a trigger that the game does not know, flags other than 0 and 1, a ninth
        // property, levels and counts below 0, and a special item whose table levels are none and past its
        // property's.
        {"ItemsOfUnknownKinds",
         {{"Conf/EquipPropertyConf",
           Set({"propTypeDatas", 8},
               R"({"type": 9, "name": "Luck", "levelDatas": [{"level": 1, "effectData": 0.5}]})")},
          {"Conf/EquipConf",
           All({Set({"EquipDatas", 0, "chrct"}, "9"), Set({"EquipDatas", 0, "chrctCond"}, "12"),
                Set({"EquipDatas", 0, "spec"}, "2"), Set({"EquipDatas", 0, "isThreshold"}, "3"),
                Set({"EquipDatas", 0, "Propetys", 2}, R"({"type": 9, "Effectlev": 1})"),
                Set({"EquipDatas", 1, "requied"}, "-1"), Set({"EquipDatas", 2, "unlock"}, "-5"),
                Set({"EquipDatas", 2, "levpush"}, "-3"),
                Set({"EquipDatas", 19, "Propetys"},
                    R"([{"type": 1, "Effectlev": 0}, {"type": 2, "Effectlev": 99}])")})}},
         [](Driver& game) {
             OpenMenu(game);
             // Item 20 is row 19 of the table. Its levels of 0 and 99 both come out as 1, so
             // neither leads outside the property's levels.
             EXPECT_EQ(EquipDataManager::GetEquipData(20).levelDataList[0].level, 1);
             EXPECT_EQ(EquipDataManager::GetEquipData(20).levelDataList[1].level, 1);
             // No item can be found for a level below 0, and the answer is then null.
             EXPECT_EQ(EquipDataManager::GetEquipLevPushData(-3), nullptr);
             game.Run("tap btnRecharge; until EQSUiControl; expect txtName Sapling");
             // The unknown characteristic hides its line instead of showing an empty or wrong
             // text.
             EXPECT_FALSE(IsOnScreen("txtCharacteristic"));
             // The ninth property is shown by its own name, and its effect of 0.5 as +50%.
             game.Run("expect txtPropItem#1 Luck; expect txtPercent#1 +50%; back; until btnTrain");
             const Purse before;
             PlayTrainingLevel(game, 3);
             EXPECT_EQ(GameDataManager::gold - before.gold, GameLevTargetManager::award);
             EXPECT_TRUE(EquipDataManager::IsOwnedEquip(2))
                 << "a pass earns an item that needs fewer than none";
         }},
        // Products whose "type" is neither gold nor diamonds, and whose "gift" is below -1, sell gold.
        {"ProductsOfAnotherKind",
         {{"Conf/RechargeConf",
           Both(Set({"RechargeDatas", 0, "type"}, "4"), Set({"RechargeDatas", 0, "gift"}, "-7"))}},
         [](Driver& game) {
             OpenMenu(game);
             const Purse before;
             game.Run("tap btnGold; until palCoins; tap btnBuy; wait 0.5");
             // The odd type and gift change nothing in what the first product pays, 10,000 gold.
             EXPECT_EQ(Purse(), before.Plus(10000));
         }},
        // A ring task of a ring that no arrow scores, which counts nothing.
        {"ARingTaskOfNoRing",
         {{"Conf/DailyTask", EveryRow("DailyDatas", "conddata", "12")}},
         [](Driver& game) {
             OpenMenu(game);
             // Without such a task among today's, the count of 0 at the end would prove nothing.
             ASSERT_GE(DailyDataManager::GetIndexOfCurTasks(TaskType::shootAtRing), 0) << "drawn today";
             PlayTrainingLevel(game, 3);
             // Shows that arrows did score, so the task's 0 comes from its ring number and not
             // from a level without hits.
             EXPECT_GT(RingsManager::totalScore, 0);
             EXPECT_EQ(DailyDataManager::GetCompPercetCount(TaskType::shootAtRing), 0);
         }},
        {"DailyTasksOfThreeAwards",
         {{"Conf/DailyTask", Both(EveryRow("DailyDatas", "awtype", "[1, 2, 1]"),
                                  EveryRow("DailyDatas", "award", "[10, 1, 1000]"))}},
         [](Driver& game) {
             OpenMenu(game);
             // Brings each of the five tasks to exactly the count it asks for, so whichever the
             // list shows first can be received.
             for (int slot = 0; slot < 5; ++slot) {
                 const DailyData& task = *DailyDataManager::GetDailyDataInUse(slot);
                 DailyDataManager::AddCompPercetCount(task.task, task.passdata);
             }
             game.Run("tap btnPerson; wait 1");
             EXPECT_FALSE(TryFind("award3"));
             const Purse before;
             game.Run("tap dailyItemShow/action/btnReceive; wait 1");
             // The first two awards are paid, 10 gold and 1 diamond. The third, 1,000 gold, is
             // neither shown nor paid.
             EXPECT_EQ(Purse(), before.Plus(10, 1));
         }},
        {"AnAchievementPaysOnlyWhatItCan",
         {{"Conf/achievement", Both(Set({"AchievementDatas", 32, "awtype"}, "[4, 1]"),
                                    Set({"AchievementDatas", 32, "award"}, "[1, 300]"))}},
         [](Driver& game) {
             OpenMenu(game, "nooffers; set GameLev 3");
             const int owned = OwnedCount();
             const Purse before;
             game.Run("tap btnPerson; tap btnAchieve; wait 2; tap btnReceive; wait 1");
             // The gold that stands second is paid in full, although the award before it, an item,
             // gives nothing.
             EXPECT_EQ(Purse(), before.Plus(300));
             EXPECT_EQ(OwnedCount(), owned);
         }},
        {"AChestWithAProp",
         {{"Conf/ChestData", Both(Set({"ChestDatas", 0, "awtype"}, "[5, 1, 2]"),
                                  Set({"ChestDatas", 0, "award"}, "[2, 200, 1]"))}},
         [](Driver& game) {
             OpenMenu(game, "nooffers; set UnlockTrainLev 3");
             const Purse before;
             PlayTrainingLevel(game, 3);
             // The chest has places for two awards and fills them in the table's order, so the
             // diamond that comes third is not seen.
             game.Run("expect imgChest/imgAward1 2; expect imgChest/imgAward2 200");
             // The 2 props are shown but not added, unlike the gold and the diamond checked next.
             EXPECT_EQ(Purse().props, before.props);
             EXPECT_EQ(GameDataManager::gold - before.gold, GameLevTargetManager::award + 200);
             EXPECT_EQ(GameDataManager::diamond - before.diamond, 1)
                 << "a chest pays every award, though it shows two";
         }},
        {"ASignInDayOfProps",
         {{"Conf/SignInData",
           Both(Set({"SignInDatas", 0, "awtype"}, "5"), Set({"SignInDatas", 0, "award"}, "2"))}},
         [](Driver& game) {
             // Leaves out nooffers, since the sign-in popup is what the case is about.
             OpenMenu(game, R"(set RechargeBitmap '"15"')");
             EXPECT_THAT(Popups(), ElementsAre("palSignin"));
             game.Run("expect day1/btmAward/txtAwadCount X2");
             const Purse before;
             game.Run("tap palSignin/btnReceive; wait 2");
             // The props are not paid either, so the purse is the same in every part. The day
             // still counts as received, and the offer to double is still made.
             EXPECT_EQ(Purse(), before);
             EXPECT_EQ(game.Run("get signRcvCount")["value"].AsInt(), 1);
             EXPECT_THAT(Popups(), ElementsAre("palAdvForDouble"));
         }},
        {"ASignInDayOfNothing",
         {{"Conf/SignInData", Set({"SignInDatas", 0, "award"}, "0")}},
         [](Driver& game) {
             OpenMenu(game, R"(set RechargeBitmap '"15"')");
             game.Run("expect day1/btmAward/txtAwadCount X0");
             const Purse before;
             game.Run("tap palSignin/btnReceive; wait 2");
             // Whether an award of 0 brings the offer is left open here; if it came, it must be
             // closed before the menu can be used.
             DeclineDouble(game);
             EXPECT_EQ(Purse(), before);
             EXPECT_EQ(game.Run("get signRcvCount")["value"].AsInt(), 1);
             // Succeeds only when no popup is left over the menu.
             game.Run("until btnTrain");
         }},
        {"DescriptionIdsOutOfOrder",
         {{"Conf/GameDesc",
           Both(Both(Set({"DescDatas", 0, "id"}, "30"), Set({"DescDatas", 1, "id"}, "10")),
                Both(Set({"DescDatas", 2, "id"}, "20"), Set({"DescDatas", 43, "id"}, "100")))}},
         [](Driver& game) {
             OpenMenu(game, "nooffers; set GameLev 2");
             // The numbers in a format are places counted from 1, not ids: 1 means the first row
             // although its id is now 30, and 44 the last edited row although its id is 100. The 7
             // takes the place of pd.
             EXPECT_EQ(DescManager::ParseDescString("1+pd+44", 7),
                       DescManager::primitives[0].desc + "7" + DescManager::primitives[43].desc);
             game.Run("tap btnGiftBox; wait 0.1; expect txtDesc 'Gift for reaching level 2'");
         }},
        {"AMalformedDescription",
         {{"Conf/GiftData", Set({"GiftDatas", 0, "desc"}, R"("45+pd")")}},
         [](Driver& game) {
             OpenMenu(game, "nooffers; set GameLev 2");
             // Must come before the tap, because a command during which an unexpected error is
             // logged fails.
             game.ExpectError("exec ParseDescString failed, format:45+pd");
             const Purse before;
             // With a format that cannot be read, the text shown is just the level, 2, and the
             // gift can still be received.
             game.Run("tap btnGiftBox; wait 0.1; expect txtDesc 2; tap btnReceive; wait 1");
             EXPECT_EQ(Purse(), before.Plus(500, 0, 2));
             // An expected error is still listed, so this also checks that it was logged exactly
             // once.
             EXPECT_THAT(game.Errors(),
                         ElementsAre(testing::HasSubstr("exec ParseDescString failed, format:45+pd")));
         }},
};

void PrintTo(const Case& each, std::ostream* out) {
    *out << each.name;
}

class EconomyTable : public testing::TestWithParam<Case> {};

// The tables are written before the Driver is made, so that the game starts with them.
TEST_P(EconomyTable, LoadsAndPlaysAsItsRulesSay) {
    for (const auto& [table, edit] : GetParam().overlays)
        WriteResource(fmt::format("{}.json", table), Edited(table, edit));
    Driver game;
    GetParam().play(game);
    // Holds for an empty list too, so a case may log nothing or this one message. Any other error
    // fails it, even if play did not look.
    EXPECT_THAT(game.Errors(), testing::Each(testing::HasSubstr("exec ParseDescString failed")));
}

// The values just inside every bound of the rules, each played to the end of a shop visit or a level.
const Case kBounds[] = {
    // The sight's zoom at its ends leaves the aiming view at the zoom prop's, and just short of a half turn.
    {"PropertiesAtTheirLowest",
     {{"Conf/EquipPropertyConf", EveryEffect(-1000, -1, -139, -1000)}},
     [](Driver& game) {
         OpenMenu(game);
         const Purse before;
         const int exp = GameDataManager::exp;
         GameDataManager::SetUnlockTrainLev(3);
         game.Run("play train 3; aim");
         // Both ends fit a view of 40 less the zoom: 40 + 139 = 179 here, and 40 - 25 = 15 in the
         // next case.
         EXPECT_EQ(engine::Camera::Main()->fov, 179);
         game.Run("up; finish; until btnMenu");
         // A bonus of -1 takes away the whole amount, as 1 - 1 = 0.
         EXPECT_EQ(GameLevTargetManager::award, 0) << "no bonus at all leaves no gold";
         // The chest's gold is not touched by the bonus, so it is the only gain.
         EXPECT_EQ(GameDataManager::gold - before.gold, ChestGold(1));
         EXPECT_EQ(GameDataManager::exp, exp);
     }},
    {"PropertiesAtTheirHighest",
     {{"Conf/EquipPropertyConf",
       Both(EveryEffect(1000, 1000, 25, 1000),
            [](const Json& table) {
                // Gives the first property a hundred levels. They have no effectData2, so the game
                // must also load levels without it. The doubled braces stand for single ones in
                // the text.
                Json levels = Json::Array();
                for (int level = 1; level <= 100; ++level)
                    levels.Add(Parsed(fmt::format(R"({{"level": {}, "effectData": 1000}})", level)));
                return With(table, std::vector<Step>{"propTypeDatas", 0, "levelDatas"}, levels);
            })}},
     [](Driver& game) {
         OpenMenu(game);
         const int exp = GameDataManager::exp;
         GameDataManager::SetUnlockTrainLev(3);
         game.Run("play train 3; aim");
         EXPECT_EQ(engine::Camera::Main()->fov, 15);
         game.Run("up; finish; until btnMenu");
         // Only a rise is asked for, since the exact sum depends on how the level was played.
         EXPECT_GT(GameDataManager::exp, exp);
     }},
    {"EquipmentAtItsLowest",
     {{"Conf/EquipConf",
       Both(Both(EveryRow("EquipDatas", "price", "0"), EveryRow("EquipDatas", "unlock", "0")),
            Both(EveryRow("EquipDatas", "shopScale", "0"), EveryRow("EquipDatas", "chrctCond", "-1")))},
      // And a property without levels, which no item has a level of.
      {"Conf/EquipConf", Both(EveryRow("EquipDatas", "currency", "0"), EveryItemsProperty(7, 0))},
      {"Conf/EquipPropertyConf", Set({"propTypeDatas", 6, "levelDatas"}, "[]")}},
     [](Driver& game) {
         OpenMenu(game);
         const int owned = OwnedCount();
         // Moves on from the item shown first before buying, so that the purchase adds one the
         // player does not own yet.
         game.Run("tap btnRecharge; until EQSUiControl; tap btnNext; tap btnBuySmall; until btnConfirm");
         game.Run("tap btnConfirm; wait 0.5; back; until btnTrain");
         EXPECT_EQ(OwnedCount(), owned + 1);
         // A price of 0 leaves the gold as it was.
         EXPECT_EQ(GameDataManager::gold, 1000);
     }},
    {"EquipmentAtItsHighest",
     {{"Conf/EquipConf",
       Both(
           Both(Both(EveryRow("EquipDatas", "price", "100000000"), EveryRow("EquipDatas", "unlock", "10000")),
                Both(EveryRow("EquipDatas", "levpush", "10000"), EveryRow("EquipDatas", "shopScale", "10"))),
           Both(Both(Set({"EquipDatas", 0, "chrct"}, "2"), Set({"EquipDatas", 0, "chrctCond"}, "11")),
                Both(Set({"EquipDatas", 0, "chrctEffect"}, "100"), Grown("EquipDatas", 400))))},
      {"Conf/EquipConf",
       Both(Both(EveryRow("EquipDatas", "currency", "1"), EveryRow("EquipDatas", "requied", "100000000")),
            Both(Both(Set({"EquipDatas", 46, "chrct"}, "7"), Set({"EquipDatas", 1, "unlockCond"}, "11")),
                 Set({"EquipDatas", 1, "Propetys"},
                     R"([{"type": 1, "Effectlev": 21}, {"type": 2, "Effectlev": 6}, {"type": 3, "Effectlev": 24},
                         {"type": 4, "Effectlev": 24}, {"type": 5, "Effectlev": 12}, {"type": 6, "Effectlev": 13},
                         {"type": 7, "Effectlev": 10}, {"type": 8, "Effectlev": 13}])")))}},
     [](Driver& game) {
         OpenMenu(game);
         // The 400 rows come from the first overlay of this table, so the count also shows that
         // the second overlay was laid on top of it and did not start again from the shipped rows.
         EXPECT_EQ(EquipDataManager::GetEquipTotalCount(), 400);
         game.Run("tap btnRecharge; until EQSUiControl; tap btnSight; wait 0.5; back; until btnTrain");
         PlayTheFirstChestLevel(game);
     }},
    {"TheStoreAtItsLowest",
     {{"Conf/RechargeConf",
       Both(Both(EveryRow("RechargeDatas", "rmb", "0"), EveryRow("RechargeDatas", "bonus", "0")),
            EveryRow("RechargeDatas", "coins", "1"))},
      // A gift pack's product pays nothing of its own.
      {"Conf/RechargeConf", Both(Both(Set({"RechargeDatas", 10, "coins"}, "0"), Set({"RechargeDatas", 11, "coins"}, "0")),
                                 EveryRow("RechargeDatas", "orgcount", "0"))},
      {"Conf/StrengthConf",
       Both(Both(EveryRow("StrengthDatas", "price", "0"), EveryRow("StrengthDatas", "count", "1")),
            Both(EveryRow("StrengthDatas", "orgcount", "0"), EveryRow("StrengthDatas", "bonus", "0")))},
      {"Conf/GiftData",
       Set({"GiftDatas", 3, "awardDatas"}, R"([{"awtype": [1], "award": [1], "awardId": [0]}])")}},
     [](Driver& game) {
         // The snapshot below comes after the menu has opened, so it holds only what the player
         // has before the first purchase.
         OpenMenu(game, R"(nooffers; set RechargeBitmap '"13"')");
         const Purse before;
         game.Run(
             "tap giftContent/itemGiftWithProp(Clone)/btnBuy; wait 1; tap "
             "palBuyGiftSuccess(Clone)/btnConfirm");
         game.Run(
             "wait 0.6; tap btnGold; until palCoins; tap btnBuy; wait 0.5; tap palCoins/btnClose; wait 0.6");
         game.Run("tap btndiam; until palDiamond; tap btnBuy; wait 0.5; tap palDiamond/btnClose; wait 0.6");
         game.Run(
             "tap btnStrength; until palStrength; tap btnBuy; wait 2; tap palStrength/btnClose; wait 0.6");
         // The pack and the gold product give 1 gold each, the diamond product 1 diamond and the
         // strength pack 1 strength. Since the strength costs 0, the diamond is kept.
         EXPECT_EQ(Purse(), before.Plus(2, 1, 1));
     }},
    {"TheStoreAtItsHighest",
     {{"Conf/RechargeConf",
       Both(Both(EveryRow("RechargeDatas", "rmb", "10000"), EveryRow("RechargeDatas", "bonus", "1000")),
            Both(Both(EveryRow("RechargeDatas", "coins", "100000000"),
                      EveryRow("RechargeDatas", "orgcount", "100000000")),
                 [](const Json& table) {
                     // The four products from row 10 on get the gift numbers 99,999,997 to
                     // 100,000,000, all different and the last at the limit. Copies of the first
                     // product then fill the table up to 50 rows.
                     Json rows = table["RechargeDatas"];
                     for (int i = 10; i < 14; ++i)
                         rows = With(rows, std::vector<Step>{i, "gift"}, Json(100'000'000 - 13 + i));
                     for (int i = 14; i < 50; ++i) rows.Add(table["RechargeDatas"][0]);
                     return With(table, std::vector<Step>{"RechargeDatas"}, rows);
                 }))},
      {"Conf/StrengthConf",
       Both(Both(Grown("StrengthDatas", 50), EveryRow("StrengthDatas", "price", "100000000")),
            Both(Both(EveryRow("StrengthDatas", "count", "100000000"),
                      EveryRow("StrengthDatas", "bonus", "1000")),
                 Both(EveryRow("StrengthDatas", "orgcount", "100000000"),
                      Set({"StrengthDatas", 49, "price"}, "0"))))},
      {"Conf/GiftData",
       [](const Json& table) {
           // Starts with an item, gold and diamonds, and the loop adds 97 awards of props to make
           // a hundred. The list awardId stays at three entries, so it is shorter than the other
           // two.
           Json awards = Parsed(R"({"awtype": [4, 1, 2], "award": [1, 100000000, 100000000], "awardId": [5, 0, 0]})");
           for (int i = 3; i < 100; ++i) {
               awards = With(awards, std::vector<Step>{"awtype", i}, 5);
               awards = With(awards, std::vector<Step>{"award", i}, 100'000'000);
           }
           // The brackets make the object a list with one entry, the form that awardDatas has.
           return With(table, std::vector<Step>{"GiftDatas", 2, "awardDatas"}, Parsed("[" + awards.Dump() + "]"));
       }}},
     [](Driver& game) {
         OpenMenu(game, R"(nooffers; set RechargeBitmap '"14"')");
         const Purse first;
         game.Run(
             "tap giftContent/itemGiftWithProp(Clone)/btnBuy; wait 1; tap "
             "palBuyGiftSuccess(Clone)/btnConfirm");
         // Equal props here mean that none of the 97 prop awards was added.
         EXPECT_EQ(Purse(), first.Plus(100'000'000, 100'000'000));
         // Taken after the pack, because both checks that follow count from here.
         const Purse before;
         game.Run(
             "wait 0.6; tap btnGold; until palCoins; tap "
             "CoinShopUiController/list/content/coinsItem(Clone)/btnBuy#40");
         game.Run("wait 0.5; tap palCoins/btnClose; wait 0.6");
         EXPECT_EQ(Purse(), before.Plus(100'000'000));
         // The pack's diamonds pay for the dearest strength.
         game.Run("tap btnStrength; until palStrength; tap btnBuy#49; wait 2; tap btnBuy; wait 2");
         // The last pack costs 0 and the first 100,000,000, so the two together take that sum once
         // and give 100,000,000 strength twice. The gold is still that of the product bought
         // before.
         EXPECT_EQ(Purse(), before.Plus(100'000'000, -100'000'000, 200'000'000));
     }},
    {"RewardsAtTheirLowest",
     {{"Conf/SignInData", EveryRow("SignInDatas", "award", "0")},
      {"Conf/DailyTask",
       Both(EveryRow("DailyDatas", "passdata", "1"),
            Both(EveryRow("DailyDatas", "conddata", "0"), EveryRow("DailyDatas", "award", "[0, 0]")))},
      {"Conf/achievement",
       Both(EveryRow("AchievementDatas", "passdata", "1"), EveryRow("AchievementDatas", "award", "[0, 0]"))},
      {"Conf/GiftData", Both(Both(EveryPart("GiftDatas", "levData", "min", "0"),
                                  EveryPart("GiftDatas", "levData", "max", "0")),
                             Both(EveryPart("GiftDatas", "levData", "award", "[0, 0]"),
                                  Set({"GiftDatas", 0, "levData"},
                                      R"([{"min": 0, "max": 0, "awtype": [1, 3], "award": [0, 0]}])")))},
      {"Conf/ChestData", EveryRow("ChestDatas", "award", "[0, 0]")}},
     [](Driver& game) {
         OpenMenu(game, R"(set RechargeBitmap '"15"'; set GameLev 3)");
         // Nothing is added to it later: one snapshot serves for all the rewards of 0 that follow.
         Purse expected;
         game.Run("tap palSignin/btnReceive; wait 2");
         DeclineDouble(game);
         EXPECT_EQ(Purse(), expected);
         // Each task now asks for 1, so a single step completes it.
         ReachTodaysTasks(1);
         game.Run("tap btnPerson; wait 1; tap dailyItemShow/action/btnReceive; wait 1");
         DeclineDouble(game);
         game.Run("tap btnAchieve; wait 2; tap btnReceive; wait 1");
         DeclineDouble(game);
         game.Run("back; wait 0.6");
         ReceiveLevelGift(game);
         game.Run("back; wait 0.6");
         EXPECT_EQ(Purse(), expected);
         PlayTheFirstChestLevel(game);
         // The chest's awards are 0 as well, which leaves the level's own award as the only gold.
         EXPECT_EQ(GameDataManager::gold - expected.gold, GameLevTargetManager::award);
     }},
    {"RewardsAtTheirHighest",
     {{"Conf/SignInData", EveryRow("SignInDatas", "award", "100000000")},
      {"Conf/DailyTask", Both(Both(Grown("DailyDatas", 200), EveryRow("DailyDatas", "passdata", "100000000")),
                              Both(EveryRow("DailyDatas", "conddata", "11"),
                                   EveryRow("DailyDatas", "award", "[100000000, 0]")))},
      {"Conf/achievement", Both(Both(EveryRow("AchievementDatas", "passdata", "1"), OfKind(1, "passdata", "100000000")),
                                EveryRow("AchievementDatas", "award", "[100000000, 100000000]"))},
      {"Conf/GiftData", Both(Both(Both(EveryPart("GiftDatas", "levData", "min", "100000000"),
                                       EveryPart("GiftDatas", "levData", "max", "100000000")),
                                  EveryPart("GiftDatas", "levData", "award", "[100000000, 100000000]")),
                             Grown("GiftDatas", 50))},
      {"Conf/ChestData", EveryRow("ChestDatas", "award", "[100000000, 100000000]")}},
     [](Driver& game) {
         OpenMenu(game, R"(set RechargeBitmap '"-1|-1"'; set GameLev 3)");
         // Taken while the sign-in popup is open and before anything is received, so the sums
         // below build up from it.
         const Purse before;
         game.Run("tap palSignin/btnReceive; wait 2");
         DeclineDouble(game);
         // Reaches the largest passdata in one step.
         ReachTodaysTasks(100'000'000);
         game.Run("tap btnPerson; wait 1; tap dailyItemShow/action/btnReceive; wait 1");
         DeclineDouble(game);
         game.Run("tap btnAchieve; wait 2; tap btnReceive; wait 1");
         DeclineDouble(game);
         game.Run("back; wait 0.6");
         // Sign-in, daily task and achievement have paid 100,000,000 gold each, and no offer to
         // double was taken.
         EXPECT_EQ(Purse().gold - before.gold, 300'000'000);
         ReceiveLevelGift(game);
         game.Run("back; wait 0.6");
         // The level gift adds the fourth 100,000,000.
         EXPECT_EQ(Purse().gold - before.gold, 400'000'000);
         PlayTheFirstChestLevel(game);
         // The chest adds the fifth, besides the level's award. The sum stays well within an int,
         // whose largest value is a little over 2,147,000,000.
         EXPECT_EQ(Purse().gold - before.gold, 500'000'000 + GameLevTargetManager::award);
     }},
};

class EconomyTableBound : public testing::TestWithParam<Case> {};

// Works like EconomyTable but on the values at the limits, which count as ordinary tables.
TEST_P(EconomyTableBound, PlaysTheValuesJustInsideItsBounds) {
    for (const auto& [table, edit] : GetParam().overlays)
        WriteResource(fmt::format("{}.json", table), Edited(table, edit));
    Driver game;
    GetParam().play(game);
    // Stricter than the check in EconomyTable: values within the bounds may log no error at all.
    EXPECT_THAT(game.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Bounds, EconomyTableBound, testing::ValuesIn(kBounds),
                         [](const testing::TestParamInfo<Case>& each) {
                             return std::string(each.param.name);
                         });

// The empty prefix leaves the suite's name as EconomyTable, without a word and a slash before it.
INSTANTIATE_TEST_SUITE_P(, EconomyTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& each) {
                             return std::string(each.param.name);
                         });

}  // namespace
}  // namespace game
