/*
 * Drives the shops for gold, diamonds, strength and gift packs from the tap to the payment. A tap
 * sends a request to the store or the video service, the test posts the answer, and the wallet,
 * the recorded calls and the pop-ups show what came of it. The tests share one rule: a request is
 * paid once, after its answer, whether the answer is repeated, arrives late or finds its screen
 * gone. Price lists use the same queue of replies, so their order relative to payments and taps is
 * tested too.
 */
#include "RewardFixture.h"
#include "economy/equipment/EquipDataManager.h"
#include "economy/rewards/GiftDataManager.h"
#include "economy/store/RechargeDataManager.h"
#include "economy/store/RechargetGiftItem.h"
#include "engine/App.h"
#include "engine/host/Android.h"
#include "foundation/GameConfig.h"
#include "screens/TopUiManager.h"

namespace game {
namespace {

using namespace test;
using testing::AllOf, testing::Each, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Ne,
    testing::SizeIs;

class CurrencyShops : public RewardFixture {
protected:
    /// A product list that prices the first gold pack, padded to `bytes` with members that no shop reads.
    static std::string Priced(int price, size_t bytes = 0) {
        // The first text leaves the outer object open for the padding, and the return closes it. A
        // member takes 8 characters plus its digits, at most 18 for an int, so the result stays
        // below `bytes` even with the last brace. With `bytes` at 0 nothing is added, and price 5
        // gives {"gold_pack_1": {"price": "5 kr"}}.
        std::string list = fmt::format(R"({{"gold_pack_1": {{"price": "{} kr"}})", price);
        for (int member = 0; list.size() + 20 < bytes; ++member) list += fmt::format(R"(, "m{}": 0)", member);
        return list + "}";
    }
    // Only puts the list in the queue. It is read in a later frame, or earlier if a tap or a
    // suspension needs the queue emptied.
    static void PostProducts(const std::string& list) {
        Android::PostReply("GameStaticController", "OnMessageProducts", list);
    }
    // Reads the shop's data and not its label, so it works with any screen open and tells which
    // lists have been read so far.
    static std::string GoldPrice() { return game::RechargeDataManager::GetGoldData(0)->price; }
};

/// The most children that its object has had at the end of a frame's work, those about to go included.
struct MostChildren : engine::Component {
    int most = 0;
    void OnAfterFrame() override { most = std::max(most, object().ChildCount()); }
};

TEST_F(CurrencyShops, GoldIsChargedOnceAndPaidOnTheStoresWord) {
    OpenMenu();
    game.Run(
        "tap btnGold; until palCoins; expect CoinShopUiController/list/content/coinsItem(Clone)/btnBuy#1 "
        "'3 kr'");
    EXPECT_EQ(TextOf("txtAdd"), "+10%");
    // The second tap must not send a second request, and the other packs are blocked until the
    // store answers.
    DoubleTap("btnBuy#1");
    EXPECT_TRUE(WhyNotTappable(*Find("btnBuy#3")));
    EXPECT_THAT(Calls("onIAPEvent"), ElementsAre(HasSubstr(R"(["2","gold_pack_2","0"])")));
    // Asking pays nothing yet. The 33000 gold comes with the answer: 1000 + 33000 = 34000.
    EXPECT_EQ(Wallet(), std::pair(1000, 0));

    EndPurchase(true);
    EXPECT_EQ(Wallet(), std::pair(34000, 0));
    EXPECT_THAT(Calls("onUmengEvent"), ElementsAre(HasSubstr(R"(["9","1","gold_pack_2","33000","2.99",)")));
    EXPECT_GT(Find("coinRain")->ChildCount(), 0);
    game.Run("wait 2.5; expect txtGold 34000");
    // The coins of the animation are removed when it ends, so they don't pile up over several
    // purchases.
    EXPECT_EQ(Find("coinRain")->ChildCount(), 0);
}

TEST_F(CurrencyShops, ARefusedPurchaseGivesNothingAndTheShopSellsOn) {
    OpenMenu();
    game.Run("tap btndiam; until palDiamond; tap btnBuy");
    EndPurchase(false);
    EXPECT_TRUE(TryFind("txtBuyFail(Clone)"));
    EXPECT_EQ(Wallet(), std::pair(1000, 0));

    // A refusal must release the shop, or this second purchase could not start. Its diamonds
    // arrive and the failure notice has gone by then.
    game.Run("tap btnBuy#2; reply OnMessageDiamondBilling 1; wait 2.5; expect txtDiamond 600");
    EXPECT_FALSE(TryFind("txtBuyFail(Clone)"));
    EXPECT_EQ(Wallet(), std::pair(1000, 600));
    game.Run("tap palDiamond/btnClose; wait 0.6; tap btnGold");
    EXPECT_THAT(Popups(), ElementsAre("palCoins"));
}

TEST_F(CurrencyShops, TheRowsAreThereBeforeThePrices) {
    game.Run("set isPassCourse 1; set isGuidTraining 1; nooffers; until btnTrain; wait 1");
    // No product list is posted in this test, so the rows and their amounts must not depend on
    // one.
    game.Run("tap btndiam; until palDiamond; expect txtTicket 'X 100'");
}

// A price list pays nothing, so each one is shown: an empty one does not stop a later one.
TEST_F(CurrencyShops, EveryProductListFillsThePrices) {
    game.Run("set isPassCourse 1; set isGuidTraining 1; nooffers; until btnTrain");
    game.Run("reply OnMessageProducts '{}'; wait 1; tap btnGold; until palCoins");
    const char* row = "CoinShopUiController/list/content/coinsItem(Clone)/btnBuy#1";
    // The empty list leaves the label blank. The two lists after it must each replace what is
    // shown, so the second price overwrites the first.
    game.Run(fmt::format("expect {} ''", row));
    for (const char* price : {"3 kr", "4 kr"}) {
        game.Run(fmt::format(R"(reply OnMessageProducts '{{"gold_pack_2": {{"price": "{}"}}}}'; wait 0.1)",
                             price));
        game.Run(fmt::format("expect {} '{}'", row, price));
    }
}

// Each list costs what reading it costs: the shops are filled once a frame, however many lists come in it.
TEST_F(CurrencyShops, ListsThatComeTogetherAreEachReadInTurnAndFillTheShopsOnceAFrame) {
    OpenMenu();
    game.Run("tap btnGold; until palCoins");
    const Ref<Object> rows = Find("CoinShopUiController/list/content");
    const int count = rows->ChildCount();
    const Ref<MostChildren> most = rows->Add<MostChildren>();
    for (int list = 1; list <= 100; ++list) {
        // Each price is followed by an empty list and by one broken off after its first brace.
        // Neither may wipe the price or stop the lists behind it, so the last of the 300 replies
        // leaves 100 kr standing.
        for (const std::string& text : {Priced(list), std::string("{}"), std::string("{")})
            PostProducts(text);
    }
    game.Run("wait 0.2; expect CoinShopUiController/list/content/coinsItem(Clone)/btnBuy '100 kr'");
    EXPECT_GT(count, 1);
    // Rows that are replaced stay until the frame ends, so one refill shows at most the old and
    // the new set together. A refill for each list would pile up many sets within the same frame.
    EXPECT_LE(most->most, 2 * count) << "the rows that go at the end of a frame, and those that replace them";
}

TEST_F(CurrencyShops, APriceFarLongerThanItsButtonIsCutShortWhereItCanStillBeRead) {
    OpenMenu();
    game.Run("tap btnGold; until palCoins");
    const Ref<Text> price =
        Find("CoinShopUiController/list/content/coinsItem(Clone)/btnBuy/txtBuy")->Get<Text>();
    // Measured with an ordinary price, as the scale for the check at the end. The shop is then
    // closed and reopened, and the label looked up again for the long price.
    const float plain = price->ShownFontSize();
    game.Run("back; wait 1");
    PostProducts(fmt::format(R"({{"gold_pack_1": {{"price": "{}"}}}})", std::string(250'000, '9')));
    game.Run("wait 0.1; tap btnGold; until palCoins");
    const Ref<Text> longest =
        Find("CoinShopUiController/list/content/coinsItem(Clone)/btnBuy/txtBuy")->Get<Text>();
    // The text itself is kept whole, and only its display is cut.
    EXPECT_EQ(longest->text.size(), 250'000u);
    // plain / fontSize is the shown size of one unit, so ten units is the least allowed. With a
    // font size of 40 shown at 20, the limit would be 5.
    EXPECT_GE(longest->ShownFontSize(), 10 * plain / longest->fontSize - 0.01f) << "letters of 10 units";
}

// However long, replies that come together are read a frame full at a time, in their order; and whatever the
// player does comes after them.
TEST_F(CurrencyShops, LongRepliesThatComeTogetherAreReadInTurnAndNoneIsLostOrTakenForAnother) {
    OpenMenu();
    game.Run("tap btnGold; until palCoins; tap btnAdvForGold");
    // Close enough to the longest reply allowed that one list fills a frame's share of reading,
    // which makes the order visible frame by frame.
    constexpr size_t kNearlyLongest = Android::kMaxReplyBytes - 13 * 1024;
    for (int list = 1; list <= 40; ++list) PostProducts(Priced(list, kNearlyLongest));
    // The answer to the first video stands behind all 40 lists, so three frames later it has paid
    // nothing.
    Android::PostReply("GameStaticController", "OnMessageVideoReward", "1");
    for (const char* price : {"1 kr", "2 kr", "3 kr"}) {
        game.Frame();
        EXPECT_EQ(GoldPrice(), price) << "one list to a frame";
    }
    EXPECT_EQ(Wallet(), std::pair(1000, 0));
    // The player asks for another video before the answer to the first has been read.
    game.Tap("btnAdvForGold");
    // The tap has the rest of the queue read before it acts: the last list counts, and the first
    // video pays its 2 diamonds. Otherwise the old answer could be taken for the answer to the new
    // request.
    EXPECT_EQ(GoldPrice(), "40 kr");
    EXPECT_EQ(Wallet(), std::pair(1000, 2));
    EndVideo(true);
    EXPECT_EQ(Wallet(), std::pair(1000, 4));

    // The game goes into the background, where it may be ended, while a purchase's answer waits its turn.
    game.Run("tap btnBuy; wait 0.1");
    for (int list = 1; list <= 3; ++list) PostProducts(Priced(list, kNearlyLongest));
    // The purchase's answer waits behind three long lists, and the single frame below is too short
    // to reach it.
    Android::PostReply("GameStaticController", "OnMessageBilling", "1");
    game.Frame();
    App::Suspend();
    // Suspending must read what is left and save it, since the game may never come back: 1000 +
    // 10000 = 11000 gold is stored before the focus returns.
    EXPECT_EQ(game.Run("get GameGold")["value"].AsInt(), 11000);
    game.Run("focus on; wait 0.5");
    EXPECT_EQ(GoldPrice(), "3 kr");
}

TEST_F(CurrencyShops, TheMenuStaysCoveredUnderTheStrengthShop) {
    OpenMenu();
    // Without diamonds, buying strength leads to the diamond shop. Going back closes that one
    // alone, so the strength shop must still keep the menu's buttons out of reach.
    game.Run("tap btnStrength; until palStrength; tap btnBuy; until palDiamond; back; wait 0.6");
    EXPECT_THAT(Popups(), ElementsAre("palStrength"));
    EXPECT_TRUE(WhyNotTappable(*Find("btnPerson")));
}

TEST_F(CurrencyShops, TheGoldShopsVideoPaysDiamondsAndTheBarShowsThem) {
    OpenMenu();
    game.Run("tap btnGold; until palCoins");
    EXPECT_EQ(TextOf("btnAdvForGold/price/txtPrice"), fmt::format("+{}", GameConfig::goldPerAdv));
    game.Tap("btnAdvForGold");
    EndVideo(false);
    EXPECT_EQ(Wallet(), std::pair(1000, 0));
    // Two videos watched to the end pay 2 diamonds each, 4 in all, and the gold stays at 1000.
    for (int i = 0; i < 2; ++i) {
        game.Tap("btnAdvForGold");
        EndVideo(true);
    }
    EXPECT_EQ(Wallet(), std::pair(1000, 4));
    EXPECT_EQ(TextOf("txtDiamond"), "4");
}

TEST_F(CurrencyShops, TheEquipmentShopIsRememberedUntilTheAnswer) {
    OpenMenu();
    game.Run("tap btnRecharge; wait 1");
    const auto bar = Find("TopUi")->Get<TopUiManager>();
    // Opens the gold shop on behalf of a component of the equipment shop. The bar must remember
    // that component while the purchase is open and forget it once the answer has come.
    bar->ClickCoinShopFor(Find("EQSUiControl")->Components().front().get());
    game.Run("until palCoins; tap CoinShopUiController/list/content/coinsItem(Clone)/btnBuy");
    EXPECT_TRUE(bar->whoIsDoingIap);
    EndPurchase(true);
    EXPECT_FALSE(bar->whoIsDoingIap);
}

// Stores and advertisers repeat themselves, before and after the shop has closed.
TEST_F(CurrencyShops, EachPurchaseAndVideoPaysOnceHoweverOftenItIsAnswered) {
    OpenMenu();
    // The third case asks for diamonds and is answered through the other billing message: what was
    // asked decides the payment, not the name of the answer. An empty shop name means that the
    // button is on the menu itself.
    const struct {
        const char *shop, *ask, *answer;
        std::pair<int, int> paid;
    } cases[] = {
        {"palCoins", "btnBuy#1", "OnMessageBilling", {33000, 0}},
        {"palDiamond", "btnBuy#2", "OnMessageDiamondBilling", {0, 600}},
        {"palDiamond", "btnBuy#2", "OnMessageBilling", {0, 600}},
        {"palCoins", "btnAdvForGold", "OnMessageVideoReward", {0, 2}},
        {"palDiamond", "btnAdvForGold", "OnMessageVideoReward", {0, 2}},
        {"", "btnAdv", "OnMessageVideoReward", {0, 2}},
    };
    int videos = 0;
    for (const auto& [shop, ask, answer, paid] : cases) {
        const auto before = Wallet();
        if (*shop)
            game.Run(fmt::format("tap {}; until {}", shop == std::string("palCoins") ? "btnGold" : "btndiam",
                                 shop));
        // The answer comes twice with the shop open and a third time after it has closed. Only the
        // first may pay.
        game.Run(fmt::format("tap {}; reply {} 1; wait 0.1; reply {} 1; wait 0.1", ask, answer, answer));
        if (*shop) game.Run(fmt::format("tap {}/btnClose; wait 0.6", shop));
        game.Run(fmt::format("reply {} 1; wait 2.5", answer));
        EXPECT_EQ(Wallet(), std::pair(before.first + paid.first, before.second + paid.second))
            << ask << answer;
        // The comparison needs a std::string, since two char pointers would be compared by
        // address. Each video is counted once, however often it was answered.
        videos += answer == std::string("OnMessageVideoReward");
        EXPECT_EQ(game.Run("get videoCount")["value"].AsInt(), videos) << ask;
    }
}

TEST_F(CurrencyShops, NoPurchaseStartsWhileAnotherWaitsForTheStore) {
    OpenMenu();
    // The diamond shop is closed with its purchase unanswered, so the gold shop opens in a waiting
    // state although nothing was asked for there.
    game.Run("tap btndiam; until palDiamond; tap btnBuy#2; tap palDiamond/btnClose; wait 0.6");
    game.Run("tap btnGold; until palCoins; wait 1");
    EXPECT_TRUE(IsOnScreen("palCoins/palWaiting"));
    const Ref<Object> gold = Find("CoinShopUiController/list/content/coinsItem(Clone)/btnBuy#1");
    EXPECT_TRUE(WhyNotTappable(*gold));
    // A plain press at the button's place, to show that the blocked button really sends nothing:
    // the diamonds' request remains the only one recorded.
    game.Down(engine::Vec2(gold->Position()));
    game.Up();
    EXPECT_THAT(Calls("onIAPEvent"), ElementsAre(HasSubstr("diamond")));

    EndPurchase(true);  // The diamonds', which the answer does not name.
    EXPECT_EQ(Wallet(), std::pair(1000, 600));
    EXPECT_FALSE(IsOnScreen("palCoins/palWaiting"));
    game.Run("tap CoinShopUiController/list/content/coinsItem(Clone)/btnBuy#1");
    EndPurchase(true);
    EXPECT_EQ(Wallet(), std::pair(34000, 600));
}

// The diamonds of a video are the player's whatever he does meanwhile; the analytics hear of a video whose
// screen had gone, as they always have, and it is not counted.
TEST_F(CurrencyShops, AVideosDiamondsArriveAfterItsScreenHasGone) {
    OpenMenu();
    game.Run("tap btnAdv; play train 1; until btnPauseGame");
    // Drops the calls made so far, so that the events checked below come from the answer alone.
    game.Android()->TakeCalls();
    EndVideo(true);
    EXPECT_EQ(Wallet(), std::pair(1000, 2));
    EXPECT_EQ(game.Run("get videoCount")["value"].AsInt(), 0);
    EXPECT_THAT(Calls("onUmengEvent"), ElementsAre(HasSubstr(R"(["13","2","diamond","","2","1"])"),
                                                   HasSubstr(R"(["8","0","AddGold","error","0","0"])")));
    // A repeated answer finds no open request and adds nothing to the 2 diamonds.
    EndVideo(true);
    EXPECT_EQ(Wallet(), std::pair(1000, 2));
}

// Off Android the store and the videos answer at once, and the shop never waits.
TEST(OfflineShops, SellOneThingAfterAnother) {
    Driver game;
    game.Run("set isPassCourse 1; set isGuidTraining 1; nooffers; until btnTrain; wait 1");
    // Neither purchase is answered by the test, yet both tapped packs are paid by the end: 1000 +
    // 2 * 33000 = 67000. A shop that waited after the first would refuse the second.
    game.Run("tap btnGold; until palCoins; tap btnBuy#1; tap btnBuy#1; tap btnAdvForGold; wait 0.1");
    EXPECT_FALSE(IsOnScreen("palWaiting"));
    EXPECT_EQ(game::GameDataManager::gold, 1000 + 2 * 33000);
    EXPECT_EQ(game::GameDataManager::diamond, 2);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

class GiftPacks : public RewardFixture {
protected:
    /// `bought` has a bit for each pack. The store's prices come too late for the panel that opens by itself.
    void OpenMenuWithPacks(int bought, int level = 1) {
        // The bits are stored as a decimal number inside a JSON string: 0b0111 becomes "7", which
        // marks packs 0, 1 and 2 as bought.
        game.Run(fmt::format(
            R"(set isPassCourse 1; set isGuidTraining 1; nooffers; set RechargeBitmap '"{}"')", bought));
        game.Run(fmt::format("set GameLev {}; until btnTrain; wait 1", level));
    }

    // Reads the pack numbers from the cards of the open panel, in the order in which the panel
    // holds them. The panel must be open, because its cards are looked up below it.
    static std::vector<int> Cards() {
        std::vector<int> packs;
        for (const auto& card : Find("palRechargeGift")->GetAll<RechargetGiftItem>())
            packs.push_back(card->giftIndex);
        return packs;
    }
};

TEST_F(GiftPacks, ANewPlayerIsOfferedTheTwoCheapestAndTheButtonListsAll) {
    OpenMenuWithPacks(0b0000, 11);
    EXPECT_THAT(Popups(), ElementsAre("palRechargeGift"));
    EXPECT_THAT(Cards(), ElementsAre(0, 1));
    EXPECT_FALSE(TryFind("imgDown"));

    // The panel that opens by itself holds two cards. Opened by the button it holds all four, and
    // then the mark for more below appears.
    game.Run("tap palRechargeGift/btnClose; wait 0.6; tap btnRechargeGift; until palRechargeGift");
    EXPECT_THAT(Cards(), ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(IsOnScreen("imgDown"));
    game.Run("tap itemGiftNoProp(Clone)/btnHelp; wait 0.5");
    EXPECT_THAT(Popups(), ElementsAre("palRechargeGift", "palPushGiftEquip(Clone)"));
}

TEST_F(GiftPacks, TheMenuOffersOnlyWhatIsLeftEvenWithThePricesKnown) {
    // "4" is bit 2, so pack 2 is already bought and must be missing from the offer, whichever two
    // of the others are shown.
    OpenMenu(R"(nooffers; set RechargeBitmap '"4"')");
    game.Run("expect itemGiftWithProp(Clone)/btnBuy#1 '7 kr'; back; wait 0.6; tap btnGiftBox");
    game.Run("clock '2026-01-05 10:06:00'; back; wait 1");
    EXPECT_THAT(Cards(), AllOf(SizeIs(2), Each(Ne(2))));
}

TEST_F(GiftPacks, APackIsSoldOnce) {
    OpenMenuWithPacks(0b0000);
    game.Android()->TakeCalls();
    DoubleTap("itemGiftWithProp(Clone)/btnBuy");
    game.Wait(3);
    // While one pack waits for the store, the card of the other is blocked as well.
    EXPECT_TRUE(WhyNotTappable(*Find("itemGiftWithProp(Clone)/btnBuy#1")));
    EXPECT_THAT(Calls("onIAPEvent"), ElementsAre(HasSubstr("gift_starter")));

    EndPurchase(true);
    EndPurchase(true);  // The store repeats itself.
    // Calls the handler directly, past any block on the button, because the card of a sold pack
    // remains for a moment while it fades.
    Find("itemGiftWithProp(Clone)")->Get<RechargetGiftItem>()->ClickBtnBuy();
    EXPECT_THAT(Calls("onIAPEvent"), IsEmpty()) << "its card is still fading";
    // The pack pays 5000 gold and 60 diamonds once, despite the repeated answer: 1000 + 5000 =
    // 6000.
    EXPECT_EQ(Wallet(), std::pair(6000, 60));
    EXPECT_EQ(EquipDataManager::GetCurEquipId(EquipType::bow), 5);
    // Buying pack 0 sets bit 0, so the stored number is 1.
    EXPECT_EQ(game.Run("get RechargeBitmap")["value"].AsString(), "1");
    EXPECT_EQ(TextOf("palBuyGiftSuccess(Clone)/Text"),
              "You have got Red Fox  +  Kingfisher  +  Scout  +  60 cash  +  5000 coins, enjoy your game!");
    game.Run("wait 1; tap btnConfirm; expect txtGold 6000; expect txtDiamond 60");
    EXPECT_THAT(Cards(), ElementsAre(1));
}

TEST_F(GiftPacks, WaitForAShopsPurchaseAndAShopForTheirs) {
    OpenMenuWithPacks(0b0000);
    game.Run("tap itemGiftWithProp(Clone)/btnBuy; tap palRechargeGift/btnClose; wait 0.6");
    // Packs and currency share one wait for the store, so the diamond shop opens waiting for the
    // pack.
    game.Run("tap btndiam; until palDiamond; wait 0.5");
    EXPECT_TRUE(IsOnScreen("palDiamond/palWaiting"));
    EndPurchase(true);
    EXPECT_EQ(Wallet(), std::pair(6000, 60));

    game.Run(
        "wait 1; tap btnConfirm; wait 0.5; tap btnBuy#2; tap palDiamond/btnClose; wait 0.6; tap "
        "btnRechargeGift; until palRechargeGift");
    EXPECT_TRUE(IsOnScreen("palRechargeGift/palWaiting"));
    EXPECT_TRUE(WhyNotTappable(*Find("itemGiftNoProp(Clone)/btnBuy")));
    EndPurchase(true);
    // The answer belongs to the 600 diamonds asked for last, so 60 + 600 = 660, and pack 1, whose
    // button was blocked, must not be marked as bought.
    EXPECT_EQ(Wallet(), std::pair(6000, 660));
    EXPECT_FALSE(IsOnScreen("palRechargeGift/palWaiting"));
    EXPECT_FALSE(GiftDataManager::IsRechargeGiftBuy(1));
}

TEST_F(GiftPacks, APackPaidForAfterItsPanelHasGoneIsHandedOverAndSoldNoMore) {
    OpenMenuWithPacks(0b0000);
    // The panel disappears with the menu when training starts, so handing over the pack can't
    // depend on its card.
    game.Run("tap itemGiftWithProp(Clone)/btnBuy; play train 1; until btnPauseGame");
    game.Android()->TakeCalls();
    EndPurchase(true);
    EXPECT_EQ(Wallet(), std::pair(6000, 60));
    EXPECT_EQ(EquipDataManager::GetCurEquipId(EquipType::bow), 5);
    // The bit is set even without the panel, which keeps the pack from being offered again.
    EXPECT_EQ(game.Run("get RechargeBitmap")["value"].AsString(), "1");
    EXPECT_THAT(Calls("onUmengEvent"), ElementsAre(HasSubstr(R"(["9","1","gift_starter","60",)")));
}

TEST_F(GiftPacks, ARefusalGivesNothingAndTheLastPackClosesTheShop) {
    // Three bits are set, so pack 3 is the only one left.
    OpenMenuWithPacks(0b0111);
    EXPECT_THAT(Cards(), ElementsAre(3));
    game.Tap("itemGiftNoProp(Clone)/btnBuy");
    EndPurchase(false);
    game.Run("wait 2; expect palFailure/Text 'complete failed!'");
    EXPECT_FALSE(TryFind("palSuccess"));
    EXPECT_EQ(Wallet(), std::pair(1000, 0));
    EXPECT_FALSE(GiftDataManager::IsRechargeGiftBuy(3));

    game.Run("tap btnConfirm; wait 0.5; tap itemGiftNoProp(Clone)/btnBuy");
    EndPurchase(true);
    // With the last pack sold, the panel closes by itself and only the success message remains.
    // The menu's button goes too, as there is nothing left to list.
    EXPECT_THAT(Popups(), ElementsAre("palBuyGiftSuccess(Clone)"));
    EXPECT_FALSE(TryFind("btnRechargeGift"));
}

}  // namespace
}  // namespace game
