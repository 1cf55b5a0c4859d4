/*
 * Brings about defeats, wins and ended trials, and checks which equipment offer pops up and where
 * its buttons and the back key lead. The fixtures write the game's static state directly, such as
 * the failure count, the bow's trial status or a mode's result, and then the game's own screens
 * react to it. That state has to be set before the screen that reads it opens.
 */
#include "economy/equipment/EquipDataManager.h"
#include "foundation/CDManager.h"
#include "foundation/GameEventManager.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/rush/RushDataManager.h"
#include "screens/ArenaFixture.h"
#include "screens/UIBaseManager.h"
#include "support/Popups.h"

// Each equipment offer, on the screens that are meant to make it.
namespace game {
namespace {

using enum EquipType;
using test::Popups;
using test::TextOf;
using testing::ElementsAre;
using testing::IsEmpty;

class Offers : public ArenaFixture {
protected:
    static void EndTrial() { EquipDataManager::ChangeRecommandStatus(bow, EquipRecomStatus::expired); }

    // Starts the count at 2, so that the one defeat played here makes it 3. The bot repeats the
    // same shot until Shoot returns false.
    void LoseForTheThirdTime() {
        GameDataManager::gameFailedTime = 2;
        CDManager::RefreshPushEquipType();  // A timed trial was offered just now.
        test::Bot bot(game);
        while (bot.Shoot({0, 3})) continue;
    }
};

TEST_F(Offers, EverySelectionScreenOffersTheBowOnceItsTrialIsOver) {
    for (const char* mode : {"btnTrain", "btnMissions", "btnClassic", "btnOlympics"}) {
        SCOPED_TRACE(mode);
        // Set anew for each mode, so that no screen depends on what the one before did to the
        // trial.
        EndTrial();
        game.Run(fmt::format("wait 1; tap {}; wait 1.5", mode));
        EXPECT_THAT(Popups(), ElementsAre("palPushBuyEquip"));
        // Buying leads to the diamond pop-up here; with that closed, the offer beneath still has
        // to be closed before going back.
        game.Run("tap palPushBuyEquip/btnBuy; until palDiamond; tap palDiamond/btnClose; wait 0.6");
        game.Run("tap palPushBuyEquip/btnClose; wait 0.5; back");
        EXPECT_EQ(ShownCanvas(), "cvsMainMenu");
    }
}

TEST_F(Offers, AThirdDefeatInAMissionLeadsToTheShop) {
    game.Run("wait 1; tap btnMissions; until btnStart; tap btnStart; until btnHelp");
    LoseForTheThirdTime();
    game.Run("until 'palFailedPusEquip(Clone)'");
    // Read before the tap, while the offer is still showing, to compare with the item that the
    // shop opens on.
    const std::string offered = TextOf("stage/txtName");
    game.Tap(*ChildOf(test::Find("palFailedPusEquip(Clone)"), "btnGoShop"));
    game.Run("until btnBow; wait 0.5");
    EXPECT_EQ(TextOf("stage/txtName"), offered);
    game.Run("back");
    EXPECT_EQ(ShownCanvas(), "cvsMissionSelect");
}

TEST_F(Offers, ABowBorrowedAfterTrainingIsPaidForAndLastsOneGame) {
    GameDataManager::ChangeDiamond(4);
    game.Run("videos off; play train 1");
    LoseForTheThirdTime();
    game.Run("until btnNotPay; tap btnNotPay; until btnTryWithDimond");
    game.Run("tap btnTryWithDimond; expect txtDiamond 1");
    game.Run("until btnConfirm; tap btnConfirm; play train 1");
    // During the game the current bow is the borrowed one, which is not owned; once it finishes,
    // the current bow is an owned one again.
    EXPECT_FALSE(EquipDataManager::IsOwnedEquip(EquipDataManager::GetCurEquipId(bow)));
    game.Run("finish; until TRFNUiManager");
    EXPECT_TRUE(EquipDataManager::IsOwnedEquip(EquipDataManager::GetCurEquipId(bow)));
}

/// The parameter names the mode as its canvases do.
class DuelOffers : public Offers, public testing::WithParamInterface<std::string> {
protected:
    static std::string Canvas(std::string_view kind) { return fmt::format("cvs{}{}", GetParam(), kind); }

    // Sets the result of both modes, so that one helper serves either parameter. The selection
    // screen's name is pushed first, so that going back from the result lands there.
    void ShowResult(GameResult result) {
        ClassicDataManager::gameResult = RushDataManager::gameResult = result;
        Replace(Canvas("Finish"), "menus/" + Canvas("Finish"));
        UIBaseManager::PushUiName(Canvas("Select"));
        UIBaseManager::PushAndGotoCvs(Canvas("Finish"));
        game.Wait(4);
    }
};

TEST_P(DuelOffers, TheFirstWinAnnouncesABow) {
    const bool isRush = GetParam() == "Rush";
    game.Run(isRush ? "play rush 1; finish" : "play classicsolo 1; finish");
    game.Run("until finish/btnShop 60; tap finish/btnShop");
    EXPECT_EQ(TextOf("stage/txtName"), isRush ? "Club Recurve" : "Oak Ranger");
    EXPECT_EQ(TextOf("btnBuyLarget"), "EQUIPPED");

    // Taken while the shop is open, so that gold paid a second time on returning to the result
    // would show.
    const int gold = GameDataManager::gold;
    game.Run("back; wait 4");
    EXPECT_EQ(ShownCanvas(), Canvas("Finish"));
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(GameDataManager::gold, gold);
    game.Tap("btnBack");
}

TEST_P(DuelOffers, ADefeatBringsOneOfferAtATime) {
    GameDataManager::gameFailedTime = 3;
    // The level-up and the failure count are both in place before the first result, yet each
    // result may show one offer only: the giveaway, then the trial, then the failure offer, and on
    // the fourth none.
    GameEventManager::NoticeTriggerEvent(GameEventType::levup, 5);
    ShowResult(GameResult::fail);
    EXPECT_THAT(Popups(), ElementsAre("btmGiveAway(Clone)"));
    game.Run("tap btnShop; expect stage/txtName Scout; back");
    EXPECT_EQ(ShownCanvas(), Canvas("Select"));

    for (const char* offer : {"palPushTryEquip", "palFailedPusEquip(Clone)"}) {
        ShowResult(GameResult::fail);
        EXPECT_THAT(Popups(), ElementsAre(offer));
        game.Run("back; wait 0.5; tap btnBack");
    }
    ShowResult(GameResult::fail);
    EXPECT_THAT(Popups(), IsEmpty());
}

// The value is also part of the canvas names: "Rush" gives cvsRushFinish and cvsRushSelect.
INSTANTIATE_TEST_SUITE_P(, DuelOffers, testing::Values("Classic", "Rush"),
                         [](const auto& kind) { return kind.param; });

}  // namespace
}  // namespace game
