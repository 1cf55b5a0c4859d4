/*
 * Holds the products on sale, takes their prices from the store and hands over what has been paid
 * for. rechargeDataList owns the products, while the gold, diamond and gift lists hold only
 * positions in it, so a shop's index passes through ProductOf. InitRechargeDataList has to run
 * first: it fills the lists and starts the wait for prices, which ProductsCallback writes in when
 * they arrive. DeliverProduct then credits a paid product by its id.
 */
#include "economy/store/RechargeDataManager.h"

#include "economy/EconomyTables.h"
#include "economy/equipment/EquipDataManager.h"
#include "economy/rewards/GiftDataManager.h"
#include "economy/store/RechargetGiftItem.h"
#include "foundation/GameDataManager.h"
#include "foundation/PublicFunction.h"
#include "platform/GameSDKManager.h"
#include "platform/UmengTrack.h"

namespace game {
namespace {

constexpr float kStartUpWait = 3;
constexpr float kPollInterval = 0.5f;

}  // namespace

void RechargeDataManager::InitRechargeDataList(Ref<Component> host) {
    rechargeDataList = JsonUtil::ParseRechargeDatas();
    goldDataList = diamondDataList = giftDataList = {};
    // A giftId of zero or more outranks the currency. Products in the order gold, diamond, gift,
    // gold give gold {0, 3}, diamond {1} and gift {2}.
    for (int i = 0; i < std::ssize(rechargeDataList); ++i) {
        const RechargeData& product = rechargeDataList[i];
        auto& currencyList = product.type == CurrencyType::diamond ? diamondDataList : goldDataList;
        (product.giftId >= 0 ? giftDataList : currencyList).push_back(i);
    }
    strengthDataList = JsonUtil::ParseStrengthDatas();
    loadPriductsStatus = LoadProductsStatus::loading;
    host->Run(LoadProducts(kStartUpWait, host));
}

Routine RechargeDataManager::LoadProducts(float maxWaitTime, Ref<Component> host) {
    // Emptied before the request, so the polling does not take an earlier answer for this one.
    m_pruducts = {};
    GameSDKManager::s_instance->RequestProducts(host, 1, -1, 0);
    // A wait of 3 seconds means six checks, at 0 to 2.5 seconds, before giving up.
    for (float waited = 0; waited < maxWaitTime; waited += kPollInterval) {
        if (HasAnswer()) {
            loadPriductsStatus = LoadProductsStatus::loadSuccess;
            co_return;
        }
        co_await Seconds{kPollInterval};
    }
    // An answer that comes later still has its prices taken by ProductsCallback, but the status
    // stays loadFailed.
    if (loadPriductsStatus == LoadProductsStatus::loading)
        loadPriductsStatus = LoadProductsStatus::loadFailed;
}

bool RechargeDataManager::IsLoadProductsSuc() {
    // The status alone is not enough, since a later callback can replace the answer it was based
    // on.
    return loadPriductsStatus == LoadProductsStatus::loadSuccess && HasAnswer();
}

void RechargeDataManager::ProductsCallback(std::string_view products) {
    std::optional<Json> answer = Json::Parse(products);
    // Text that is not a JSON object leaves the previous answer and prices in place.
    if (!answer || !answer->IsObject()) return;
    m_pruducts = std::move(*answer);
    if (!HasAnswer()) return;
    // Now, not at the next poll: the shops rebuild their rows as soon as this returns.
    for (int i = 0; i < std::ssize(rechargeDataList); ++i) {
        std::string price = m_pruducts[rechargeDataList[i].productid]["price"].AsString();
        // Quotation marks inside the text are dropped, so a quoted 4.99 is shown as plain 4.99.
        std::erase(price, '"');
        SetPayDataLocalPrice(i, std::move(price));
    }
}

void RechargeDataManager::SetPayDataLocalPrice(int index, std::string price) {
    if (RechargeData* product = ItemAt(rechargeDataList, index)) product->price = std::move(price);
}

// The pointer leads into rechargeDataList, so it must not be kept across another
// InitRechargeDataList.
const RechargeData* RechargeDataManager::FindProduct(std::string_view productid) {
    const auto product = std::ranges::find(rechargeDataList, productid, &RechargeData::productid);
    return product != rechargeDataList.end() ? &*product : nullptr;
}

int RechargeDataManager::GiftPackOf(const RechargeData& product) {
    // Compares addresses, so the product has to be the list's own element; a copy gives -1. With
    // gift positions {2, 5}, the product at 5 is pack 1.
    const auto pack = std::ranges::find_if(
        giftDataList, [&](int position) { return &rechargeDataList[position] == &product; });
    return pack != giftDataList.end() ? static_cast<int>(pack - giftDataList.begin()) : -1;
}

bool RechargeDataManager::IsDiamondPack(std::string_view productid) {
    const RechargeData* product = FindProduct(productid);
    // A gift pack can carry the diamond type too, so the type alone does not settle it.
    return product && product->type == CurrencyType::diamond && GiftPackOf(*product) < 0;
}

const RechargeData* RechargeDataManager::DeliverProduct(std::string_view productid) {
    const RechargeData* product = FindProduct(productid);
    // An unknown id credits nothing and sends no event; the caller learns of it from the null.
    if (!product) {
        Log::Warning("the store was paid for {}, which the game does not sell", productid);
        return nullptr;
    }
    // Tested before the currency, because a pack has a type as well and would otherwise be paid
    // out as plain coins.
    if (const int pack = GiftPackOf(*product); pack >= 0) {
        GiveGiftAfterBuy(pack);
        Log::Info("iap_for_gift: rmb:{},coins:{}", product->rmb, product->coins);
    } else if (product->type == CurrencyType::diamond) {
        GameDataManager::ChangeDiamond(product->coins);
        Log::Info("iap_for_diamond: rmb:{},diamond:{}", product->rmb, product->coins);
    } else {
        GameDataManager::ChangeGold(product->coins);
        Log::Info("iap_for_coin: rmb:{},coins:{}", product->rmb, product->coins);
    }
    // The last value is coins per unit of price: 600 coins for 6 gives 100. The cast keeps the
    // fraction.
    UmengTrack::Track(UmengTrack::Iap, 1, product->productid, ToText(product->coins), product->rmb,
                      static_cast<float>(product->coins) / product->rmb);
    return product;
}

void RechargeDataManager::GiveGiftAfterBuy(int pack) {
    if (const RechargeGiftData* contents = GiftDataManager::GetRechargetGiftData(pack)) {
        // Equipment is found by its id, while currencies use the amount. An entry of some other
        // type gives nothing here.
        for (const auto& [type, amount, id] : ContentsOf(*contents)) {
            if (type == AwardType::equip)
                EquipDataManager::ObtainNewEquip(EquipDataManager::GetEquipData(id));
            if (type == AwardType::diamond) GameDataManager::ChangeDiamond(amount);
            if (type == AwardType::gold) GameDataManager::ChangeGold(amount);
        }
    }
    GiftDataManager::SetRechargeGiftBuy(pack);
}

const RechargeData* RechargeDataManager::GetRechargeData(int index) {
    return ItemAt(rechargeDataList, index);
}

const RechargeData* RechargeDataManager::ProductOf(const std::vector<int>& kind, int index) {
    // Two steps: with gold positions {0, 3}, index 1 finds 3, and that is the product returned. An
    // index outside the list gives null.
    const int* position = ItemAt(kind, index);
    return position ? GetRechargeData(*position) : nullptr;
}

const RechargeData* RechargeDataManager::GetGoldData(int index) {
    return ProductOf(goldDataList, index);
}

const RechargeData* RechargeDataManager::GetDiamondData(int index) {
    return ProductOf(diamondDataList, index);
}

const RechargeData* RechargeDataManager::GetGiftData(int index) {
    return ProductOf(giftDataList, index);
}

const StrengthData* RechargeDataManager::GetStrengthData(int index) {
    const StrengthData* pack = ItemAt(strengthDataList, index);
    // A miss is logged here, unlike in the product lookups, but the caller still gets null and has
    // to check for it.
    if (!pack) Log::Error("GetStrengthData failed, index={}", index);
    return pack;
}

int RechargeDataManager::GetGoldDatasCount() {
    return std::ssize(goldDataList);
}

int RechargeDataManager::GetDiamondDatasCount() {
    return std::ssize(diamondDataList);
}

int RechargeDataManager::GetStrengthDataCount() {
    return std::ssize(strengthDataList);
}

}  // namespace game
