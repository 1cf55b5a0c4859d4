/*
 * Checks the places outside the equipment shop where items are lent, recommended, announced or
 * handed out. Each test provokes an offer from the main menu, through a manager or a component,
 * then plays the user's part with scripted taps and an ended video. Results are read back as the
 * stored item, the worn item and the open pop-ups. Stored and worn are compared separately because
 * a loan for one game changes what is worn and leaves what is stored.
 */
#include "ShopFixture.h"
#include "economy/equipment/EquipPush.h"
#include "economy/equipment/EquipSubscribers.h"
#include "economy/equipment/EquipUnlockEvent.h"
#include "economy/equipment/FreeEquipGuid.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

using enum EquipType;
using Equips = EquipDataManager;
using test::Find;
using test::Popups;
using test::TextOf;
using test::TryFind;
using testing::ElementsAre;
using testing::IsEmpty;

/// The main menu stands in for the screens that ask for offers.
class EquipOffer : public test::ShopFixture {
protected:
    static Ref<Object> Screen() { return Find("MenuUi"); }

    // Sets the defeat counter by hand instead of playing. The push puts the counter back to 0, so
    // each further offer needs another call. A failed ASSERT here leaves only this helper, and the
    // calling test goes on.
    void LoseThreeGames() {
        GameDataManager::gameFailedTime = 3;
        ASSERT_TRUE(UIBaseManager::CheckFailedPushEquip(Screen()));
        game.Wait(0.4f);
    }
    // Adds a subscriber on every call, so a refusal on the second call can't come from what the
    // first subscriber remembers.
    bool ShowLevelUp() {
        const Ref<LevelUpSubscriber> subscriber = Screen()->Add<LevelUpSubscriber>();
        subscriber->cvsParent = Screen()->Parent();
        const bool isShown = GameEventManager::CheckHasEvent(GameEventType::levup, subscriber);
        game.Wait(0.4f);
        return isShown;
    }
};

TEST_F(EquipOffer, TheTryOfferNeedsAVideoAndKeepsItsDistance) {
    const Ref<TryEquipPush> offer =
        Template("ui/equip/TryOffer").InstantiateAsAuthored(Screen()->Parent())->Get<TryEquipPush>();
    game.Run("videos off");
    EXPECT_FALSE(offer->CheckPush());
    game.Run("videos on");
    ASSERT_TRUE(offer->CheckPush());
    game.Run("wait 0.4; tap palPushTryEquip/btnClose; wait 0.4");
    EXPECT_FALSE(offer->CheckPush());

    // Nothing but the clock differs between the refusal above and the acceptance below, so the
    // distance between offers is measured on the clock.
    game.Run("clock '2026-01-05 10:06:00'");
    ASSERT_TRUE(offer->CheckPush());
    game.Run("wait 0.4; tap btnAdvForTry");
    EndVideo(true);
    EXPECT_EQ(Stored(bow), kDailyBow);
    EXPECT_THAT(Popups(), ElementsAre("palCompleteSuccess(Clone)"));
}

TEST_F(EquipOffer, AfterDefeatsAVideoLendsABowForOneGame) {
    LoseThreeGames();
    EXPECT_EQ(GameDataManager::gameFailedTime, 0);
    game.Tap("btnAdvForTry");
    // A video broken off must leave the first bow worn and close the offer as well.
    EndVideo(false);
    EXPECT_EQ(Worn(bow), kFirstBow);
    EXPECT_THAT(Popups(), IsEmpty());

    LoseThreeGames();
    game.Tap("btnAdvForTry");
    EndVideo(true);
    EXPECT_NE(Worn(bow), kFirstBow);
    EXPECT_EQ(Stored(bow), kFirstBow);
    // CheckIsTryOnce ends the loan: the worn bow falls back to the stored one, which never
    // changed.
    Equips::CheckIsTryOnce();
    EXPECT_EQ(Worn(bow), kFirstBow);
}

TEST_F(EquipOffer, WithoutVideosThatLoanCostsThreeDiamonds) {
    game.Run("videos off");
    GameDataManager::ChangeDiamond(2);
    LoseThreeGames();
    EXPECT_TRUE(test::WhyNotTappable(*Find("btnTryWithDimond")));
    game.Run("back; wait 0.5");

    // One more diamond makes 2 + 1 = 3, exactly the price, so the button works and the balance
    // ends at 0.
    GameDataManager::ChangeDiamond(1);
    LoseThreeGames();
    game.Tap("btnTryWithDimond");
    EXPECT_EQ(GameDataManager::diamond, 0);
    EXPECT_TRUE(Equips::isTryOnce);
}

TEST_F(EquipOffer, ShopButtonsOpenTheShopOnTheirItem) {
    LoseThreeGames();
    // The test doesn't fix which bow is offered, so its name is noted before the tap replaces the
    // pop-up with the shop.
    const std::string offered = TextOf("stage/txtName");
    game.Run("tap btnGoShop; wait 0.3");
    EXPECT_EQ(Canvas(), "cvsEquipShop");
    EXPECT_EQ(TextOf("stage/txtName"), offered);

    EXPECT_FALSE(UIBaseManager::CheckMeetEquipLimit(6, Find("EQSUiControl")->Get<Component>()));
    game.Run("wait 0.4; expect txtPlayerPower 110%; tap btnGoshop; expect stage/txtName Longshot");
    // Opened again without a request, the shop is back on Sapling: the item asked for counts for
    // one opening.
    game.Run("canvas cvsEquipShop; expect stage/txtName Sapling");
}

TEST_F(EquipOffer, ALevelUpRecommendsTheItemOfTheLevelThatWasNoticed) {
    // The event carries level 5, and the player is at 12 before anyone asks. Level 12 has no
    // recommendation, as the next assertion makes sure, so Scout can only come from the noticed
    // level.
    GameEventManager::NoticeTriggerEvent(GameEventType::levup, 5);
    GameDataManager::lev = 12;
    ASSERT_FALSE(Equips::GetEquipLevPushData(12));
    ASSERT_TRUE(ShowLevelUp());
    game.Run("expect txtEquipName 'Scout recommend'; tap btnTry");
    EndVideo(true);
    EXPECT_EQ(Worn(sight), 62);
    EXPECT_FALSE(Equips::IsOwnedEquip(62));
    EXPECT_THAT(Popups(), ElementsAre("btmGiveAway(Clone)", "palCompleteSuccess(Clone)"));
    EXPECT_FALSE(ShowLevelUp());
}

TEST_F(EquipOffer, AnEarnedItemIsAnnouncedOnce) {
    GameDataManager::classicWinCount = 1;
    Equips::CheckHasUnlockedEquip(EquipUnlockCond::winClassic);
    const Ref<EquipUnlockEvent> event = Screen()->Add<EquipUnlockEvent>();
    // Asking for another condition must not use up the waiting announcement. The matching question
    // gets it once, and the repeat finds nothing.
    EXPECT_FALSE(event->CheckNewEquipUnlock(EquipUnlockCond::winTime));
    EXPECT_TRUE(event->CheckNewEquipUnlock(EquipUnlockCond::winClassic));
    EXPECT_FALSE(event->CheckNewEquipUnlock(EquipUnlockCond::winClassic));
    game.Run(
        "wait 0.4; expect goal/txtDesc 'Won classic 1 time completed.'; tap btnShop; expect stage/txtName "
        "'Oak Ranger'");
}

TEST_F(EquipOffer, AGiftPacksItemsAreLeafedThrough) {
    // The preview starts at item 5, which has nothing before it. Two steps reach 62, the end, and
    // one step back shows 15.
    UIBaseManager::PushNewBorder("palPushGiftEquip", Screen()->Parent(), BorderShowMode::scaleUp)
        ->Get<GiftEquipPreview>()
        ->InitContent({5, 15, 62});
    game.Wait(0.4f);
    EXPECT_FALSE(TryFind("btnPrev"));
    game.Run("tap btnNext; tap btnNext; expect stage/txtName Scout");
    EXPECT_FALSE(TryFind("btnNext"));
    game.Run("tap btnPrev; expect stage/txtName Kingfisher; tap palPushGiftEquip(Clone)/btnClose");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(EquipOffer, TheGuideHandsOutOneWaitingItemAtATimeAndThenLeadsToPlay) {
    Equips::AddNewUnlockEquips(61);
    Equips::AddNewUnlockEquips(63);
    Find("btnEquipGuid")->Get<FreeEquipGuid>()->RefreshBtnEquipGuid();
    // The second tap comes while the first hand-out is still running and must not take item 63, so
    // the flag for a waiting item is still there afterwards.
    game.Run("expect txtStatus Finish; tap btnEquipGuid; tap btnEquipGuid; wait 2.1");
    EXPECT_EQ(Stored(sight), 61);
    EXPECT_TRUE(TryFind("flagNewEquip"));

    game.Run(
        "tap btnEquipGuid; wait 2.1; expect txtStatus 'In progress...'; expect txtMission 'Pass training'");
    game.Tap("btnEquipGuid");
    EXPECT_EQ(UIBaseManager::GetTopUiName(), "cvsTrainSelect");
}

TEST_F(EquipOffer, TheMenusPanelRunsATrialAndGoesWithIt) {
    game.Tap("btnViewAdvForEquip");
    EndVideo(false);
    EXPECT_EQ(Worn(bow), kFirstBow);
    game.Tap("btnViewAdvForEquip");
    EndVideo(true);
    EXPECT_EQ(Stored(bow), kDailyBow);

    // When the trial runs out, the panel goes, the first bow returns and the recommendation counts
    // as expired.
    OutlastTrial();
    EXPECT_FALSE(TryFind("palPushEquip"));
    EXPECT_EQ(Stored(bow), kFirstBow);
    EXPECT_EQ(Equips::GetRecommandStatus(bow), EquipRecomStatus::expired);
}

}  // namespace
}  // namespace game
