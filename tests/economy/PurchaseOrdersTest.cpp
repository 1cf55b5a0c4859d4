// A purchase is paid once, for what was bought, whenever the store answers and wherever the player is by
// then.
#include <gmock/gmock.h>

#include <cstdio>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "economy/store/CoinsShopUi.h"
#include "foundation/GameDataManager.h"
#include "platform/GameSDKManager.h"
#include "screens/TopUiManager.h"
#include "support/Harness.h"

namespace test {
namespace {

using engine::Object;
using engine::Ref;
using game::GameDataManager;

/// Gold and diamonds.
using Wallet = std::pair<int, int>;

Wallet Purse() {
    return {GameDataManager::gold, GameDataManager::diamond};
}

/// The player, at the main menu with 1000 gold. On Android the store answers when `Answer` is called; off
/// it, at once, and then `Answer` is an answer that no purchase waits for.
class Player {
public:
    explicit Player(bool onAndroid) : isAndroid(onAndroid), game({.android = onAndroid}) {
        game.Run("set isPassCourse 1; set isGuidTraining 1; nooffers; until btnTrain; wait 1");
    }

    /// 33000 gold.
    void BuyGold() {
        game.Run(
            "tap btnGold; until palCoins; tap "
            "CoinShopUiController/list/content/coinsItem(Clone)/btnBuy#1");
        ExpectWaiting("palCoins/palWaiting");
    }
    /// 600 diamonds, from the shop of whatever screen or match is shown.
    void BuyDiamonds() {
        // Calls the shop's handler instead of tapping a bar button, so the same step works on the
        // menu and over a paused match.
        Find("TopUi")->Get<game::TopUiManager>()->ClickDiamondShop();
        game.Run("until palDiamond 2; tap DiamondShopUiController/list/content/coinsItem(Clone)/btnBuy#2");
        ExpectWaiting("palDiamond/palWaiting");
    }
    // The text goes into the script as it is, so it has to be a single word there. "1" pays the
    // waiting purchase and "0" refuses it.
    void Answer(std::string_view text) { game.Run(fmt::format("reply OnMessageBilling {}; wait 0.5", text)); }
    void EnterLevel() { game.Run("play train 1; until btnPauseGame"); }

    // The veil on screen and the pending flag have to agree: both true on Android until the answer
    // comes, both false off it.
    void ExpectWaiting(std::string_view veil) {
        EXPECT_EQ(IsOnScreen(veil), isAndroid) << veil;
        EXPECT_EQ(game::GameSDKManager::IsPurchasePending(), isAndroid);
    }

    const bool isAndroid;
    Driver game;
};

/// Past the greyed-out button, as a quick finger might get; then the store says "1".
void TryToBuyGold(Player& p) {
    const Ref<Object> gold = Find("CoinShopUiController/list/content/coinsItem(Clone)/btnBuy#1");
    EXPECT_EQ(static_cast<bool>(WhyNotTappable(*gold)), p.isAndroid);
    // ClickBuy is called on the item itself, so the greyed-out button cannot stop it, and the
    // purchase code has to refuse a second order on its own while one waits.
    gold->Parent()->Get<game::CoinsShopItem>()->ClickBuy();
    p.game.Frame();
    // On Android this "1" pays the diamonds that were ordered earlier and no gold, hence {0, 600}.
    // Off it the click has already paid 33000 gold, hence {33000, 600}.
    p.Answer("1");
    p.game.Run("wait 1");
}

struct Order {
    const char* name;
    void (*play)(Player&);
    // A negative gold amount means that gold is not compared, for orders in which the match itself
    // pays some.
    Wallet android, offline;  ///< What it pays, in each case.
};

const Order kOrders[] = {
    {"AtOnce",
     [](Player& p) {
         p.BuyGold();
         p.Answer("1");
     },
     {33000, 0},
     {33000, 0}},
    {"After61Seconds",
     [](Player& p) {
         p.BuyGold();
         p.game.Wait(61);
         p.ExpectWaiting("palCoins/palWaiting");
         p.Answer("1");
     },
     {33000, 0},
     {33000, 0}},
    {"AfterTenMinutes",
     [](Player& p) {
         p.BuyGold();
         p.game.Run("tap palCoins/btnClose; wait 600");
         p.Answer("1");
     },
     {33000, 0},
     {33000, 0}},
    {"WithoutFocus",
     [](Player& p) {
         p.BuyGold();
         // The answer arrives before the focus returns, so payment cannot depend on the game being
         // in front.
         p.game.Run("focus off; wait 90");
         p.Answer("1");
         p.game.Run("focus on; wait 1");
     },
     {33000, 0},
     {33000, 0}},
    {"WhilePaused",
     [](Player& p) {
         p.EnterLevel();
         p.game.Run("tap btnPauseGame; until btnResume");
         p.BuyDiamonds();
         p.game.Wait(70);
         p.Answer("1");
         // Being paid must not resume the match behind the shop.
         EXPECT_EQ(p.game.Run("state")["status"].AsString(), "pause");
     },
     {0, 600},
     {0, 600}},
    {"AfterTheShopClosed",
     [](Player& p) {
         p.BuyGold();
         p.game.Run("tap palCoins/btnClose; wait 0.6");
         p.Answer("1");
         // 1000 at the start and 33000 bought make 34000, which the menu's own counter has to show
         // without the shop.
         p.game.Run("wait 1; expect txtGold 34000");
     },
     {33000, 0},
     {33000, 0}},
    {"AfterALevelWasEntered",
     [](Player& p) {
         p.BuyGold();
         p.game.Run("tap palCoins/btnClose; wait 0.6");
         p.EnterLevel();
         p.Answer("1");
     },
     {33000, 0},
     {33000, 0}},
    {"AfterTheMatchEnded",
     [](Player& p) {
         p.EnterLevel();
         p.game.Run("tap btnPauseGame; until btnResume");
         p.BuyDiamonds();
         p.game.Run("tap palDiamond/btnClose; wait 0.6; tap btnResume; wait 1; finish; until btnNext");
         // Taken after the match, so its pay is left out. Off Android the 600 diamonds came with
         // BuyDiamonds, so this answer adds 0.
         const Wallet before = Purse();
         p.Answer("1");
         p.game.Run("wait 1; expect txtDiamond 600");
         EXPECT_EQ(Purse().second - before.second, p.isAndroid ? 600 : 0);
     },
     {-1, 600},  // The level pays its gold.
     {-1, 600}},
    {"Twice",
     [](Player& p) {
         p.BuyGold();
         p.Answer("1");
         p.Answer("1");
     },
     {33000, 0},
     {33000, 0}},
    {"ASecondPurchaseWhileOneWaits",
     [](Player& p) {
         p.BuyDiamonds();
         p.game.Run("tap palDiamond/btnClose; wait 0.6; tap btnGold; until palCoins");
         TryToBuyGold(p);
     },
     {0, 600},
     {33000, 600}},
    {"ASecondPurchaseAfterAMinuteOfWaiting",
     [](Player& p) {
         p.BuyDiamonds();
         p.game.Run("tap palDiamond/btnClose; wait 61; tap btnGold; until palCoins");
         TryToBuyGold(p);
     },
     {0, 600},
     {33000, 600}},
    {"ARefusalThenANewPurchase",
     [](Player& p) {
         p.BuyGold();
         p.Answer("0");
         EXPECT_FALSE(IsOnScreen("palCoins/palWaiting"));
         // After the refusal a new purchase can start. On Android it alone is paid, 33000; off it
         // both purchases were paid at once, 2 x 33000 = 66000.
         p.game.Run("wait 2; tap CoinShopUiController/list/content/coinsItem(Clone)/btnBuy#1");
         p.Answer("1");
     },
     {33000, 0},
     {66000, 0}},
};

// GoogleTest finds this by its name and the namespace of Order, and prints the order's name in
// messages instead of its bytes.
void PrintTo(const Order& order, std::ostream* out) {
    *out << order.name;
}

class PurchaseOrders : public testing::TestWithParam<std::tuple<Order, bool>> {};

TEST_P(PurchaseOrders, PayWhatWasBoughtOnce) {
    const auto& [order, isAndroid] = GetParam();
    Player player(isAndroid);
    const Wallet before = Purse();
    order.play(player);
    // Leaves time for a late or repeated payment to show before the wallet is compared.
    player.game.Wait(3);

    const Wallet paid = isAndroid ? order.android : order.offline;
    if (paid.first >= 0) {
        EXPECT_EQ(Purse().first - before.first, paid.first);
    }
    EXPECT_EQ(Purse().second - before.second, paid.second);
    EXPECT_FALSE(game::GameSDKManager::IsPurchasePending());
    EXPECT_FALSE(IsOnScreen("palWaiting"));
    EXPECT_THAT(player.game.Errors(), testing::IsEmpty());
}

// Twelve orders on two platforms make 24 tests, with names such as AtOnceOnAndroid and
// AtOnceOffline.
INSTANTIATE_TEST_SUITE_P(Orders, PurchaseOrders,
                         testing::Combine(testing::ValuesIn(kOrders), testing::Bool()), [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    (std::get<1>(test.param) ? "OnAndroid" : "Offline");
                         });

/// A restart forgets the purchase that waited, so a "1" that comes after it cannot say what it would pay.
TEST(PurchaseAfterARestart, PaysNothingAndSaysSo) {
    // Outlives both runs, so the second process starts from the save that the first one left.
    const TempFolder folder;
    // Each call starts a new process, so nothing held in memory, such as a pending purchase,
    // reaches the next one.
    const auto play = [&](std::string_view script) {
        folder.Write("script", script);
        // Looks for archery-drive beside the running test binary, whatever the working directory
        // is.
        const auto driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("archery-drive");
        const std::string command =
            fmt::format("'{}' --android --save '{}' '{}' 2>&1", driver.string(),
                        (folder.Path() / "save").string(), (folder.Path() / "script").string());
        // pclose runs when the pointer goes out of scope, after the loop has read the output to
        // its end.
        const std::unique_ptr<FILE, int (*)(FILE*)> run(popen(command.c_str(), "r"), pclose);
        std::string output;
        char buffer[4096];
        while (const size_t size = fread(buffer, 1, sizeof buffer, run.get())) output.append(buffer, size);
        return output;
    };
    const std::string before = play(
        "set isPassCourse 1; set isGuidTraining 1; nooffers; until btnTrain; wait 1; tap btnGold; until "
        "palCoins\n"
        "tap CoinShopUiController/list/content/coinsItem(Clone)/btnBuy#1; wait 1; get GameGold");
    // Shows that the store was asked, so the first run did end with a purchase waiting.
    EXPECT_THAT(before, testing::HasSubstr(R"(onIAPEvent('["2","gold_pack_2","0"]'))"));

    const std::string after = play("until btnTrain; reply OnMessageBilling 1; wait 1; get GameGold");
    EXPECT_THAT(after, testing::HasSubstr("a purchase was answered that no purchase waits for"));
    EXPECT_THAT(after, testing::HasSubstr(R"("value":null)")) << "gold as it was at first";
    EXPECT_THAT(after, testing::Not(testing::HasSubstr("error")));
}

}  // namespace
}  // namespace test
