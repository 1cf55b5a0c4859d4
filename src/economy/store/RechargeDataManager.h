#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/store/StoreData.h"
#include "engine/storage/Json.h"
#include "foundation/Game.h"

namespace game {

enum class LoadProductsStatus { notStart, loading, loadSuccess, loadFailed };

/// What the shops sell: gold, diamonds and gift packs for money, at the store's local prices, and strength.
class RechargeDataManager {
public:
    static inline LoadProductsStatus loadPriductsStatus = LoadProductsStatus::notStart;

    /// Reads the tables and starts a short wait for the prices on `host`.
    static void InitRechargeDataList(Ref<Component> host);
    /// Asks the store for its prices and waits for them. Run it on `host`, which also hears the answer.
    static Routine LoadProducts(float maxWaitTime, Ref<Component> host);
    static bool IsLoadProductsSuc();
    /// Takes the store's answer and its prices. Anything but a JSON object is no answer.
    static void ProductsCallback(std::string_view products);
    static void SetPayDataLocalPrice(int index, std::string price);

    /// Hands over what the store has been paid for, on whatever screen the player is: the currency, or a gift
    /// pack's contents, after which the pack is sold no more. Null, giving nothing, for a product that the
    /// tables do not sell.
    static const RechargeData* DeliverProduct(std::string_view productid);
    /// The product of that store id; null if none.
    static const RechargeData* FindProduct(std::string_view productid);
    /// The gift pack that the product sells; -1 for a currency.
    static int GiftPackOf(const RechargeData& product);
    /// Diamonds sold as such; a gift pack, though priced in diamonds, is not.
    static bool IsDiamondPack(std::string_view productid);

    static const std::vector<RechargeData>& GetRechargeDataList() { return rechargeDataList; }
    // By position among the products of that kind; null when out of range
    static const RechargeData* GetRechargeData(int index);
    static const RechargeData* GetGoldData(int index);
    static const RechargeData* GetDiamondData(int index);
    static const RechargeData* GetGiftData(int index);
    static const StrengthData* GetStrengthData(int index);
    static int GetGoldDatasCount();
    static int GetDiamondDatasCount();
    static int GetStrengthDataCount();

private:
    static bool HasAnswer() { return !m_pruducts.Keys().empty(); }
    /// Hands out a pack's contents and marks it bought.
    static void GiveGiftAfterBuy(int pack);
    static const RechargeData* ProductOf(const std::vector<int>& kind, int index);

    static inline std::vector<RechargeData> rechargeDataList;
    /// Positions in `rechargeDataList`.
    static inline std::vector<int> goldDataList, diamondDataList, giftDataList;
    static inline std::vector<StrengthData> strengthDataList;
    static inline Json m_pruducts;
};

}  // namespace game
