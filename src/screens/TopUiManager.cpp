/*
 * Runs the top bar: it writes the currency counters, grants strength as it falls due, opens and
 * closes the shops, and shows the profile and gift packs. Showing the bar calls UiInit, which
 * fills the counters and starts the strength poll outside a HUD, then sees that the shops have
 * their products. The shops work through UIBaseManager's stack of borders, and its static flags
 * isTopBan and isShowStrength tell which of them is open. Routines delay the counter updates, so
 * that these fall in with the animations.
 */
#include "screens/TopUiManager.h"

#include "economy/rewards/GiftDataManager.h"
#include "economy/store/CoinsShopUi.h"
#include "economy/store/RechargeDataManager.h"
#include "economy/store/RechargetGiftUi.h"
#include "foundation/CDManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "platform/GameSDKManager.h"
#include "screens/CountryManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr float kStrengthPollPeriod = 0.5f;
constexpr float kProductsWait = 10;

}  // namespace

COMPONENT(TopUiManager, Component) {
    FIELDS(btnGold, btndiam, btnStrength, btnRechargeGift, palMask, imgHead, imgFBbtm, gameUi, coinsShopUi,
           diamondShopUi);
    HANDLERS(ClickCoinShop, ClickDiamondShop, ClickCloseCoinShop, ClickCloseDiamShop, ClickBtnStrength,
             ClickBtnCloseStrength, GoogleLogin, ClickFacebookEnd, ShowRechargeGift, GotoEquipShop,
             ClickGooglePlusEnd, BackToMainMenu, LoadIapProductsCallback, RefeshSelfWhenLoginSuc);
}

void TopUiManager::UiInit() {
    // These flags are static and outlive the bar. A flag left set by an earlier screen would make
    // OpenShop refuse each click here.
    UIBaseManager::isShowStrength = UIBaseManager::isTopBan = false;
    // A bar that belongs to a HUD skips the counters, the profile and the strength poll, but still
    // needs products for its shops.
    if (!gameUi) {
        ReflushGold();
        ReflushDiamond();
        RefreshSelfInfo();
        CDManager::CheckRestoreStrength();
        if (btnStrength) BeginCheckStrenthRestroe();
    }
    CheckIapProducts();
}

// ---- Counters

void TopUiManager::ReflushGold() {
    SetText(btnGold, "txtGold", GameDataManager::gold);
}

void TopUiManager::ReflushDiamond() {
    SetText(btndiam, "txtDiamond", GameDataManager::diamond);
}

void TopUiManager::RefreshStrength() {
    if (btnStrength) SetText(btnStrength, "txtStrength", GameDataManager::strenth);
}

void TopUiManager::ChangeGold(int gold) {
    GameDataManager::ChangeGold(gold);
    ReflushGold();
}

// The text grows to 1.3 over 0.3 seconds and shrinks back over 0.1. The new number is written
// after 0.2 seconds, while the text is still growing. A counter that the bar lacks is skipped.
void TopUiManager::RereshCurrencyDelay(AwardType type) {
    const auto pulse = [this](Ref<Button> counter, std::string_view textName, int value) {
        if (!counter) return;
        const Ref<Object> text = ChildOf(counter, textName);
        Tween::Sequence().Append(Tween::Scale(text, 1.3f, 0.3f)).Append(Tween::Scale(text, 1, 0.1f));
        Run(ChangeCurrencyShowDelay(0.2f, text->Get<Text>(), value));
    };
    if (type == AwardType::gold) pulse(btnGold, "txtGold", GameDataManager::gold);
    if (type == AwardType::diamond) pulse(btndiam, "txtDiamond", GameDataManager::diamond);
    if (type == AwardType::strength) pulse(btnStrength, "txtStrength", GameDataManager::strenth);
}

// `currency` is the amount at the time of the call, so a change during the delay does not show
// until something refreshes the counter again.
Routine TopUiManager::ChangeCurrencyShowDelay(float delay, Ref<Text> text, int currency) {
    co_await Seconds{delay};
    text->text = ToText(currency);
}

Routine TopUiManager::RefreshGoldResultDelay(float delay) {
    co_await Seconds{delay};
    RereshCurrencyDelay(AwardType::gold);
}

Routine TopUiManager::RefreshDiamondResultDelay(float delay) {
    co_await Seconds{delay};
    RereshCurrencyDelay(AwardType::diamond);
}

Ref<Object> TopUiManager::GetCurrencyImage(CurrencyType type) const {
    // Every type other than gold gets the diamond icon.
    return type == CurrencyType::gold ? ChildOf(btnGold, "imgGold") : ChildOf(btndiam, "imgDiamond");
}

Ref<Object> TopUiManager::GetConsumablesImage(AwardType type) const {
    switch (type) {
        case AwardType::gold: return GetCurrencyImage(CurrencyType::gold);
        case AwardType::diamond: return GetCurrencyImage(CurrencyType::diamond);
        // Strength is the one icon checked for here, because a bar may have no strength counter.
        // Callers must be ready for null.
        case AwardType::strength: return btnStrength ? ChildOf(btnStrength, "imgStrength") : nullptr;
        default: return nullptr;
    }
}

// ---- Strength

void TopUiManager::BeginCheckStrenthRestroe() {
    RefreshStrength();
    RefreshStrengthRestoreTime();
    // Stops the earlier poll first. Without this, calling again after spending strength would
    // leave two routines running, each granting points.
    Stop(strengthPoll);
    strengthPoll = Run(CheckStrengthRestore(kStrengthPollPeriod));
}

void TopUiManager::RefreshStrengthRestoreTime() {
    if (!btnStrength) return;
    // The countdown shows only below the threshold; at or above it the text is hidden and no time
    // is worked out.
    const bool isRefilling = GameDataManager::strenth < GameConfig::maxStrenthRestroeThreshold;
    SetShown(btnStrength, "txtCutDown", isRefilling);
    if (isRefilling)
        SetText(btnStrength, "txtCutDown", CDManager::TransToMSDataTime(CDManager::CalStrengthSurplusTime()));
}

// Waits, then polls every half second until no refill is needed, and then ends for good. That is
// why BeginCheckStrenthRestroe has to be called again once strength has been spent.
Routine TopUiManager::CheckStrengthRestore(float delay) {
    co_await Seconds{delay};
    while (CDManager::IsNeedRestoreStrength()) {
        // Grants at most one point a pass, so if several are due they arrive half a second apart,
        // each with its own animation.
        if (CDManager::IsRestoreStrength()) {
            CDManager::RestoreOneStrength();
            ShowRestoreStrength();
        }
        RefreshStrengthRestoreTime();
        co_await Seconds{kStrengthPollPeriod};
    }
    // Strength that was bought or won ends the refill too, and must not leave a frozen countdown.
    RefreshStrengthRestoreTime();
}

void TopUiManager::ShowRestoreStrength() {
    Run(UIBaseManager::RefreshCurrcencyDelay(this, 0.8f, AwardType::strength));
    Run(ShowAwardCountDelay(0, AwardType::strength, 1));
    RefreshStrength();
}

// Not a coroutine itself: the counter's parent and position are read at the call, not after the
// delay. It needs btnStrength, and UiInit starts the poll that leads here only when the bar has
// one.
Routine TopUiManager::ShowAwardCountDelay(float delay, AwardType type, int award) {
    const Object& counter = btnStrength->object();
    return UIBaseManager::ShowAwardCountDelay(delay, counter.Parent(), type, award,
                                              counter.LocalPosition() + Vec3(75, -75, 0));
}

// ---- Shops

bool TopUiManager::OpenShop(bool& isOpen, std::string_view name) {
    // Sets the flag and tests its old value in one step, so a second click pushes no second
    // border. The coin and diamond shops share isTopBan and shut each other out; the strength shop
    // has its own flag, so the diamond shop can open above it.
    if (std::exchange(isOpen, true)) return false;
    if (palMask) palMask->Show();
    UIBaseManager::PushBorder(name, BorderShowMode::flyFromTop, this);
    return true;
}

void TopUiManager::CloseShop(bool& isOpen) {
    // A close without a matching open must not pop a border that belongs to something else.
    if (!std::exchange(isOpen, false)) return;
    if (palMask) palMask->Hide();
    UIBaseManager::PopBorder();
    // Particles return only when the last border has gone. Closing the diamond shop over the
    // strength shop leaves one border, so they stay hidden.
    if (UIBaseManager::GetBorderCount() == 0) UIBaseManager::ShowParticles(true);
}

void TopUiManager::ClickCoinShop() {
    if (OpenShop(UIBaseManager::isTopBan, "palCoins")) UIBaseManager::HideParticles(true);
}

void TopUiManager::ClickCoinShopFor(Ref<Component> whoDoThis) {
    // Checked before the shop opens, because ClickCoinShop sets the flag. While a shop is open,
    // the component already waiting for its purchase is kept.
    if (!UIBaseManager::isTopBan) whoIsDoingIap = whoDoThis;
    ClickCoinShop();
}

void TopUiManager::ClickDiamondShop() {
    // OpenShop has to come first in the condition: it does the opening, and the particles are
    // touched only if it succeeded. In the menus they are left as they are.
    if (OpenShop(UIBaseManager::isTopBan, "palDiamond") && gameUi) UIBaseManager::HideParticles(true);
}

void TopUiManager::ClickDiamondShopFor(Ref<Component> whoDoThis) {
    if (!OpenShop(UIBaseManager::isTopBan, "palDiamond")) return;
    // Set only after OpenShop has succeeded, so a refused click does not replace whoever is
    // waiting.
    whoIsDoingIap = whoDoThis;
    UIBaseManager::HideParticles(true);
}

void TopUiManager::ClickCloseCoinShop() {
    CloseShop(UIBaseManager::isTopBan);
}

void TopUiManager::ClickCloseDiamShop() {
    // Outside a HUD the usual path also hides the mask and may bring the particles back; the HUD
    // path below only clears the flag and pops the border.
    if (!gameUi) return CloseShop(UIBaseManager::isTopBan);
    UIBaseManager::isTopBan = false;
    UIBaseManager::PopBorder();
}

void TopUiManager::ClickBtnStrength() {
    if (OpenShop(UIBaseManager::isShowStrength, "palStrength")) UIBaseManager::HideParticles(true);
}

void TopUiManager::ClickBtnCloseStrength() {
    // The diamond shop may lie over it and leave a sliver of the close button in reach.
    if (!UIBaseManager::isTopBan) CloseShop(UIBaseManager::isShowStrength);
}

// Fills the shops at once when the products are already there. Otherwise it starts a load, handing
// over the wait limit and this bar.
void TopUiManager::CheckIapProducts() {
    if (RechargeDataManager::IsLoadProductsSuc()) {
        LoadIapProductsCallback();
    } else {
        Run(RechargeDataManager::LoadProducts(kProductsWait, this));
    }
}

void TopUiManager::LoadIapProductsCallback() {
    // Each panel is optional, so a bar refreshes just those it has.
    if (coinsShopUi) coinsShopUi->LoadCoinItems();
    if (diamondShopUi) diamondShopUi->LoadCoinItems();
    if (rechargetGiftUi) rechargetGiftUi->InitUi();
}

void TopUiManager::ShowPurchaseEnded(const RechargeData* delivered) {
    // Cleared even when nothing was delivered, so that a purchase that came to nothing leaves no
    // listener behind for the next.
    whoIsDoingIap = nullptr;
    if (!delivered) return;
    // A gift pack, index 0 or higher, pulses both currencies; another product pulses only the one
    // it is sold for.
    if (RechargeDataManager::GiftPackOf(*delivered) >= 0) {
        RereshCurrencyDelay(AwardType::gold);
        RereshCurrencyDelay(AwardType::diamond);
        // A bar without the panel never shows its button.
        if (rechargetGiftUi) CheckHasRechargeGift();
    } else {
        RereshCurrencyDelay(delivered->type == CurrencyType::diamond ? AwardType::diamond : AwardType::gold);
    }
}

// ---- Profile

void TopUiManager::RefreshSelfInfo() {
    RefreshGoogleSelfLB();
    SetText(imgFBbtm, "txtLev", GameDataManager::lev);
    SetText(imgFBbtm, "txtExp", GameDataManager::GetCurLevGradeExp());
    ChildOf<Slider>(imgFBbtm, "sldExp")->SetValue(GameDataManager::CalPrecentGrade());
}

void TopUiManager::RefreshGoogleSelfLB() {
    GameSDKManager& bridge = *GameSDKManager::s_instance;
    // Signed out, the picture flag is reset so that the next sign-in asks for the user's data
    // again. Signed in, the data is requested until the flag is set, and from then on the head
    // image is drawn from it.
    if (!bridge.isGoogleLogin) {
        bridge.isLoadTexture = false;
    } else if (!bridge.isLoadTexture) {
        bridge.BeginGGPLoginWithUsrInfoProc(this);
    } else {
        UIBaseManager::RefreshHeadImage(imgHead, TextrueIndex::selfHead, bridge.selfGGPLB.headUri, this);
    }
    RefreshCountry();
    if (const Ref<Text> name = imgFBbtm->object().Find<Text>("txtName")) {
        // Without a sign-in the name shown is the local user id.
        name->text = bridge.isGoogleLogin ? bridge.selfGGPLB.name : GameDataManager::showUserId;
    }
}

void TopUiManager::RefeshSelfWhenLoginSuc() {
    // Must be set before the refresh, which would otherwise start the user-info request again
    // instead of showing the picture.
    GameSDKManager::s_instance->isLoadTexture = true;
    RefreshGoogleSelfLB();
}

void TopUiManager::RefreshCountry() {
    UIBaseManager::RefreshCountrySprite(CountryManager::selectIndex, ChildOf<Image>(imgHead, "imgContry"));
}

void TopUiManager::GoogleLogin() {
    if (UIBaseManager::isTopBan) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    GameSDKManager::s_instance->BeginGGPLoginUnlessDone(this);
}

void TopUiManager::ClickFacebookEnd() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    GameSDKManager::s_instance->BeginLoginWithUsrInfoProc(this);
}

void TopUiManager::downloadPicture(std::string url, Ref<Image> image) {
    Run(GETTexture(std::move(url), image));
}

Routine TopUiManager::GETTexture(std::string picURL, Ref<Image> image) {
    return UIBaseManager::UpdateImageWithTexture(std::move(picURL), image, TextrueIndex::selfHead);
}

// ---- Gift packs

void TopUiManager::OpenGiftPacks() {
    UIBaseManager::PushBorder("palRechargeGift", BorderShowMode::flyFromTop, this);
    UIBaseManager::HideParticles(true);
}

void TopUiManager::ShowRechargeGift() {
    // Filled before the border is pushed, so the panel does not appear with old contents.
    rechargetGiftUi->InitUi();
    OpenGiftPacks();
}

void TopUiManager::CheckPushRechargeGift() {
    if (GiftDataManager::GetCanRechargeGiftCount() <= 0 || !CDManager::CanPushGift()) return;
    rechargetGiftUi->AutoPushUi();
    OpenGiftPacks();
    // Called only when the offer was really opened; the early return above leaves the push timing
    // untouched.
    CDManager::RefreshPushGift();
}

bool TopUiManager::CheckHasRechargeGift() {
    const bool hasPacks = GiftDataManager::GetCanRechargeGiftCount() > 0;
    if (btnRechargeGift) SetShown(btnRechargeGift, hasPacks);
    return hasPacks;
}

void TopUiManager::TellPlayerOpenGift() {
    const Ref<Object> picture = ChildOf(btnRechargeGift, "imgFrenulum");
    Tween::Sequence()
        .Append(Tween::Scale(picture, 1.1f, 0.5f))
        .Append(Tween::Scale(picture, 1, 0.5f))
        .Delayed(2)
        .Loops(Tween::kForever);
}

// ---- Navigation

void TopUiManager::GotoEquipShop() {
    UIBaseManager::PushAndGotoCvs("cvsEquipShop");
}

void TopUiManager::ClickGooglePlusEnd() {
    UIBaseManager::PushAndGotoCvs("cvsStastics");
}

void TopUiManager::BackToMainMenu() {
    UIBaseManager::BackAndHideCvs();
}

}  // namespace game
