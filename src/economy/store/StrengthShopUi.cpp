/*
 * Sells strength for diamonds without going through the store. LoadCoinItems makes a row for each
 * pack, and a row's tap returns to the shop with its index. ClickBuy takes the diamonds, grants
 * the strength at once and starts a rain of icons, during which isBuying turns further taps away.
 */
#include "economy/store/StrengthShopUi.h"

#include "economy/store/RechargeDataManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "platform/UmengTrack.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

// One icon falls per frame, so this is also how many frames a purchase blocks the next.
constexpr int kRainCount = 50;

}  // namespace

COMPONENT(StrengthShopUi, Component) {
    FIELDS(content, strengthItem, imgAwardModel, canvas, topUiManager);
}

void StrengthShopUi::LoadCoinItems() {
    DestroyChildren(content);
    for (int row = 0; row < RechargeDataManager::GetStrengthDataCount(); ++row) {
        const Ref<StrengthItem> item = strengthItem.Instantiate(content)->Get<StrengthItem>();
        // The row must know its index before SetItemContent looks the pack up.
        item->SetCurrencyInfo(this, row);
        item->SetItemContent();
    }
}

void StrengthShopUi::ClickBuy(int index) {
    if (isBuying) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    const StrengthData* pack = RechargeDataManager::GetStrengthData(index);
    if (!pack) return;
    // The price is cut to whole diamonds, so 20.0 takes 20. When the charge is refused, the
    // diamond shop opens instead and no strength is granted.
    if (!GameDataManager::ChangeDiamond(-static_cast<int>(pack->price)))
        return topUiManager->ClickDiamondShop();

    isBuying = true;
    GameDataManager::ChangeStrenth(pack->count);
    topUiManager->ReflushDiamond();
    Run(RecharSuccess());
    UmengTrack::Track(UmengTrack::BuyItem, 1, "strenth", "", pack->price);
}

Routine StrengthShopUi::RecharSuccess() {
    // Half the screen's width less a margin of 10, divided by the canvas scale: a width of 1080 at
    // scale 2 gives 265 to either side.
    const float range = (static_cast<int>(Screen::Size().x) / 2 - 10) / GameDataManager::screenScale.x;
    // Runs beside the rain, so the strength display catches up after 0.8 seconds without holding
    // up the icons.
    Run(RefreshResultDelay(0.8f));
    for (int i = 0; i < kRainCount; ++i) {
        const Ref<Object> icon = imgAwardModel.Instantiate(canvas);
        UIBaseManager::LiftOverBorders(*icon);
        icon->SetLocalX(icon->LocalPosition().x + Random::Float(-range, range));
        const float fallTime = Random::Float(0.3f, 0.8f);
        Tween::LocalMoveY(icon, -Screen::Size().y - 30, fallTime).With(Ease::linear);
        icon->Destroy(fallTime + 0.1f);
        co_await NextFrame{};
    }
    isBuying = false;
}

Routine StrengthShopUi::RefreshResultDelay(float delay) {
    co_await Seconds{delay};
    topUiManager->RereshCurrencyDelay(AwardType::strength);
}

COMPONENT(StrengthItem, Component) {
    HANDLERS(ClickBuy);
}

void StrengthItem::SetCurrencyInfo(Ref<StrengthShopUi> shop, int row) {
    strengthShopUi = shop;
    index = row;
}

void StrengthItem::SetItemContent() {
    const StrengthData& pack = *RechargeDataManager::GetStrengthData(index);
    SetText(this, "txtCount", fmt::format("X {}", pack.count));
    SetText(this, "txtDesc", pack.desc);
    SetText(this, "txtBuy", ToText(pack.price));
    SetSprite(this, "imgCount", "public/" + pack.coinPath);
    // The badge and the old count appear only with a bonus: count 120, orgcount 100 and bonus 20
    // show "X 120", "+20%" and "x 100".
    SetShown(this, "btmBounds", pack.bonus > 0);
    SetText(this, "txtAdd", fmt::format("+{}%", pack.bonus));
    SetShown(this, "txtOrgCount", pack.bonus > 0);
    SetText(this, "txtOrgCount", fmt::format("x {}", pack.orgcount));
}

void StrengthItem::ClickBuy() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    strengthShopUi->ClickBuy(index);
}

}  // namespace game
