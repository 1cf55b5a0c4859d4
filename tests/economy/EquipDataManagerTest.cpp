/*
 * Exercises the equipment manager on a small set of items whose outcomes can be worked out by
 * hand. The manager is static and saves to Settings, so a test acts on it, often loads the game
 * again as a restart would, and then checks the live state or the stored strings. Stored lists are
 * joined by "|", and those with one entry per type run bow, arrow, gear, sight. The clock is fixed
 * before each load, because the daily draw and timed trials depend on it.
 */
#include "economy/equipment/EquipDataManager.h"

#include <gmock/gmock.h>

#include "engine/storage/Settings.h"
#include "foundation/CDManager.h"
#include "foundation/GameDataManager.h"
#include "support/Harness.h"
#include "support/LoadedGame.h"
#include "support/TableEdits.h"

namespace game {
namespace {

using Equips = EquipDataManager;
using testing::ElementsAre;
using enum EquipType;

// Bow 7 is the only item that can be recommended: bow 6 is one diamond too cheap, and bow 9 is special.
constexpr std::string_view kEquipTable = R"({
  "newPlayerEquips": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}],
  "EquipDatas": [
    {"id": 1, "equipType": 1}, {"id": 2, "equipType": 2}, {"id": 3, "equipType": 3}, {"id": 4, "equipType": 4},
    {"id": 5, "equipType": 1, "unlockCond": 5, "requied": 2, "star": 1, "Propetys": [{"type": 1, "Effectlev": 1}]},
    {"id": 6, "equipType": 1, "currency": 1, "price": 200, "star": 2},
    {"id": 7, "equipType": 1, "currency": 1, "price": 333, "star": 2},
    {"id": 8, "equipType": 1, "price": 9000, "isThreshold": 1, "chrct": 1, "levpush": 4},
    {"id": 9, "equipType": 1, "currency": 1, "price": 900, "spec": 1, "unlockCond": 10,
     "Propetys": [{"type": 1, "Effectlev": 3}, {"type": 2, "Effectlev": 2}]},
    {"id": 10, "equipType": 3, "isThreshold": 1, "unlockCond": 8, "requied": 3},
    {"id": 11, "equipType": 2, "Propetys": [{"type": 4, "Effectlev": 1}]}]})";

// Levels count from 1 within each list: level 1 of type 1 is 0.75 and level 3 is 3. Type 3 has no
// levels at all.
constexpr std::string_view kPropertyTable = R"({"propTypeDatas": [
    {"type": 1, "levelDatas": [{"effectData": 0.75}, {"effectData": 1.25}, {"effectData": 3}]},
    {"type": 2, "levelDatas": [{"effectData": 1}, {"effectData": 2}]}, {"type": 3},
    {"type": 4, "levelDatas": [{"effectData": 0.25}]}]})";

// The tables must be written before the game loads, since loading reads them. StartAt then serves
// both as the first start and as a later restart.
class EquipmentTest : public testing::Test {
protected:
    void SetUp() override {
        test::WriteResource("Conf/EquipConf.json", kEquipTable);
        test::WriteResource("Conf/EquipPropertyConf.json", kPropertyTable);
        // The shipped packs hold items that these few do not reach.
        test::WriteResource("Conf/GiftData.json",
                            R"({"GiftDatas": [{"id": 1, "desc": "1", "levData": [{"max": 999}]}]})");
        // And the shipped arenas expect bows beyond them.
        test::LayEdited("Conf/ClassicSoloData", test::SetEveryRow("classicSoloDatas", {{"threshold", "1"}}));
        test::LayEdited("Conf/RushData", test::SetEveryRow("RushDataDatas", {{"threshold", "1"}}));
        StartAt("2026-03-10 12:00:00");
    }

    static void StartAt(std::string_view time) {
        // The clock goes first, as loading compares the saved dates with it. The time must be
        // valid, because the result is used unchecked.
        WallClock::Set(*WallClock::Parse(time));
        test::LoadGame();
    }

    static void BeginBowTrial() {
        CDManager::BeginTryEquip(bow);
        // Bow 7 is worn without being owned; `true` also saves the slot, so the trial survives a
        // restart.
        Equips::SetCurEquipId(bow, 7, true);
    }

    static const EquipData& Item(int id) { return Equips::GetEquipData(id); }
};

TEST_F(EquipmentTest, FirstStartStoresTheStartersAndTheDaysDraw) {
    EXPECT_EQ(Settings::GetString("OwnedEquipIds"), "1|2|3|4");
    EXPECT_EQ(Settings::GetString("PlayerEquipIds1"), "1|2|3|4");
    // Only the bow slot finds a candidate; -1 stands for no recommendation.
    EXPECT_EQ(Settings::GetString("recommendedEquips"), "7|-1|-1|-1");
    EXPECT_EQ(Settings::GetString("recommendedStatus"), "1|1|1|1");
    // The recommendation leads, then come owned items by id, then the rest by id.
    EXPECT_THAT(Equips::GetEquipGrpShow(bow), ElementsAre(7, 1, 5, 6, 8, 9));
    // 60 percent of 333 is 199.8, and the fraction is dropped.
    EXPECT_EQ(Equips::DiscountedPrice(Item(7)), 199);
    EXPECT_EQ(Equips::GetNewEquipCount(), 0);
}

TEST_F(EquipmentTest, BuyingBelowTheRecommendationKeepsItInFront) {
    Equips::ObtainNewEquip(Item(6));
    Equips::ObtainNewEquipNoequip(Item(5));
    Equips::ObtainNewEquipNoequip(Item(9));
    // Bows 5, 6 and 9 now stand among the owned ones, which moves 9 ahead of 8, still unowned.
    EXPECT_THAT(Equips::GetEquipGrpShow(bow), ElementsAre(7, 1, 5, 6, 9, 8));

    test::LoadGame();
    EXPECT_THAT(Equips::GetEquipGrpShow(bow), ElementsAre(7, 1, 5, 6, 9, 8));
    EXPECT_EQ(Equips::GetCurEquipId(bow), 6);
    EXPECT_EQ(Equips::GetBestOwnedEquip(bow).id, 6) << "a special item is never the best";
    EXPECT_TRUE(Equips::IsTypeInNewEquip(bow));
    EXPECT_FALSE(Equips::IsTypeInNewEquip(arrow));
}

TEST_F(EquipmentTest, BuyingTheRecommendationEndsIt) {
    Equips::ObtainNewEquip(Item(7));
    EXPECT_EQ(Equips::GetRecommendEquip(bow), nullptr);
    // Without a leader, bow 7 takes its place among the owned items, right after bow 1.
    EXPECT_THAT(Equips::GetEquipGrpShow(bow), ElementsAre(1, 7, 5, 6, 8, 9));

    StartAt("2026-03-11 00:00:01");
    EXPECT_EQ(Equips::GetRecommendEquip(bow), nullptr) << "nothing better is left to draw";
}

TEST_F(EquipmentTest, AnItemThatOutranksTheRecommendationLeadsUntilTheNextStart) {
    Equips::ObtainNewEquip(Item(8));
    // Bow 8 takes the lead, and 7 falls back to its place among the unowned. The lead is not
    // saved, so after loading 8 simply follows 1.
    EXPECT_THAT(Equips::GetEquipGrpShow(bow), ElementsAre(8, 1, 5, 6, 7, 9));
    test::LoadGame();
    EXPECT_THAT(Equips::GetEquipGrpShow(bow), ElementsAre(1, 8, 5, 6, 7, 9));
}

// The trial starts at 12:00:00. One second before six minutes have passed it still runs, and one
// second after them it is over and the owned bow is back.
TEST_F(EquipmentTest, ATimedTrialRunsOnWhileTheGameIsClosed) {
    BeginBowTrial();
    StartAt("2026-03-10 12:05:59");
    EXPECT_EQ(Equips::GetRecommandStatus(bow), EquipRecomStatus::inUse);
    EXPECT_EQ(Equips::GetCurEquipId(bow), 7);

    StartAt("2026-03-10 12:06:01");
    EXPECT_EQ(Equips::GetRecommandStatus(bow), EquipRecomStatus::expired);
    EXPECT_EQ(Settings::GetString("PlayerEquipIds1"), "1|2|3|4");
}

// The new day's draw resets the status, so nothing shows any more that a trial was running. The
// slot must still fall back to bow 5, the best one owned.
TEST_F(EquipmentTest, ATrialForgottenByANewDaysDrawIsStillTakenBack) {
    Equips::ObtainNewEquip(Item(5));
    BeginBowTrial();
    StartAt("2026-03-11 09:00:00");
    EXPECT_EQ(Equips::GetRecommandStatus(bow), EquipRecomStatus::noUse);
    EXPECT_EQ(Settings::GetString("PlayerEquipIds1"), "5|2|3|4");
}

// Receiving bow 8 this way does not put it on. It ends up worn because ending the trial picks the
// best owned bow.
TEST_F(EquipmentTest, ATrialOutrankedByAPrizeIsTakenBack) {
    BeginBowTrial();
    Equips::ObtainNewEquipNoequip(Item(8));
    EXPECT_EQ(Settings::GetString("PlayerEquipIds1"), "8|2|3|4");
}

TEST_F(EquipmentTest, AOneGameLoanEndsOnTheBestOwnedItem) {
    Equips::ObtainNewEquipNoequip(Item(6));
    Equips::SetCurEquipId(bow, 8, false);
    Equips::TryOnce(8);
    Equips::CheckIsTryOnce();
    // The loan ends on bow 6, not on bow 1, which was worn before it.
    EXPECT_EQ(Settings::GetString("PlayerEquipIds1"), "6|2|3|4");

    // With no loan left to end, a second check must respect the player's own choice, even of a
    // weaker bow.
    Equips::SetCurEquipId(bow, 1, true);
    Equips::CheckIsTryOnce();
    EXPECT_EQ(Equips::GetCurEquipId(bow), 1);
}

// The loan itself is not saved, but all four slots share one string, so saving the new arrow
// writes bow 8 as well. Loading finds that it is not owned and puts bow 1 back.
TEST_F(EquipmentTest, ALoanSavedAlongWithAnotherSlotIsTakenBack) {
    Equips::SetCurEquipId(bow, 8, false);
    Equips::ObtainNewEquip(Item(11));
    test::LoadGame();
    EXPECT_EQ(Settings::GetString("PlayerEquipIds1"), "1|11|3|4");
}

TEST_F(EquipmentTest, RubbishInTheSaveIsRepaired) {
    // Only 5, 1 and 11 are usable here: the rest are repeats, out of range or not numbers.
    Settings::SetString("OwnedEquipIds", "99|5|0|-4|5|x|1|11");
    // An arrow in the bow slot, an id past the table and a negative id each give way to the
    // starter, while arrow 11 is kept. Entries after the fourth are ignored.
    Settings::SetString("PlayerEquipIds1", "11|11|500|-1|5|5");
    Settings::SetString("recommendedEquips", "2|77|3|4|7");
    Settings::SetString("recommendedStatus", "9|0");
    // Levels are clamped to the range of the property: 40 becomes 3, the top level, and -3 becomes
    // 1.
    Settings::SetString("localEquipProp1", "40|7");
    Settings::SetString("localEquipProp2", "-3");
    // The repeat and the unknown id 12 are dropped, which leaves one new item.
    Settings::SetString("newEquips", "5|12|5");
    Settings::SetString("newUnlockEquips", "0|1000");
    test::LoadGame();

    std::vector<int> worn;
    for (const EquipType type : kEquipTypes) {
        worn.push_back(Equips::GetCurEquipId(type));
        EXPECT_EQ(Equips::GetRecommendEquip(type), nullptr);
        EXPECT_EQ(Equips::GetRecommandStatus(type), EquipRecomStatus::invalid);
    }
    EXPECT_THAT(worn, ElementsAre(1, 11, 3, 4));
    EXPECT_EQ(Equips::GetBestOwnedEquip(bow).id, 5);
    EXPECT_EQ(Equips::GetEquipPropData(Item(9), PropType::strength), 3);
    EXPECT_EQ(Equips::GetEquipPropData(Item(9), PropType::stability), 1);
    EXPECT_EQ(Equips::GetNewEquipCount(), 1);
    EXPECT_EQ(Equips::GetNewUnlockEquipsCount(), 0);

    // A date that cannot be read counts as a new day, so the draw is made again and finds bow 7.
    Settings::SetString("recommendedDate", "soon");
    test::LoadGame();
    EXPECT_TRUE(Equips::IsRecommendedEquip(bow, 7));
}

// The top of a band belongs to it: bow 1 is enough at 20 but not at 20.01, bow 5 at 25 but not at
// 25.01. Bow 8 has no strength property, yet it is enough at 55.
TEST_F(EquipmentTest, PowerIsEnoughUpToTheTopOfItsBand) {
    EXPECT_TRUE(Equips::IsPowerEnough(20));
    EXPECT_FALSE(Equips::IsPowerEnough(20.01f));
    Equips::SetCurEquipId(bow, 5, false);
    EXPECT_TRUE(Equips::IsPowerEnough(25));
    EXPECT_FALSE(Equips::IsPowerEnough(25.01f));
    Equips::SetCurEquipId(bow, 8, false);
    EXPECT_TRUE(Equips::IsPowerEnough(55));

    EXPECT_FLOAT_EQ(Equips::GetPowerLimit(40), 3.2f);
    EXPECT_EQ(Equips::GetEquipPowerLimit(40), 21);
    // Just past 40 the next band begins, and with it the required bow goes from 21 to 26.
    EXPECT_EQ(Equips::GetEquipPowerLimit(40.5f), 26);
}

// The result is a factor to multiply by, so having no bonus gives 1. Arrow 11 adds 0.25 and makes
// it 1.25.
TEST_F(EquipmentTest, RewardMultipliersIncludeTheOne) {
    EXPECT_EQ(Equips::GetPropAdd(PropType::bounds), 1);
    Equips::SetCurEquipId(arrow, 11, false);
    Equips::SetCurEquipId(bow, 5, false);
    EXPECT_EQ(Equips::GetPropAdd(PropType::bounds), 1.25f);
    // Bow 5 does have a strength of 0.75, but strength is not counted as a reward.
    EXPECT_EQ(Equips::GetPropAdd(PropType::strength), 1);
}

TEST_F(EquipmentTest, SpecialItemsStartAtLevelOneAndStopAtTheTop) {
    // The table gives this property level 3, but a special item starts at level 1, worth 0.75.
    EXPECT_EQ(Equips::GetEquipPropData(Item(9), PropType::strength), 0.75f);
    // The arguments are the item, the index of the property and the levels to add. The first goes
    // from 1 to 2; the second would reach 4 but stops at 2, its top.
    Equips::AddSpecEquipProp(9, 0, 1);
    Equips::AddSpecEquipProp(9, 1, 3);
    EXPECT_EQ(Settings::GetString("localEquipProp2"), "2");

    test::LoadGame();
    EXPECT_EQ(Equips::GetEquipPropData(Item(9), PropType::strength), 1.25f);
    EXPECT_FALSE(Equips::IsSpecLevupMax(9, 0));
    EXPECT_TRUE(Equips::IsSpecLevupMax(9, 1));
}

TEST_F(EquipmentTest, LookupsOutOfRangeFallBack) {
    // Group 1 holds bows 6 and 7. Index 1 is bow 7, and index 2 is past the end, so it falls back
    // to the first.
    EXPECT_EQ(Equips::GetPrizeEquip(1, 1), 7);
    EXPECT_EQ(Equips::GetPrizeEquip(1, 2), 6);
    // Both arguments are out of range, so the first item of the first group is returned.
    EXPECT_EQ(Equips::GetPrizeEquip(7, 3), 5);
    EXPECT_EQ(Equips::GetPrizeStarEquipCount(-1), 1);
    // There is one special item, at index 0. Past it the answer is 0, which is no item's id.
    EXPECT_EQ(Equips::GetSpecEquip(1), 0);
    EXPECT_EQ(Equips::GetEquipLevPushData(4)->equipId, 8);
    EXPECT_EQ(Equips::GetEquipLevPushData(5), nullptr);

    test::LogCapture log;
    EXPECT_EQ(Equips::GetRecommandStatus(EquipType{5}), EquipRecomStatus::invalid);
    EXPECT_THAT(log.errors, ElementsAre("GetRecommandStatus failed, type=5"));
}

// Bow 5 asks for two classic wins and gear 10 for level 3. One win is not enough, and no item
// depends on the mini game.
TEST_F(EquipmentTest, WinsHandAnItemOverButLevelsOnlyMarkIt) {
    GameDataManager::classicWinCount = 1;
    Equips::CheckHasUnlockedEquip(EquipUnlockCond::winClassic);
    Equips::CheckHasUnlockedEquip(EquipUnlockCond::miniGame);
    EXPECT_EQ(Equips::GetNewUnlockEquipsCount(), 0);

    GameDataManager::classicWinCount = 2;
    Equips::CheckHasUnlockedEquip(EquipUnlockCond::winClassic);
    GameDataManager::ChangeExp(800);  // level 3
    Equips::CheckHasUnlockedEquip(EquipUnlockCond::levup);
    test::LoadGame();
    // The bow is owned and put on at once, while the gear only becomes free to take. Both are
    // announced, and both survive a restart.
    EXPECT_EQ(Equips::GetCurEquipId(bow), 5);
    EXPECT_TRUE(Equips::IsEquipFree(10));
    EXPECT_EQ(Settings::GetString("newUnlockEquips"), "5|10");

    Equips::RemoveNewUnlockEquips(5);
    Equips::CheckHasUnlockedEquip(EquipUnlockCond::winClassic);
    EXPECT_EQ(Settings::GetString("newUnlockEquips"), "10") << "an owned item is not announced again";
}

// Bow 5 joins the owned items, but the better bow 6 stays on.
TEST_F(EquipmentTest, AnEarnedItemDoesNotReplaceABetterOne) {
    Equips::ObtainNewEquip(Item(6));
    Equips::ReceiveNewEquip(5);
    EXPECT_TRUE(Equips::IsOwnedEquip(5));
    EXPECT_EQ(Equips::GetCurEquipId(bow), 6);
}

// Bow 8 is due at level 4, which is still ahead at the start. Once it is owned and the level is
// past it, the pick falls to gear, and when that is owned too the result is null, which callers
// must expect.
TEST_F(EquipmentTest, TheOfferAfterDefeatsIsTheNextMilestone) {
    EXPECT_EQ(Equips::GeneralPushEquip()->id, 8);
    Equips::ObtainEquip(8);
    GameDataManager::lev = 10;
    EXPECT_EQ(Equips::GeneralPushEquip()->id, 10) << "gear is the fallback of the random pick";
    Equips::ObtainEquip(10);
    EXPECT_EQ(Equips::GeneralPushEquip(), nullptr);
}

// These texts depend only on the values passed in, so no tables are written and no game is loaded.
TEST(EquipmentTexts, DescribeValuesCharacteristicsAndConditions) {
    EXPECT_EQ(Equips::GetPropDataDesc(PropType::zoomin, 1.2f), "+71m");
    EXPECT_EQ(Equips::GetPropDataDesc(PropType::windResistance, 0.75f), "-25%");
    // The level is cut to a whole number, not rounded, so 3.9 is still level 3.
    EXPECT_EQ(Equips::GetPropDataDesc(PropType::stability, 3.9f), "lev.3");
    EXPECT_EQ(Equips::GetPropDataDesc(PropType::strength, 0.75f), "+75%");

    // A condition of 11 is worded as the bull's eye, while a ring such as 9 is printed as a
    // number.
    EXPECT_EQ(
        Equips::GetChrctDesc({.chrct = EquipCharacteristic::addPoint, .chrctCond = 11, .chrctEffect = 2}),
        "Add 2 points when hit bull's eye in training.");
    EXPECT_EQ(Equips::GetChrctDesc({.chrct = EquipCharacteristic::stopTarget, .chrctCond = 9}),
              "Stop the target movement when hit 9 or above in single game.");

    using enum EquipUnlockCond;
    // A count of 1 takes the singular. Passing true adds "completed" to the text for wins, but not
    // to the one for signing in.
    EXPECT_EQ(Equips::GetDescForUnlock({.unlockCond = winClassic, .requied = 1}, false),
              "Won classic 1 time.");
    EXPECT_EQ(Equips::GetDescForUnlock({.unlockCond = winTime, .requied = 2}, true),
              "Won time mode 2 times completed.");
    EXPECT_EQ(Equips::GetDescForUnlock({.unlockCond = sign, .requied = 3}, true), "Sign 3 days.");
}

}  // namespace
}  // namespace game
