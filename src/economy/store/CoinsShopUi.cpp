/*
 * Runs the gold and diamond shops, from building rows to showing how a purchase ended. A row's tap
 * goes up to StartBuyProduct, and the store's answer comes back through BuyCallback, which
 * celebrates or reports failure but credits nothing. The video differs: AdvForGoldCallback credits
 * its own award. DiamondShopUi changes just the list of products and the counter that is
 * refreshed, and shares the rest.
 */
#include "economy/store/CoinsShopUi.h"

#include "economy/equipment/EquipShopUiManager.h"
#include "economy/rewards/Awards.h"
#include "economy/store/CoinRain.h"
#include "economy/store/RechargeDataManager.h"
#include "economy/store/StoreWait.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "platform/GameSDKManager.h"
#include "platform/UmengTrack.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {

COMPONENT(CoinsShopUi, Component) {
    FIELDS(content, coinsItem, imgAwardModel, cvsCoinsShop, palTopUi);
    HANDLERS(ClickAdvForGold, ClickBack);
}

COMPONENT(DiamondShopUi, CoinsShopUi) {}

COMPONENT(CoinsShopItem, Component) {
    HANDLERS(ClickBuy);
}

// ---- Gold

void CoinsShopUi::OnStart() {
    StartProc();
    SetText(object().Parent(), "btnAdvForGold/price/txtPrice", fmt::format("+{}", GameConfig::goldPerAdv));
    // The bar asks for the rows only once the store has given its prices, which it may never do.
    if (content->ChildCount() == 0) LoadCoinItems();
}

void CoinsShopUi::LoadCoinItems() {
    CreateRows(CurrencyType::gold, RechargeDataManager::GetGoldDatasCount());
    Log::Info("LoadCoinItems ok");
}

void CoinsShopUi::CreateRows(CurrencyType type, int count) {
    DestroyChildren(content);
    for (int i = 0; i < count; ++i) {
        const Ref<CoinsShopItem> row = coinsItem.Instantiate(content)->Get<CoinsShopItem>();
        // Index and type have to be set before SetItemContent, which finds the product by both.
        row->index = i;
        row->type = type;
        row->SetItemContent();
        // A row built while a purchase is waiting has to start out disabled like the ones it
        // replaces.
        ChildOf<Button>(row, "btnBuy")->interactable = !isShowingWait;
    }
}

void CoinsShopUi::StartBuyProduct(std::string pid, int index) {
    if (GameSDKManager::IsPurchasePending()) return;
    selectIndex = index;
    Run(BuyProduct(std::move(pid)));
}

Routine CoinsShopUi::BuyProduct(std::string productid) {
    GameSDKManager::s_instance->DoBilling(productid, this, 2, 0);
    ShowWaiting();
    co_return;
}

void CoinsShopUi::ShowWaiting() {
    ShowStoreWait(isShowingWait, *ChildOf(object().Parent(), "palWaiting"), *content);
}

void CoinsShopUi::BuyCallback(bool result) {
    if (result) {
        MusicManager::PlaySoundWithEvent(SoundEvent::reward);
        RechargeEvent();
        // Has to come before EndPurchase, which clears whoIsDoingIap.
        CheckHasIapCallback(palTopUi->whoIsDoingIap);
    }
    EndPurchase(result);
}

// Either result clears whoIsDoingIap, so the next purchase does not report to the previous asker.
// Only a failure shows the text, for two seconds.
void CoinsShopUi::EndPurchase(bool isPaid) {
    if (!isPaid) {
        txtBuyFail = UIBaseManager::TextFadeIn("txtBuyFail", this, "");
        txtBuyFail->object().Destroy(2);
    }
    palTopUi->whoIsDoingIap = nullptr;
    ShowWaiting();
}

void CoinsShopUi::CheckHasIapCallback(Ref<Component> who) {
    // Nobody is recorded when the purchase did not start from another screen, hence the null test.
    // The name is checked before the component is fetched from that object.
    if (who && who->object().name == "EQSUiControl") who->object().Get<EquipShopUiManager>()->IapCallback();
}

void CoinsShopUi::ClickAdvForGold() {
    MusicManager::PlaySoundWithEvent(SoundEvent::reward);
    // Set before the request, because without the SDK the callback runs immediately and pays only
    // if it finds the flag up.
    isWatchingAdv = true;
    if (!GameConfig::isUseSDK) return AdvForGoldCallback();
    GameSDKManager::s_instance->AskForVideo(SDKEventType::viewAdvForGold, this);
}

void CoinsShopUi::AdvForGoldCallback() {
    // Reading the flag also lowers it, so a repeated answer to one request pays nothing more.
    if (!std::exchange(isWatchingAdv, false)) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::reward);
    Awards::Credit(AwardType::diamond, GameConfig::goldPerAdv, Awards::kVideo);
    RechargeEvent();
    // The rain refreshes only the shop's own currency, which may be gold.
    if (!palTopUi->gameUi) palTopUi->ReflushDiamond();
}

void CoinsShopUi::ClickBack() {
    UIBaseManager::BackAndHideCvs(false);
}

void CoinsShopUi::RechargeEvent() {
    Run(RecharSuccess());
}

Routine CoinsShopUi::RecharSuccess() {
    // Started on its own rather than awaited, so its 0.8 second delay runs alongside the rain
    // instead of after it. Skipped when the bar belongs to a game's HUD.
    if (!palTopUi->gameUi) Run(RefreshResultDelay(0.8f));
    co_await CoinRain(imgAwardModel, cvsCoinsShop);
}

Routine CoinsShopUi::RefreshResultDelay(float delay) {
    return palTopUi->RefreshGoldResultDelay(delay);
}

// ---- Diamonds

void DiamondShopUi::LoadCoinItems() {
    CreateRows(CurrencyType::diamond, RechargeDataManager::GetDiamondDatasCount());
}

// The shared RecharSuccess reaches this through the virtual call, so a purchase here updates the
// diamond counter instead of the gold one.
Routine DiamondShopUi::RefreshResultDelay(float delay) {
    return palTopUi->RefreshDiamondResultDelay(delay);
}

// ---- A row

const RechargeData& CoinsShopItem::Product() const {
    // The index counts within one currency: 2 in the diamond shop is the third diamond pack,
    // whatever its position in the whole table. The dereference relies on CreateRows having been
    // given the count of that same list.
    return *(type == CurrencyType::diamond ? RechargeDataManager::GetDiamondData(index)
                                           : RechargeDataManager::GetGoldData(index));
}

void CoinsShopItem::SetItemContent() {
    const RechargeData& product = Product();
    SetText(this, "txtTicket", fmt::format("X {}", product.coins));
    SetText(this, "txtDesc", product.desc);
    // A bonus of 20 shows the "+20%" badge and the original count. At zero both are hidden, and
    // the texts written to them below go unseen.
    SetShown(this, "btmBounds", product.bonus > 0);
    SetShown(this, "txtOrgCount", product.bonus > 0);
    SetText(this, "btmBounds/txtAdd", fmt::format("+{}%", product.bonus));
    SetText(this, "txtOrgCount", fmt::format("x {}", product.orgcount));
    SetText(this, "btnBuy/txtBuy", product.price);
    ChildOf<Image>(this, "imgTicket")->overrideSprite = UiSprite("public/" + product.coinPath);
}

void CoinsShopItem::ClickBuy() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // Asks for the base class, so the same row serves both shops.
    object().GetAbove<CoinsShopUi>()->StartBuyProduct(Product().productid, index);
}

}  // namespace game
