/*
 * Loads a small product table and checks the store's prices and load status, first without Android
 * and then with answers fed in by the test. SetUp writes the table before a test calls LoadGame.
 * With RecordingAndroid installed, the status stays at loading until a product list arrives or the
 * time runs out.
 */
#include "economy/store/RechargeDataManager.h"

#include <gmock/gmock.h>

#include "economy/EconomyTables.h"
#include "support/Harness.h"
#include "support/LoadedGame.h"
#include "support/RecordingAndroid.h"

namespace game {
namespace {

using Store = RechargeDataManager;
using enum LoadProductsStatus;

class StoreTest : public testing::Test {
protected:
    void SetUp() override {
        // And a product for each further pack.
        std::string rows = R"({"id": 1, "productid": "pack", "type": 1, "gift": 0, "rmb": 5},
            {"id": 2, "productid": "gold", "coins": 100, "rmb": 1},
            {"id": 3, "productid": "gems", "type": 1, "coins": 10, "rmb": 2.5})";
        // Gift 0 has its row above, so the loop starts at 1: pack 1 becomes id 4, productid
        // "pack1" and gift 1.
        for (int pack = 1; pack < std::ssize(JsonUtil::ParseRechargeGiftDatas()); ++pack)
            rows += fmt::format(R"(, {{"id": {}, "productid": "pack{}", "gift": {}, "rmb": 9}})", pack + 3,
                                pack, pack);
        test::WriteResource("Conf/RechargeConf.json", fmt::format(R"({{"RechargeDatas": [{}]}})", rows));
    }
};

TEST_F(StoreTest, OfflineTheProductsAreSortedAndPricedAtOnce) {
    test::LoadGame();
    EXPECT_TRUE(Store::IsLoadProductsSuc());
    EXPECT_EQ(Store::GetGiftData(0)->price, "t$5");
    EXPECT_EQ(Store::GetGoldData(0)->price, "t$1");
    EXPECT_EQ(Store::GetDiamondData(0)->price, "t$2.5");
    EXPECT_EQ(Store::GetDiamondData(1), nullptr);
    EXPECT_EQ(Store::GetGoldData(-1), nullptr);
}

TEST_F(StoreTest, AnythingButAProductListLeavesItWaitingUntilTimeIsUp) {
    test::RecordingAndroid::Install();
    test::LoadGame();
    // Five answers at 0.55 s each take 2.75 s, still within the limit; the 0.5 s after the loop
    // makes it 3.25 s, past it.
    for (const char* answer : {"{}", "", "[1, 2]", "\"gold\"", "{\"gold\":"}) {
        Store::ProductsCallback(answer);
        test::RunSeconds(0.55f);
        EXPECT_EQ(Store::loadPriductsStatus, loading) << answer;
    }
    test::RunSeconds(0.5f);
    EXPECT_EQ(Store::loadPriductsStatus, loadFailed);
}

TEST_F(StoreTest, ARetryHasItsPricesAsSoonAsTheAnswerArrives) {
    test::RecordingAndroid::Install();
    test::LoadGame();
    // Long enough for the first load to fail, so that the next one is a retry.
    test::RunSeconds(4);
    const Ref<Component> host = GameSDKManager::s_instance;
    host->Run(Store::LoadProducts(10, host));

    // The quotes inside the gold price are stripped, the number 3 becomes text, and "pack", which
    // is not in the answer, gets an empty price.
    Store::ProductsCallback(R"({"gold": {"price": "\"0,99 €\""}, "gems": {"price": 3}})");
    EXPECT_EQ(Store::GetGoldData(0)->price, "0,99 €");
    EXPECT_EQ(Store::GetDiamondData(0)->price, "3");
    EXPECT_EQ(Store::GetGiftData(0)->price, "");

    test::RunSeconds(0.6f);
    EXPECT_TRUE(Store::IsLoadProductsSuc());
}

}  // namespace
}  // namespace game
