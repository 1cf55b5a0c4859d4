/*
 * Tests the prize draw in two ways: its rules, by calling GameDrawPrize directly on loaded data,
 * and the whole game, by touch through the driver. Both use the same bookkeeping: Holdings is
 * taken before the draws, and WithWinnings works out from the number of draws and the static list
 * of this game's prizes what the player must hold afterwards. The touch tests start at the main
 * menu with its guide hidden, and they fail if the driver has collected an error.
 */
#include <gmock/gmock.h>

#include "driver/Bot.h"
#include "driver/Screen.h"
#include "economy/equipment/EquipDataManager.h"
#include "foundation/CDManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "hud/GameUiBaseManager.h"
#include "modes/prize/GameDrawPrize.h"
#include "modes/prize/PrizeDataManager.h"
#include "screens/UiHelpers.h"
#include "shooting/GameControl.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

using test::IsOnScreen;
using test::TextOf;
using testing::IsEmpty;
using Data = PrizeDataManager;

/// All that the player has of each small prize.
std::map<AwardType, int> Holdings() {
    // The three prop counts are added up, so the comparison holds whichever of them a prop prize
    // went to.
    const std::vector<int>& props = GameDataManager::propCounts;
    return {{AwardType::gold, GameDataManager::gold},
            {AwardType::diamond, GameDataManager::diamond},
            {AwardType::strength, GameDataManager::strenth},
            {AwardType::prop, props[0] + props[1] + props[2]}};
}

/// What `before` must have become after that many draws and this game's prizes.
std::map<AwardType, int> WithWinnings(std::map<AwardType, int> before, int draws) {
    // A draw without a prize pays 500 gold instead: 9 draws with 3 prizes add 3000, and gold
    // prizes come on top of that.
    before[AwardType::gold] += 500 * (draws - Data::GetPrizeCount());
    for (const PrizeInfo& prize : Data::prizesThisGame) {
        // Equipment has no entry in Holdings. Adding it here would create a new key, and the two
        // maps could then not be equal.
        if (prize.awardType != AwardType::equip) before[prize.awardType] += prize.count;
    }
    return before;
}

// The sum of an item's first two property levels, so a rise in either one shows. An item with
// fewer than two makes at() throw.
int LevelsOf(int id) {
    const std::vector<EquipsPropLevData>& levels = EquipDataManager::GetEquipData(id).levelDataList;
    return levels.at(0).level + levels.at(1).level;
}

// ---- The rules

TEST(PrizeRules, TheFirstDrawEverWinsASpecialItemAndRaisesIt) {
    test::LoadGame();
    // Filled before the draw, because the draw raises the levels in place. Its keys also tell
    // which ids are special items.
    std::map<int, int> before;
    for (int i = 0; i < EquipDataManager::GetSpecEquipCount(); ++i) {
        before[EquipDataManager::GetSpecEquip(i)] = LevelsOf(EquipDataManager::GetSpecEquip(i));
    }
    GameDrawPrize draw;
    draw.Init(9, {});
    const PrizeInfo* prize = draw.DrawAndPay();

    ASSERT_TRUE(prize && prize->awardType == AwardType::equip && before.contains(prize->id));
    EXPECT_TRUE(prize->isNew && EquipDataManager::IsOwnedEquip(prize->id));
    // Winning an item does not put it on: another one of its type is still worn.
    EXPECT_NE(EquipDataManager::GetCurEquipId(EquipDataManager::GetEquipData(prize->id).type), prize->id);
    EXPECT_THAT(LevelsOf(prize->id) - before[prize->id], testing::AnyOf(1, 2, 3));
}

TEST(PrizeRules, AClearedTableWinsTwoToFivePrizesWithEquipmentAmongThem) {
    test::LoadGame();
    std::set<AwardType> kinds;
    GameDrawPrize draw;
    for (int round = 0; round < 300; ++round) {
        // Runs through 3 to 9 gifts. The player's belongings carry over between rounds, so later
        // rounds draw for someone who already owns much of the equipment.
        const int gifts = 3 + round % 7;
        const auto before = Holdings();
        // WithWinnings reads this list, so prizes left from the round before would be counted a
        // second time.
        Data::prizesThisGame.clear();
        draw.Init(gifts, {});
        for (int i = 0; i < gifts; ++i) draw.DrawAndPay();

        ASSERT_THAT(Data::GetPrizeCount(), testing::AnyOf(2, 3, 4, 5));
        ASSERT_TRUE(Data::GetEquipPrize());
        ASSERT_EQ(Holdings(), WithWinnings(before, gifts));
        for (const PrizeInfo& prize : Data::prizesThisGame) {
            kinds.insert(prize.awardType);
            if (prize.awardType != AwardType::equip) continue;
            // A special item may come again, since its levels can still rise. An ordinary one must
            // be new whenever it is won.
            ASSERT_TRUE(prize.isNew || EquipDataManager::GetEquipData(prize.id).isSpec)
                << "an ordinary item, twice";
        }
    }
    // Gold, diamonds, strength, props and equipment must all have turned up somewhere in the 300
    // rounds.
    EXPECT_EQ(kinds.size(), 5u);
}

// ---- By touch

class PrizeDraw : public testing::Test {
protected:
    explicit PrizeDraw(test::DriverOptions options = {}) : game(std::move(options)) {}

    void SetUp() override {
        game.Run("set isPassCourse 1");
        ReachMenu();
    }
    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    // The guide comes up with the menu and has to be hidden before the buttons are used, so this
    // is called again after a return from a game.
    void ReachMenu() {
        game.Run("until btmTrainingGuid; wait 0.6");
        test::Find("btmTrainingGuid")->Hide();
    }
    // Repeats the same shot until Shoot gives false, then waits for the button that declines more
    // arrows. The offer is left open for the caller to answer.
    void MissUntilOffer() {
        while (test::Bot(game).Shoot({0, 3})) {
        }
        game.Until("btnNotPay");
    }
    // Passes on the difference: with 15 held and 20 wanted it adds 5, and with too many held it
    // takes the surplus away.
    static void SetDiamonds(int count) { GameDataManager::ChangeDiamond(count - GameDataManager::diamond); }

    /// Plays the game that is loading to its finish panel, which must show just what was paid.
    void PlayAndCheckWinnings() {
        game.Until("btmPrize");
        // Taken once the table is up, when any price for the game is already paid, so that the
        // later comparison sees winnings alone.
        const auto before = Holdings();
        const Ref<GameDrawPrize> draw = test::CurrentGame()->gameDrawPrize;
        const int gifts = draw->lefGiftCount;
        while (!test::CurrentGame()->HasEnded()) {
            // A refused shot in a game that is still going means that the arrows are gone, and a
            // video brings more. The end is checked again because it may have come since the
            // loop's own check.
            if (!test::Bot(game).Shoot() && !test::CurrentGame()->HasEnded())
                game.Run("until btnAdv; tap btnAdv");
        }
        game.Run("until btnRestart; wait 2");
        EXPECT_EQ(draw->lefGiftCount, 0);
        EXPECT_EQ(test::CurrentGame()->getShootStatus(), ShootStatus::Sucess);
        EXPECT_EQ(Holdings(), WithWinnings(before, gifts));

        const PrizeInfo* equip = Data::GetEquipPrize();
        ASSERT_TRUE(equip && EquipDataManager::IsOwnedEquip(equip->id));
        EXPECT_EQ(test::Find("equipShow/prizeShow/imgEquip")->Get<Image>()->ShownSprite(),
                  UiSprite("EquipShop/" + EquipDataManager::GetEquipData(equip->id).itemPath));
        std::vector<std::string> expected, shown;
        for (int slot = 0; const PrizeInfo& prize : Data::prizesThisGame) {
            EXPECT_TRUE(IsOnScreen(fmt::format("offset{}/prizeShow", ++slot)));
            // The equipment prize has a panel of its own and no count. Both id and kind are
            // compared, as a small prize may carry the same id number.
            if (prize.id != equip->id || prize.awardType != AwardType::equip)
                expected.push_back(fmt::format("X{}", prize.count));
        }
        for (const Ref<Text>& count : test::Find("palSmallPrize")->GetAll<Text>())
            shown.push_back(count->text);
        // Comparing the lists checks the order too: the counts must stand in the order in which
        // the prizes were won.
        EXPECT_EQ(shown, expected);
    }

    test::Driver game;
};

class PrizeDrawOnAndroid : public PrizeDraw {
protected:
    PrizeDrawOnAndroid() : PrizeDraw({.android = true}) {}
};

TEST_F(PrizeDraw, IsPlayedFreeThenPaidAndPaysWhatItShows) {
    SetDiamonds(20);
    game.Tap("btnPrize");
    // The first game is free, so the 20 diamonds are untouched.
    EXPECT_EQ(GameDataManager::diamond, 20);
    PlayAndCheckWinnings();

    SetDiamonds(20);
    EXPECT_EQ(TextOf("btnRestart/price/txtPrice"), ToText(GameConfig::payForGiftGameOnce));
    // Restarting charges the 5 diamonds straight away, while the same paid game started from the
    // menu asks for confirmation first.
    game.Run("tap btnRestart; wait 1");
    EXPECT_EQ(GameDataManager::diamond, 15);
    PlayAndCheckWinnings();

    SetDiamonds(20);
    game.Tap("palFinishBorder/btnGotoLogo");
    ReachMenu();
    game.Run("tap btnPrize; until btnSure; tap btnSure");
    EXPECT_EQ(GameDataManager::diamond, 15);
    PlayAndCheckWinnings();
    EXPECT_EQ(Data::drawPrizeCount, 3);
}

TEST_F(PrizeDraw, SellsArrowsAgainAndAgainButOnlyOnceForEachOffer) {
    SetDiamonds(14);
    game.Run("tap btnPrize; until btmPrize");
    // An offer costs 5 diamonds, so 14 become 9 and then 4. The second tap on the purchase and the
    // tap to decline come after the sale and must do nothing; a double sale would leave 4 in the
    // first round.
    for (const int left : {9, 4}) {
        MissUntilOffer();
        game.Run("tap btnDiamond; tap btnDiamond; tap btnNotPay; wait 2; expect txtArrowCount 3/6");
        EXPECT_EQ(GameDataManager::diamond, left);
    }
    MissUntilOffer();
    // With 4 diamonds the purchase opens the diamond shop instead. Closing it leads back to the
    // offer, where declining twice must count as one failure.
    game.Run("tap btnDiamond; until palDiamond; tap palDiamond/btnClose; wait 0.6");
    game.Run("tap btnNotPay; tap btnNotPay; until btnRestart");
    EXPECT_EQ(GameDataManager::gameFailedTime, 1);
    EXPECT_EQ(TextOf("palFinishBorder/txtDesc"), "The prize hasn't been opened yet.");
    EXPECT_FALSE(IsOnScreen("equipShow"));
    // With no small prize the hint stands midway between the words above and the buttons below.
    EXPECT_FALSE(IsOnScreen("palSmallPrize"));
    const Rect hint = test::Find("palEquipPrize/txtProm")->ScreenRect();
    // Screen y grows upwards, so the gap above runs from the hint's top edge to the lower edge of
    // the words.
    const float above = test::Find("palFinishBorder/txtDesc")->ScreenRect().min.y - hint.max.y;
    const float below = hint.min.y - test::Find("palFinishBorder/btnRestart")->ScreenRect().max.y;
    EXPECT_NEAR(above, below, 2);

    // The 4 diamonds left do not pay for another game either: the shop opens, nothing is charged
    // and the count of draws stays at 1.
    game.Run("tap btnRestart; until palDiamond");
    EXPECT_EQ(GameDataManager::diamond, 4);
    EXPECT_EQ(Data::drawPrizeCount, 1);
}

TEST_F(PrizeDraw, NamesTheItemWonAndShowsEachPropertyBeforeAndAfterItsPrize) {
    game.Run("tap btnPrize; until btmPrize");
    const int id = EquipDataManager::GetSpecEquip(0);
    const EquipData& equip = EquipDataManager::GetEquipData(id);
    ASSERT_EQ(equip.levelDataList.size(), 2u);
    const auto valueOf = [&](size_t i) {
        return EquipDataManager::GetEquipPropData(equip, equip.levelDataList[i].propType);
    };
    const auto textOf = [&](size_t i, float value) {
        return EquipDataManager::GetPropDataDesc(equip.levelDataList[i].propType, value);
    };
    // The first property grew by this prize from its bottom level; the second kept its value.
    const float bottom =
        EquipDataManager::GetPropTypeData(equip.levelDataList[0].propType).levelDataList[0].effectData;
    EquipDataManager::AddSpecEquipProp(id, 0, 2);
    // If both values read alike as text, the row checks below could not tell the old value from
    // the new one.
    ASSERT_NE(textOf(0, bottom), textOf(0, valueOf(0)));
    // The panel is shown directly, without a draw. The prize carries the old values, while the new
    // ones are expected from the item as it stands after the raise above.
    test::CurrentGame()->GetGameUi()->ShowPrize({AwardType::equip, id, 1, bottom, valueOf(1), true});
    game.Run("wait 1");

    EXPECT_EQ(TextOf("palEquipPrize(Clone)/txtTitle"), "NEW EQUIPMENT!");
    EXPECT_EQ(TextOf("palEquipPrize(Clone)/palProp/txtName"), equip.name);
    // The one that the prize left as it was reads from its value to the same value.
    const std::array<std::pair<std::string, std::string>, 2> rows{
        {{textOf(0, bottom), textOf(0, valueOf(0))}, {textOf(1, valueOf(1)), textOf(1, valueOf(1))}}};
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string row = fmt::format("palEquipPrize(Clone)/palProp/prop{}/", i + 1);
        EXPECT_EQ(TextOf(row + "orcData"), rows[i].first) << row;
        EXPECT_EQ(TextOf(row + "newData"), rows[i].second) << row;
        for (const char* part : {"orcData", "imgNext", "newData"})
            EXPECT_TRUE(IsOnScreen(row + part)) << row << part;
    }
}

TEST_F(PrizeDrawOnAndroid, AVideoBringsArrowsUnlessItsAnswerComesAfterTheEnd) {
    game.Run("tap btnPrize; until btmPrize");
    MissUntilOffer();
    game.Run("tap btnAdv; reply OnMessageVideoReward 1; wait 2; expect txtArrowCount 3/6");

    MissUntilOffer();
    // Here the offer is declined while the video is pending, so its reward arrives too late and
    // the arrows must stay at 0.
    game.Run("tap btnAdv; tap btnNotPay; wait 0.5; reply OnMessageVideoReward 1; until btnRestart");
    game.Run("expect txtArrowCount 0/6");
}

// Each time the arrows run out the offer is made anew: an answer for the last one brings nothing to this one,
// which may ask for a video of its own.
TEST_F(PrizeDrawOnAndroid, AVideoForAnEarlierOfferOfArrowsLeavesTheNextToItsOwn) {
    SetDiamonds(20);
    game.Run("tap btnPrize; until btmPrize");
    MissUntilOffer();
    // The video is asked for but the arrows are bought with diamonds, which leaves the video's
    // answer outstanding when the next offer comes.
    game.Run("tap btnAdv; tap btnDiamond; wait 2; expect txtArrowCount 3/6");
    MissUntilOffer();
    // Clears the recorded calls, so that the check further down can be met only by a video
    // requested for the new offer.
    game.Android()->TakeCalls();
    game.Run("reply OnMessageVideoReward 1; wait 2; expect txtArrowCount 0/6");
    EXPECT_TRUE(IsOnScreen("btnNotPay"));
    game.Run("tap btnAdv");
    EXPECT_THAT(game.Android()->TakeCalls(), testing::Contains(testing::StartsWith("onVideoAdsEvent")));
    game.Run("reply OnMessageVideoReward 1; wait 2; expect txtArrowCount 3/6");
    EXPECT_EQ(GameDataManager::diamond, 15);
}

}  // namespace
}  // namespace game
