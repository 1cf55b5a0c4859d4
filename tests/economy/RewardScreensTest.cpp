/*
 * Plays the reward screens by script and checks the wallet, the open pop-ups and the calls made to
 * Android. In the tests built on RewardFixture, OpenMenu comes first and drops the calls recorded
 * so far, taps then collect rewards, and EndVideo supplies the answer to a video. Calls() empties
 * the record each time, so a later look sees what has happened since. Many receipts are double
 * taps, since a reward must be paid once however fast the touches come.
 */
#include "RewardFixture.h"
#include "economy/rewards/AchievementDataManager.h"
#include "economy/rewards/Awards.h"
#include "economy/rewards/DailyDataManager.h"
#include "economy/rewards/ViewAdvForDouble.h"
#include "engine/host/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

namespace game {
namespace {

using namespace test;
using testing::AllOf, testing::ElementsAre, testing::Gt, testing::HasSubstr, testing::IsEmpty, testing::Lt,
    testing::SizeIs;

// ---- Sign-in, and the video that doubles

class SignInPopup : public RewardFixture {};

TEST_F(SignInPopup, PaysOnceADayAndAgainForAVideo) {
    OpenMenu(R"(set RechargeBitmap '"15"')");
    game.Run("back; wait 0.6");
    EXPECT_THAT(Popups(), ElementsAre("palSignin"));
    EXPECT_TRUE(WhyNotTappable(*Find("btnPerson"))) << "the back key must not uncover the menu";

    DoubleTap("palSignin/btnReceive");
    EXPECT_EQ(Wallet(), std::pair(1500, 0));
    EXPECT_THAT(Calls("onUmengEvent"), ElementsAre(HasSubstr(R"(["10","1","","","500","0"])"),
                                                   HasSubstr(R"(["14","0","1","","0","0"])")));
    // By now the calendar has flown out and the offer is left alone; for a while before that both
    // are open.
    game.Wait(2);
    EXPECT_THAT(Popups(), ElementsAre("palAdvForDouble"));
    DoubleTap("btnViewAdv");
    EXPECT_THAT(Calls("onVideoAdsEvent"), SizeIs(1));
    EndVideo(true);
    EXPECT_EQ(Wallet(), std::pair(2000, 0));

    game.Run("wait 1.5; expect txtGold 2000; tap btnGiftBox; back; wait 1");
    EXPECT_THAT(Popups(), IsEmpty());
    // The date changes while the gift box is open, so the calendar comes back on its own once the
    // box is closed, with the second day to receive.
    game.Run("tap btnGiftBox; clock '2026-01-06 10:00:00'; back; until palSignin");
    EXPECT_TRUE(TryFind("day1/imgReceived"));
    EXPECT_TRUE(TryFind("day2/imgCanReceive"));
    const int strength = GameDataManager::strenth;
    // With videos off no double offer follows, so the calendar's closing leaves the menu bare.
    game.Run("videos off; tap palSignin/btnReceive; wait 2.1");
    EXPECT_EQ(GameDataManager::strenth, strength + 3);
    EXPECT_THAT(Popups(), IsEmpty());
    game.Tap("btnPerson");
}

TEST_F(SignInPopup, StaysAsItIsUnderTheDoubleOfferAndFliesOutAfterItsReceipt) {
    OpenMenu(R"(set RechargeBitmap '"15"')");
    game.Run("back; wait 0.6");
    const Ref<Object> calendar = Find("palSignin");
    DoubleTap("palSignin/btnReceive");
    game.Wait(1.1f);
    ASSERT_THAT(Popups(), ElementsAre("palSignin", "palAdvForDouble"));
    EXPECT_FLOAT_EQ(calendar->LocalPosition().y, 0);
    EXPECT_NEAR(calendar->WorldScale().x / Canvas::Scale(), 1, 0.001f);
    game.Wait(0.3f);  // 1.4 s after the receipt
    EXPECT_FLOAT_EQ(calendar->LocalPosition().y, 0);
    // 1.85 s after the receipt, the calendar no longer counts as a pop-up but can still be seen
    // moving up.
    game.Wait(0.45f);
    EXPECT_THAT(Popups(), ElementsAre("palAdvForDouble"));
    EXPECT_GT(calendar->LocalPosition().y, 0) << "on its way out";
    EXPECT_TRUE(IsOnScreen(*calendar));
    game.Wait(0.4f);
    EXPECT_FALSE(IsOnScreen(*calendar));
}

// The amount that a watched video pays again rises over the calendar, which has not yet flown out, and over
// the offer on its way out.
TEST_F(SignInPopup, TheAwardOfTheDoubleRisesOverThePopUps) {
    OpenMenu(R"(set RechargeBitmap '"15"')");
    game.Run("back; wait 0.6");
    DoubleTap("palSignin/btnReceive");
    // 1.1 s is early enough for the calendar to be still in place, so the new award has two
    // pop-ups to rise over.
    game.Run("wait 1.1; tap btnViewAdv");
    EndVideo(true);
    ASSERT_THAT(Popups(), ElementsAre("palSignin"));
    const Ref<Object> popups[] = {Find("palSignin"), Find("palAdvForDouble")};
    // Early in its rise, and near its top.
    for (const float wait : {0.1f, 0.6f}) {
        game.Wait(wait);
        // The calendar's own, for the day received, rises within it.
        Ref<Object> prompt;
        // Several awards can be on screen under the same name. The search goes on until it finds
        // one outside the calendar, which is the one that the video paid.
        for (int match = 0; !prompt || prompt->IsWithin(*popups[0]); ++match)
            prompt = Find(fmt::format("btmAward(Clone)#{}", match));
        EXPECT_EQ(prompt->Find<Text>("txtAward")->text, "+ 500");
        // The list is in drawing order, so whatever follows the award in it is drawn on top.
        const std::vector<Ref<Object>> widgets = ShownWidgets();
        const auto drawn = std::ranges::find(widgets, prompt);
        ASSERT_NE(drawn, widgets.end());
        for (auto later = std::next(drawn); later != widgets.end(); ++later) {
            const bool isOfAPopup = std::ranges::any_of(
                popups, [&](const Ref<Object>& popup) { return (*later)->IsWithin(*popup); });
            const Rect overlap = (*later)->ScreenRect().Intersection(prompt->ScreenRect());
            EXPECT_TRUE(!isOfAPopup || overlap.IsEmpty()) << (*later)->Path() << " is drawn over it";
        }
    }
}

class DoubleOffer : public RewardFixture {
protected:
    void SetUp() override { OpenMenu(); }

    // Opens the offer directly on its component, with no receipt before it. The two lists run in
    // parallel, so amounts[i] belongs to types[i].
    void Offer(std::vector<AwardType> types, std::vector<int> amounts,
               SDKEventType kind = SDKEventType::viewAdvForDoubleChest) {
        ASSERT_TRUE(Find("palAdvForDouble")->Get<ViewAdvForDouble>()->CheckHasAdv(types, amounts, kind));
        game.Until("btnViewAdv");
    }
};

TEST_F(DoubleOffer, PaysTwoAwardsAtMostAndCopesWithOneThatHasNoCounter) {
    // The prop changes no counter, the 2 diamonds are paid, and the gold is third and dropped, so
    // the wallet goes from (1000, 0) to (1000, 2).
    Offer({AwardType::prop, AwardType::diamond, AwardType::gold}, {1, 2, 100});
    game.Tap("btnViewAdv");
    EndVideo(true);
    EXPECT_EQ(Wallet(), std::pair(1000, 2));
    EXPECT_THAT(Calls("onUmengEvent"), testing::Contains(HasSubstr(R"(["13","2","diamond","","2","1"])")));
    EXPECT_THAT(Popups(), IsEmpty());
}

// A video that no screen is left to hear of is paid, but not counted.
TEST_F(DoubleOffer, PaysTheSameAfterItsScreenHasGone) {
    Offer({AwardType::prop, AwardType::diamond, AwardType::gold}, {1, 2, 100});
    // The level takes the menu's place while the video is still unanswered, so the payment has to
    // work without the pop-up.
    game.Run("tap btnViewAdv; play train 1; until btnPauseGame");
    EndVideo(true);
    EXPECT_EQ(Wallet(), std::pair(1000, 2));
    EXPECT_EQ(game.Run("get videoCount")["value"].AsInt(), 0);
}

// The pop-up is one for every offer of its screen: a video pays the offer that asked for it, and the next
// offer's own video pays the next.
TEST_F(DoubleOffer, AVideoPaysItsOwnOfferThoughTheNextHasTakenThePopUp) {
    using enum SDKEventType;
    // Counts the watched videos over all eight rounds, since the game is not restarted between
    // them. A round whose first video is watched adds 2 and the other kind 1, which makes 12 at
    // the end.
    int videos = 0;
    for (const SDKEventType kind :
         {viewAdvForDoubleChest, viewAdvForDoubleArchieve, viewAdvForDoubleDaily, viewAdvForDoubleSign}) {
        for (const bool isWatched : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(kind), isWatched));
            const auto [gold, diamonds] = Wallet();
            Offer({AwardType::gold}, {100}, kind);
            // The first offer asks for its video and is closed before the answer, so the next
            // offer can take the pop-up.
            game.Run("tap btnViewAdv; wait 0.5; tap palAdvForDouble/btnClose; wait 2");
            Offer({AwardType::diamond}, {5}, kind);
            EndVideo(isWatched);
            videos += isWatched;
            // A watched answer adds the first offer's 100 gold and no diamonds, though the pop-up
            // now offers 5 diamonds.
            EXPECT_EQ(Wallet(), std::pair(gold + 100 * isWatched, diamonds));
            EXPECT_THAT(Popups(), ElementsAre("palAdvForDouble")) << "the next offer stays open";
            EXPECT_FALSE(IsOnScreen("imgFlagProm(Clone)"));

            game.Tap("btnViewAdv");
            EXPECT_THAT(Calls("onVideoAdsEvent"), SizeIs(2));
            EndVideo(true);
            // Repeats the answer, which must add neither diamonds nor a counted video.
            EndVideo(true);
            EXPECT_EQ(Wallet(), std::pair(gold + 100 * isWatched, diamonds + 5));
            EXPECT_EQ(game.Run("get videoCount")["value"].AsInt(), videos += 1);
            game.Run("wait 2");
            EXPECT_THAT(Popups(), IsEmpty());
        }
    }
}

TEST_F(DoubleOffer, EveryOtherWayOutGivesNothingAndFreesTheBars) {
    // The flag says whether the player is told why nothing was paid: not after leaving the offer
    // by choice, but when the video fails or none is to be had.
    const std::pair<const char*, bool> waysOut[] = {
        {"tap palAdvForDouble/btnClose", false},
        {"tap btnViewAdv; back", false},
        {"tap btnViewAdv; reply OnMessageVideoReward 0", true},
        {"videos off; tap btnViewAdv; videos on", true},
    };
    for (const auto& [script, isExplained] : waysOut) {
        SCOPED_TRACE(script);
        Offer({AwardType::gold}, {100});
        game.Run(fmt::format("{}; wait 0.6", script));
        EXPECT_EQ(IsOnScreen("imgFlagProm(Clone)"), isExplained);
        EXPECT_EQ(Wallet(), std::pair(1000, 0));
        game.Tap("btnGold");
        EXPECT_THAT(Popups(), ElementsAre("palCoins"));
        game.Run("back; wait 3");
    }
}

TEST_F(DoubleOffer, ALateAnswerPaysOnceAndClosesNothingElse) {
    Offer({AwardType::gold}, {100});
    // Back closes the offer while its video is unanswered; by the time the answer comes the coin
    // shop is open.
    game.Run("tap btnViewAdv; back; wait 0.6; tap btnGold; until palCoins");
    EndVideo(true);
    EndVideo(true);
    EXPECT_EQ(Wallet(), std::pair(1100, 0));
    game.Tap("palCoins/btnClose");
    EXPECT_THAT(Popups(), IsEmpty());
}

// ---- The gift box

class GiftBox : public RewardFixture {};

TEST_F(GiftBox, ACardStaysUntilItsLastGiftIsTaken) {
    // Levels 2 and 3 are both reached, so the first receipt turns the card to its next gift
    // instead of removing it.
    OpenMenu("nooffers; set GameLev 3; set classicWinCount 1");
    game.Run("tap btnGiftBox; wait 0.1; expect txtDesc 'Gift for reaching level 2'");
    DoubleTap("btnReceive");
    game.Tap("btnReceive#1");
    EXPECT_EQ(Wallet(), std::pair(1500, 0));

    game.Run("wait 1; expect txtDesc 'Gift for reaching level 3'; tap btnReceive; wait 1");
    EXPECT_EQ(Find("giftContent")->ChildCount(), 1);
    // One gift is left, as the mark on btnGiftBox says. Taking it brings the total to 1500 gold
    // and 3 diamonds over the start.
    game.Run(
        "expect btnGiftBox/imgReceive 1; tap btnReceive; wait 2.1; expect txtGold 2500; expect txtDiamond 3");
    EXPECT_EQ(Find("giftContent")->ChildCount(), 0);
    EXPECT_TRUE(IsOnScreen("txtNogift"));
    EXPECT_FALSE(TryFind("btnGiftBox/imgReceive"));
}

TEST_F(GiftBox, ReopeningItDoesNotLetAFadingCardPayAgain) {
    OpenMenu("nooffers; set GameLev 3");
    game.Run("tap btnGiftBox; wait 0.1; tap btnReceive; tap btnPerson; wait 0.3; tap btnGiftBox; wait 0.05");
    const Ref<Object> button = Find("btnReceive");
    // Touches the same spot 30 times while the received card may still be fading; giftLevCounts
    // must show a single receipt.
    for (int i = 0; button && i < 30; ++i) {
        game.Down(Vec2(button->Position()));
        game.Up();
    }
    EXPECT_EQ(game.Run("get giftLevCounts")["value"].AsInt(), 3);
}

// ---- Daily tasks and achievements

class Tasks : public RewardFixture {
protected:
    /// Reaches the goals of today's five tasks, and opens their tab.
    void OpenWithAllReached() {
        OpenMenu();
        for (int slot = 0; slot < 5; ++slot) {
            const DailyData& task = *DailyDataManager::GetDailyDataInUse(slot);
            DailyDataManager::AddCompPercetCount(task.task, task.passdata);
        }
        // Videos are off so that no double offer covers the list between receipts.
        game.Run("videos off; tap btnGiftBox; tap btnPerson; wait 1");
    }

    void ReceiveCard() { DoubleTap("dailyItemShow/action/btnReceive"); }

    /// The wallet once the tasks in slots below `count` have paid.
    static std::pair<int, int> WalletAfter(int count) {
        // Adds up the awards from the task data, so the result holds whichever tasks the day
        // brings. A count of 6 includes slot 5, the sixth task that the other five unlock.
        std::pair wallet(1000, 0);
        for (int slot = 0; slot < count; ++slot) {
            const DailyData& task = *DailyDataManager::GetDailyDataInUse(slot);
            for (size_t i = 0; i < task.award.size(); ++i) {
                if (task.awtype[i] == AwardType::gold) wallet.first += task.award[i];
                if (task.awtype[i] == AwardType::diamond) wallet.second += task.award[i];
            }
        }
        return wallet;
    }
};

TEST_F(Tasks, EachOfTheDaysTasksPaysOnceAndAllFiveUnlockTheSixth) {
    OpenWithAllReached();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(TryFind("comleteCond/action/btnReceive"));
        EXPECT_EQ(TextOf("btnDaily/imgReceive"), ToText(6 - i));
        ReceiveCard();
        EXPECT_TRUE(TryFind(fmt::format("comeplete{}", i)));
    }
    EXPECT_EQ(Wallet(), WalletAfter(5));

    // Videos are back on, so the sixth receipt brings the double offer that the first five went
    // without.
    game.Run("videos on; tap comleteCond/action/btnReceive; wait 0.5");
    EXPECT_EQ(Wallet(), WalletAfter(6));
    EXPECT_THAT(Popups(), ElementsAre("palAdvForDouble"));
    game.Run("back; wait 0.4; tap btnAchieve; tap btnDaily; wait 1");
    EXPECT_TRUE(TryFind("comleteCond/action/imgComplete"));
    EXPECT_FALSE(TryFind("btnReceive"));
    EXPECT_FALSE(TryFind("btnDaily/imgReceive"));
}

TEST_F(Tasks, TheCounterCatchesUpEvenIfTheTabIsLeftAtOnce) {
    OpenWithAllReached();
    ReceiveCard();
    // Leaving the tab must not cut short the counter's climb, which has to end at the sum really
    // paid.
    game.Run("tap btnAchieve; wait 1.5");
    EXPECT_EQ(TextOf("txtGold"), ToText(WalletAfter(1).first));
    game.Run("back; tap btnPerson; wait 0.1");
    EXPECT_EQ(Find("dailyContent")->ChildCount(), 5) << "the daily tab always comes first";
}

TEST_F(Tasks, AnAchievementTurnsOverToItsNextLevelAndIsStampedAfterTheLast) {
    // Each number is the level reached by one achievement. The fifth, for the player's level,
    // starts at 6, and two receipts take it to 8, its last.
    OpenMenu("nooffers; set GameLev 40; set AchieveCompLevs '0|0|0|0|6|0|0|0|0|0'");
    game.Run("videos off; tap btnPerson; tap btnAchieve; wait 2; expect txtDesc 'Reach level 30'");
    DoubleTap("btnReceive");
    EXPECT_EQ(Wallet(), std::pair(16000, 25));
    game.Run("wait 1; expect txtDesc 'Reach level 40'; tap btnReceive; wait 1");
    EXPECT_EQ(Wallet(), std::pair(41000, 65));
    EXPECT_TRUE(IsOnScreen("imgComplete"));
    EXPECT_EQ(AchievementDataManager::GetAchieveCompleteLev(AchievementType::playerLev), 8);
}

TEST_F(Tasks, RichAchievementsAreSometimesOfferedTwice) {
    OpenMenu("nooffers; set GameLev 40");
    game.Run("tap btnPerson; tap btnAchieve; wait 2");
    int offers = 0;
    for (int level = 0; level < 8; ++level) {
        game.Run("tap btnReceive; wait 1");
        if (Popups().empty()) continue;
        ++offers;
        game.Run("back; wait 0.4");
    }
    // With eight receipts, the offer must come at least once and be left out at least once.
    EXPECT_THAT(offers, AllOf(Gt(0), Lt(8)));
}

// Two achievements in a row: the second opens the pop-up whose video the first asked for.
TEST(TwoAchievements, TheFirstsVideoPaysTheFirstAndTheSecondsTheSecond) {
    // Whether an offer follows a receipt is up to chance, so a seed is set; the test needs an
    // offer after both receipts.
    Driver game({.seed = 6, .android = true});
    game.Run("save rich; nooffers; videos on; until btnTrain; wait 1.2; tap btnPerson; wait 1.5");
    game.Run("tap btnAchieve; wait 1.5; tap btnReceive; wait 1.5");
    const Ref<ViewAdvForDouble> offer = Find("palAdvForDouble")->Get<ViewAdvForDouble>();
    const auto awards = [&offer] { return std::pair(offer->OfferedTypes(), offer->OfferedAmounts()); };
    const auto first = awards();
    game.Run("tap palAdvForDouble/btnViewAdv; wait 0.5; tap palAdvForDouble/btnClose; wait 2");
    game.Run("tap btnReceive; wait 1.5");
    ASSERT_THAT(Popups(), ElementsAre("palAdvForDouble"));
    const auto second = awards();
    const auto paid = [](const auto& offered, AwardType type) {
        int sum = 0;
        for (int i = 0; i < Awards::Count(offered.first); ++i)
            sum += offered.first[i] == type ? offered.second[i] : 0;
        return sum;
    };
    ASSERT_GT(paid(first, AwardType::gold), 0);

    // Read after both receipts, so the sums below hold what the two videos pay and nothing else.
    const int gold = GameDataManager::gold, diamonds = GameDataManager::diamond;
    game.Run("reply OnMessageVideoReward 1; wait 0.1");
    EXPECT_EQ(GameDataManager::gold, gold + paid(first, AwardType::gold));
    EXPECT_EQ(GameDataManager::diamond, diamonds + paid(first, AwardType::diamond));
    EXPECT_THAT(Popups(), ElementsAre("palAdvForDouble"));

    game.Run("tap palAdvForDouble/btnViewAdv; wait 0.5; reply OnMessageVideoReward 1; wait 0.1");
    EXPECT_EQ(GameDataManager::gold, gold + paid(first, AwardType::gold) + paid(second, AwardType::gold));
    EXPECT_EQ(GameDataManager::diamond,
              diamonds + paid(first, AwardType::diamond) + paid(second, AwardType::diamond));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

/// Gives the tasks screen the one-button form of the sixth task.
void UsePlainTotal() {
    std::string canvas = *Files::Read("menus/cvsArchieve.xml");
    const std::string_view component = "<DailyUi ";
    // string::replace throws if find fails here, so a menu file without this element stops the
    // test at once.
    canvas.replace(canvas.find(component), component.size(), "<DailysUi ");
    // Replaces everything from comleteCond up to the first "<scroll" in the file. That search
    // starts at the top, so the scroll has to come after comleteCond.
    const size_t begin = canvas.find(R"(<image name="comleteCond")");
    canvas.replace(begin, canvas.find("<scroll") - begin, R"(
        <image name="comleteCond" anchor="top" size="200 100">
          <button name="btnReceive" size="fill fill" click="DailyUi.ClickAllComplete">
            <image name="imgComplete"/><image name="imgCanReceive"/><text name="txtCompleteCount"/>
          </button>
        </image>)");
    WriteResource("menus/cvsArchieve.xml", canvas);
}

TEST_F(Tasks, ThePlainTotalWakesWithTheFifthTaskAndReportsNoAwards) {
    // The menu file is changed before the menus are opened, so the tasks screen is built from the
    // new form.
    UsePlainTotal();
    OpenWithAllReached();
    for (int i = 0; i < 5; ++i) {
        // The button must stay dead until the fifth task is received.
        EXPECT_TRUE(WhyNotTappable(*Find("comleteCond/btnReceive")));
        EXPECT_EQ(TextOf("txtCompleteCount"), "0/5");
        ReceiveCard();
    }
    // Drops the calls of the five receipts, so the check below sees the sixth's alone.
    game.Android()->TakeCalls();
    DoubleTap("comleteCond/btnReceive");
    EXPECT_EQ(Wallet(), WalletAfter(6));
    EXPECT_THAT(Calls("onUmengEvent"), ElementsAre(HasSubstr("receive")));
    game.Wait(2.1f);
    EXPECT_FALSE(TryFind("comleteCond/btnReceive"));
}

}  // namespace
}  // namespace game
