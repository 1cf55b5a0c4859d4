#pragma once

#include <string>

#include "foundation/GameTypes.h"
#include "screens/UiHelpers.h"

namespace game {

class CoinsShopUi;
struct RechargeData;
class DiamondShopUi;
class RechargetGiftUi;

/// The bar across the top of a screen (ui/TopBar): the player's profile and currencies, and the way into
/// their shops. It also counts down to the next point of strength, and grants it.
class TopUiManager : public Component {
public:
    Ref<Button> btnGold, btndiam;
    Ref<Button> btnStrength;  ///< May be absent.
    Ref<Button> btnRechargeGift;
    Ref<Object> palMask;  ///< Absent in a HUD.
    Ref<Image> imgHead;
    Ref<Image> imgFBbtm;           ///< The profile block.
    Ref<CoinsShopUi> coinsShopUi;  ///< Absent in a HUD.
    Ref<DiamondShopUi> diamondShopUi;
    Ref<RechargetGiftUi> rechargetGiftUi;  ///< Set by the panel, on a screen that has one.
    /// The HUD that this bar belongs to; absent in the menus.
    Ref<Object> gameUi;
    /// Who opened a shop and wants to hear of a purchase. The shop clears it.
    Ref<Component> whoIsDoingIap;

    void OnShown() override { UiInit(); }
    void UiInit();

    // Counters
    void ReflushGold();
    void ReflushDiamond();
    void RefreshStrength();
    void ChangeGold(int gold);
    /// Pulses that counter and shows its present value.
    void RereshCurrencyDelay(AwardType type);
    Routine RefreshGoldResultDelay(float delay);
    Routine RefreshDiamondResultDelay(float delay);
    /// The icon that an award flies to; absent when the bar has none for it.
    Ref<Object> GetConsumablesImage(AwardType type) const;
    Ref<Object> GetCurrencyImage(CurrencyType type) const;

    // Strength
    /// Shows the strength and keeps its countdown running; call it again after spending some.
    void BeginCheckStrenthRestroe();
    void RefreshStrengthRestoreTime();

    // Shops. `whoDoThis` is told of a purchase.
    void ClickCoinShop();
    void ClickCoinShopFor(Ref<Component> whoDoThis);
    void ClickDiamondShop();
    void ClickDiamondShopFor(Ref<Component> whoDoThis);
    void ClickCloseCoinShop();
    void ClickCloseDiamShop();
    void ClickBtnStrength();
    void ClickBtnCloseStrength();
    void CheckIapProducts();
    void LoadIapProductsCallback();
    /// A purchase has ended while its shop was closed or gone: shows what it delivered, if anything.
    void ShowPurchaseEnded(const RechargeData* delivered);

    // Profile and sign-in
    void RefreshSelfInfo();
    void RefreshGoogleSelfLB();
    void RefeshSelfWhenLoginSuc();
    void RefreshCountry();
    void GoogleLogin();
    void ClickFacebookEnd();
    /// Fetches the player's picture, and shows it in `image`.
    void downloadPicture(std::string url, Ref<Image> image);

    // Gift packs
    void ShowRechargeGift();
    /// Opens the offer by itself, if one is due.
    void CheckPushRechargeGift();
    /// Shows the button exactly while a pack is left to buy, and tells whether one is.
    bool CheckHasRechargeGift();
    void TellPlayerOpenGift();

    // Navigation
    void GotoEquipShop();
    /// Opens the statistics.
    void ClickGooglePlusEnd();
    void BackToMainMenu();

private:
    Routine ChangeCurrencyShowDelay(float delay, Ref<Text> text, int currency);
    Routine CheckStrengthRestore(float delay);
    void ShowRestoreStrength();
    static Routine GETTexture(std::string picURL, Ref<Image> image);
    Routine ShowAwardCountDelay(float delay, AwardType type, int award);
    /// Does nothing, and says so, while `isOpen` is set.
    bool OpenShop(bool& isOpen, std::string_view name);
    void CloseShop(bool& isOpen);
    void OpenGiftPacks();

    RoutineId strengthPoll = RoutineId::none;
};

}  // namespace game
