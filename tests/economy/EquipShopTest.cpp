/*
 * Plays through the equipment shop as a user would: browsing tabs, buying, trying an item for a
 * video and earning one by videos. The helpers choose an item and end its video, and the tests
 * then compare the purse, the stored and worn items, the labels and the open pop-ups. Much of it
 * concerns timing, since lists load over several frames, while trials, videos and pop-ups may end
 * when another tab, item or shop is in front.
 */
#include "ShopFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "foundation/GameEventManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

using enum EquipType;
using Equips = EquipDataManager;
using test::Find;
using test::IsOnScreen;
using test::Popups;
using test::TextOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kWillowWand = 2;
constexpr int kBumblebee = 13;  // For five videos.
constexpr int kClubGlove = 50;  // For twelve.

class EquipShop : public test::ShopFixture {
protected:
    // Choose comes first because the button acts on the item on show. Callers switch to the item's
    // tab beforehand when it isn't a bow.
    void StartTrial(int id) {
        Choose(id);
        game.Tap("btnAdvForTry");
        EndVideo(true);
    }
    // The free button only opens a pop-up, and the video starts from there, hence the wait for
    // btnPlayGame1. Whether the item is lent or given for good depends on the videos counted so
    // far.
    void WatchFor(int id) {
        Choose(id);
        game.Run("tap btnFree; until btnPlayGame1; tap btnPlayGame1");
        EndVideo(true);
    }
};

TEST_F(EquipShop, BuysOnceAndChangesBetweenOwnedItems) {
    OpenShop();
    EXPECT_EQ(TextOf("btnBuyLarget"), "EQUIPPED");
    Choose(kWillowWand);
    EXPECT_TRUE(test::WhyNotTappable(*Find("btnBuySmall"))) << "1000 gold is too little";

    // 1000 + 2500 = 3500 gold, and 2000 remain after the purchase, so the bow costs 1500.
    GameDataManager::ChangeGold(2500);
    game.Run(
        "tap btnNext; expect imgLevLock/price/txtLev LV.2; tap btnPrev; tap btnBuySmall; until btnConfirm");
    EXPECT_EQ(TextOf("txtGold"), "2000");
    EXPECT_EQ(Stored(bow), kWillowWand);
    game.Run("tap btnConfirm; wait 0.5");
    EXPECT_FALSE(Equips::IsInNewEquip(kWillowWand)) << "its cell is the selected one";

    Choose(kFirstBow);
    game.Run("expect btnBuyLarget EQUIP; tap btnBuyLarget; expect btnBuyLarget EQUIPPED");
    EXPECT_EQ(Stored(bow), kFirstBow);
    // Going back to an owned bow is free, so the gold is the same as after the purchase.
    EXPECT_EQ(GameDataManager::gold, 2000);
}

TEST_F(EquipShop, TodaysItemIgnoresItsLevelAndCostsThreeFifths) {
    // 270 is three fifths of 450, so the purchase must take the balance to exactly 0. A charge at
    // the full price would be refused.
    GameDataManager::ChangeDiamond(270);
    OpenShop();
    Choose(kDailyBow);
    game.Run("expect btnBuyLarget/price/txtPrice 270; expect btnBuyLarget/txtOriPrice 450; events");
    game.Run("tap btnBuyLarget; wait 0.5");
    EXPECT_EQ(GameDataManager::diamond, 0);
    EXPECT_EQ(Stored(bow), kDailyBow);
    // One of the calls to Android still carries the full price of 450, although 270 was paid.
    EXPECT_THAT(game.Android()->TakeCalls(), Contains(HasSubstr("450")));
    EXPECT_FALSE(test::TryFind("recommendFlag"));
    EXPECT_FALSE(test::TryFind("btnAdvForTry"));
}

TEST_F(EquipShop, TheBuyButtonFollowsThePurse) {
    // One diamond short of 270. The missing one arrives while the diamond shop covers this one, so
    // the button has to be refreshed when that pop-up closes. Buying strength then spends from the
    // same purse and blocks it again.
    GameDataManager::ChangeDiamond(269);
    OpenShop();
    Choose(kDailyBow);
    EXPECT_TRUE(test::WhyNotTappable(*Find("btnBuyLarget")));
    game.Run("tap btndiam; until palDiamond");
    GameDataManager::ChangeDiamond(1);
    game.Run("back; wait 0.6");
    EXPECT_FALSE(test::WhyNotTappable(*Find("btnBuyLarget")));

    game.Run("tap btnStrength; until palStrength; tap StrengthItem(Clone)/btnBuy; back; wait 0.6");
    EXPECT_TRUE(test::WhyNotTappable(*Find("btnBuyLarget")));
}

TEST_F(EquipShop, CanBeBrowsedWhileItsListIsStillLoading) {
    OpenShop();
    // No waits between the taps: the tab changes while the gear list is loading, and the selection
    // moves back past the front of the arrows before their last cell exists.
    game.Run("tap btnGear; tap btnArrow; tap btnPrev; tap btnPrev");
    EXPECT_LT(Find("equipContent")->ChildCount(), 25);
    game.Wait(0.3f);
    EXPECT_EQ(Find("equipContent")->ChildCount(), 25);
    EXPECT_EQ(TextOf("stage/txtName"), "Starfall");
    EXPECT_EQ(Find("imgSelect")->Parent()->SiblingIndex(), 24);
    EXPECT_TRUE(IsOnScreen("imgSelect"));
    // "#1" is the second match, so this proves that a single cell carries the selection mark.
    EXPECT_FALSE(test::TryFind("imgSelect#1"));
}

TEST_F(EquipShop, ShowsEveryItem) {
    OpenShop();
    // Bows come last because the check after the loop counts the models under ErulerBow, where one
    // must remain after all the changes.
    for (const auto& [tab, type] :
         {std::pair{"btnArrow", arrow}, {"btnGear", gear}, {"btnSight", sight}, {"btnBow", bow}}) {
        game.Tap(tab);
        std::set<std::string> names;
        for (size_t i = 0; i < Equips::GetEquipGrpShow(type).size(); ++i) {
            game.Tap("btnNext");
            names.insert(TextOf("stage/txtName"));
        }
        // The set drops repeated names, so its size equals the number of items only if the taps
        // have shown each of them.
        EXPECT_EQ(names.size(), Equips::GetEquipsByGrpType(type).size());
    }
    game.Frame();
    EXPECT_EQ(Find("ErulerBow")->ChildCount(), 1);
}

TEST_F(EquipShop, TheShowcaseFliesAnArrowInAndTurnsABowHalfRound) {
    OpenShop();
    const Ref<Camera> camera = Find("ErulerBow")->Parent()->Get<Camera>();
    game.Run("tap btnArrow; wait 0.4");
    EXPECT_NEAR(Find("ErulerArrow")->Child(0)->LocalPosition().z, 0, 0.01f);
    game.Wait(1);
    EXPECT_NEAR(camera->fov, 25, 0.6f);

    game.Run("tap btnBow; wait 3");
    EXPECT_NEAR(camera->fov, 25, 0.6f);
    game.Wait(2.45f);
    EXPECT_NEAR(Find("ErulerBow")->Child(0)->LocalEuler().y, 180, 15);
    EXPECT_FALSE(test::TryFind("ErulerArrow"));
}

TEST_F(EquipShop, TheShowcaseHoldsASightsCloseUpWhereItsZoomEnded) {
    OpenShop();
    game.Tap("btnSight");
    const Ref<Camera> camera = Find("ErulerSight")->Parent()->Get<Camera>();
    // Frames that step over the end of the zoom, 1.5 s into the turn, which follows 0.8 s of entrance.
    game.frameTime = 0.07f;
    // The zoom ends 0.8 + 1.5 = 2.3 s after the entrance begins. Steps of 0.07 s miss that moment,
    // since 32 make 2.24 s and 33 make 2.31 s, and the view must still stop at 20.5 without
    // overshooting.
    game.Wait(2.4f);
    const float held = camera->fov;
    EXPECT_NEAR(held, 20.5f, 0.01f);
    game.Wait(1.4f);
    // Compared exactly, not nearly: once the zoom is over, no later frame may move the camera's
    // angle.
    EXPECT_EQ(camera->fov, held);
    EXPECT_GT(Find("ErulerSight/TransformObj")->LocalPosition().x, 0.03f) << "the sight drifts meanwhile";
}

TEST_F(EquipShop, ATrialEndsInADiscountedOffer) {
    OpenShop();
    StartTrial(kDailyBow);
    EXPECT_EQ(Stored(bow), kDailyBow);
    // One minute has passed and about five are left, so a trial lasts six. Either reading is
    // accepted because the last second may be shown or just gone.
    game.Wait(60);
    EXPECT_THAT(TextOf("txtCutdown"), testing::AnyOf("04:59", "05:00"));

    GameDataManager::ChangeDiamond(600);
    OutlastTrial();
    EXPECT_EQ(Stored(bow), kFirstBow);
    game.Run(
        "expect txOritPrice 450; tap palPushBuyEquip/btnBuy; until btnConfirm; tap btnConfirm; wait 0.5");
    // The offer charges the reduced price: 600 - 270 = 330, with 450 shown as the original.
    EXPECT_EQ(TextOf("txtDiamond"), "330");
    EXPECT_EQ(Stored(bow), kDailyBow);
    EXPECT_EQ(TextOf("btnBuyLarget"), "EQUIPPED");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(EquipShop, TheOfferWaitsForTheDiamondShopToClose) {
    OpenShop();
    StartTrial(kDailyBow);
    game.Run("tap btndiam; until palDiamond");
    OutlastTrial();
    // The trial's end takes the bow back at once, even under the diamond shop. Only the pop-up
    // with the offer is held until that shop closes.
    EXPECT_EQ(Stored(bow), kFirstBow);
    game.Run("tap palDiamond/btnClose; wait 1");
    EXPECT_THAT(Popups(), ElementsAre("palPushBuyEquip"));
    EXPECT_EQ(Equips::GetRecommandStatus(bow), EquipRecomStatus::invalid);
}

TEST_F(EquipShop, ATrialBeginsAndEndsWhicheverTabIsShown) {
    OpenShop();
    game.Run("tap btnArrow; wait 0.3");
    Choose(kDailyArrow);
    // The gear tab is opened before the video ends, so the arrow must be put on while its own list
    // is hidden.
    game.Run("tap btnAdvForTry; tap btnGear");
    EndVideo(true);
    EXPECT_EQ(Stored(arrow), kDailyArrow);

    game.Run("back; wait 1");
    while (UIBaseManager::GetBorderCount() > 0) UIBaseManager::PopBorder();
    game.Wait(0.6f);
    // The reopened shop shows bows, so this time the arrow's trial ends under another tab.
    OpenShop();
    OutlastTrial();
    EXPECT_EQ(Stored(arrow), kFirstArrow);
    EXPECT_THAT(Popups(), IsEmpty()) << "only bows are offered";
}

TEST_F(EquipShop, AnUnfinishedVideoGivesNothing) {
    OpenShop();
    Choose(kDailyBow);
    game.Tap("btnAdvForTry");
    EndVideo(false);
    EXPECT_EQ(Worn(bow), kFirstBow);
    EXPECT_FALSE(test::TryFind("btnAdvForTry"));
    // The button stays hidden after a broken-off video until the item is shown afresh. Stepping
    // away and back does that, and the last tap needs the button to be there.
    game.Run("tap btnNext; tap btnPrev; tap btnAdvForTry");
}

TEST_F(EquipShop, VideosLendAnItemUntilItsOwnCountIsReached) {
    // The glove's video is the fifth, short of its twelve, so the glove is only worn and not
    // stored. Five is Bumblebee's count, so its own video, the sixth, makes it owned.
    GameDataManager::videoCount = 4;
    OpenShop();
    game.Run("tap btnGear; wait 0.3");
    WatchFor(kClubGlove);
    EXPECT_EQ(Worn(gear), kClubGlove);
    EXPECT_NE(Stored(gear), kClubGlove);
    EXPECT_FALSE(Equips::IsOwnedEquip(kClubGlove)) << "the fifth video earns another item";
    game.Run("wait 2; back; wait 1.1; tap btnArrow; wait 0.3");

    WatchFor(kBumblebee);
    EXPECT_TRUE(Equips::IsOwnedEquip(kBumblebee));
    EXPECT_EQ(Stored(arrow), kBumblebee);
    // Bumblebee was taken in the shop, so it must not also wait as a newly unlocked item to be
    // handed out.
    EXPECT_EQ(Equips::GetNewUnlockEquipsCount(), 0);
    EXPECT_TRUE(IsOnScreen("finish"));

    // This shows the shop anew, while the pop-up that asked for the video is still open underneath.
    game.Run("tap btnShop; wait 1.1; tap btnNext");
    EXPECT_FALSE(test::TryFind("btnPlayGame1"));
}

// The list may be browsed while the video plays: it lends or gives the item that it was asked for.
TEST_F(EquipShop, AVideoGoesToItsOwnItemWhateverIsShownByItsEnd) {
    constexpr int kSuedeGrip = 49;
    GameDataManager::videoCount = 4;
    OpenShop();
    game.Run("tap btnGear; wait 0.3");
    Choose(kClubGlove);
    game.Run("tap btnFree; until btnPlayGame1; tap btnPlayGame1; wait 2.5");
    // Another glove is on show when the video ends, yet the loan must go to the one whose button
    // was tapped.
    Choose(kSuedeGrip);
    EndVideo(true);
    EXPECT_EQ(Worn(gear), kClubGlove);
    game.Run("wait 2; back; wait 1.1; tap btnArrow; wait 0.3");

    Choose(kBumblebee);
    game.Run("tap btnFree; until btnPlayGame1; tap btnPlayGame1; wait 2.5");
    // An owned arrow is selected meanwhile. If the reward followed the selection, the first arrow
    // would stay stored and Bumblebee would be left among the waiting unlocks.
    Choose(kFirstArrow);
    EndVideo(true);
    EXPECT_TRUE(Equips::IsOwnedEquip(kBumblebee));
    EXPECT_EQ(Stored(arrow), kBumblebee);
    EXPECT_EQ(Equips::GetNewUnlockEquipsCount(), 0);
}

TEST_F(EquipShop, TheVideoPopupsTimerSparesTheDiamondShop) {
    OpenShop();
    game.Run("tap btnGear; wait 0.3");
    Choose(kClubGlove);
    game.Run("tap btnFree; until btnPlayGame1; tap btnPlayGame1; wait 1.2");
    // The video's pop-up is closed 1.2 s after its start button was tapped. The rest of its time
    // runs out with the diamond shop in front, which must stay open.
    game.Run("tap 'palEquipFreeForVedio(Clone)/btnClose'; wait 0.4; tap btndiam; wait 2");
    EXPECT_THAT(Popups(), ElementsAre("palDiamond"));
}

TEST_F(EquipShop, EachFreeWayTellsItsGoal) {
    const std::tuple<int, const char*, const char*> ways[] = {
        {6, "Pass training stage 16.", " / 16"},
        {14, "15", " / 15"},
        {41, "Won gold 200000 in multigame.", " / 200k"},
        {61, "Upgrade your level to 5.", " / 5"},
    };
    for (const auto& [id, goal, target] : ways) {
        // The notice names the item, and the shop opened next selects it, whichever tab it belongs
        // to.
        GameEventManager::NoticeTriggerEvent(GameEventType::ShopGuid, id);
        game.Run("canvas cvsEquipShop; tap btnFree; wait 0.4");
        EXPECT_EQ(TextOf("goal/txtDesc"), goal);
        EXPECT_EQ(TextOf("btmTarget/txtTarget"), target);
        game.Run("back; wait 0.5");
    }
    EXPECT_EQ(Canvas(), "cvsEquipShop");
}

TEST_F(EquipShop, TheListStopsWhereARowBeginsWhereverTheSelectionGoes) {
    OpenShop();
    const engine::Object& list = *Find("list");
    const engine::Object& cells = *Find("equipContent");
    for (const char* tab : {"btnBow", "btnSight"}) {
        game.Run(fmt::format("tap {}; wait 1", tab));
        // Cells that are switched off count as children too, so there are at least as many steps
        // as items on show.
        for (int step = 0; step < cells.ChildCount(); ++step) {
            game.Tap("btnNext");
            const engine::Rect view = list.ScreenRect();
            for (const auto& cell : cells.ChildList()) {
                if (!cell->IsActiveSelf()) continue;
                const engine::Rect rect = cell->ScreenRect();
                if (cell->Find("imgSelect")->IsActiveSelf()) {
                    // The selected cell must lie wholly within the view, with one unit allowed for
                    // rounding.
                    EXPECT_TRUE(rect.min.y >= view.min.y - 1 && rect.max.y <= view.max.y + 1) << tab << step;
                }
                // At the end of the list its top edge may cut a row, for the selection to stay whole.
                if (list.Get<engine::ScrollView>()->Position() > 0) {
                    // A cell is cut when it begins below the view's top edge and ends above it:
                    // with the top at 500, a cell from 450 to 550 fails, while one from 500 to 600
                    // is simply out of sight.
                    EXPECT_FALSE(rect.min.y < view.max.y - 1 && rect.max.y > view.max.y + 1)
                        << tab << " step " << step << " leaves a sliver of cell " << cell->SiblingIndex();
                }
            }
        }
    }
}

TEST_F(EquipShop, TheBackKeyClosesTheHelpAndThenTheShop) {
    OpenShop();
    game.Run("tap btnAbout; until palAbout");
    EXPECT_THAT(Popups(), ElementsAre("palAbout"));
    // The first back closes only the help. Choosing another item in between adds nothing for the
    // key to undo, so the second back leaves the shop.
    game.Run("back; wait 0.6; tap btnNext; back");
    EXPECT_EQ(Canvas(), "cvsMainMenu");
}

}  // namespace
}  // namespace game
