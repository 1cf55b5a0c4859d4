/*
 * Runs the gift pack panel from list to purchase. InitUi and AutoPushUi choose packs by index, and
 * ShowPacks replaces the cards a frame later. A card's tap comes back through BuyGiftRequest,
 * which remembers the pack in curIndex and bills the store; BuyCallback then shows the outcome for
 * that same pack. ShowWaiting follows the store's pending state on every update, so the veil goes
 * up and down whichever shop began the purchase.
 */
#include "economy/store/RechargetGiftUi.h"

#include <fmt/ranges.h>

#include "economy/equipment/EquipDataManager.h"
#include "economy/rewards/GiftDataManager.h"
#include "economy/store/RechargeDataManager.h"
#include "economy/store/RechargetGiftItem.h"
#include "economy/store/StoreWait.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/PublicFunction.h"
#include "foundation/ResourceManager.h"
#include "platform/GameSDKManager.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

// Both the most cards that an unasked opening lists and the number of packs above which the full
// list shows its arrow.
constexpr int kCardsInView = 2;
/// Below this level, a player who has bought nothing is offered the cheapest packs.
constexpr int kSeasonedLevel = 12;
// Has to outlast the 0.3 second fade in RemoveBoughtCard.
constexpr float kRemoveTime = 0.5f;

// Gives indices into the whole pack table, not positions among the unbought: with pack 1 bought
// out of four, the result is 0, 2, 3.
std::vector<int> UnboughtPacks() {
    std::vector<int> packs;
    for (int i = 0; i < GiftDataManager::GetRechargeGiftCount(); ++i) {
        if (!GiftDataManager::IsRechargeGiftBuy(i)) packs.push_back(i);
    }
    return packs;
}

// Draws at random and rejects bought packs and repeats until it has enough. The target is the
// smaller of 2 and the unbought count, so one pack left gives one card and none left gives an
// empty list. The loop ends only because that count agrees with IsRechargeGiftBuy.
std::vector<int> PacksToPush() {
    const int unbought = GiftDataManager::GetCanRechargeGiftCount();
    if (unbought == 4 && GameDataManager::lev < kSeasonedLevel) return {0, 1};
    std::vector<int> chosen;
    while (std::ssize(chosen) < std::min(unbought, kCardsInView)) {
        const int pack = Random::Range(0, GiftDataManager::GetRechargeGiftCount());
        if (!GiftDataManager::IsRechargeGiftBuy(pack) && !Contains(chosen, pack)) chosen.push_back(pack);
    }
    return chosen;
}

std::string GeGiftContentDesc(const RechargeGiftData& pack) {
    std::vector<std::string> parts;
    for (const auto& [type, amount, id] : ContentsOf(pack)) {
        if (type == AwardType::equip) parts.push_back(EquipDataManager::GetEquipData(id).name);
        if (type == AwardType::diamond) parts.push_back(fmt::format("{} cash", amount));
        if (type == AwardType::gold) parts.push_back(fmt::format("{} coins", amount));
    }
    return fmt::to_string(fmt::join(parts, kPackJoiner));
}

}  // namespace

// RemoveBoughtCard asks for EnableContentGrid by name through CallLater, so the name there and the
// one listed here must change together.
COMPONENT(RechargetGiftUi, Component) {
    FIELDS(giftContent, topUiManager, cvsUI);
    HANDLERS(ClickBtnCloseGift, EnableContentGrid);
}

void RechargetGiftUi::OnLoaded() {
    topUiManager->rechargetGiftUi = this;
}

// ---- The list

void RechargetGiftUi::InitUi() {
    ShowPacks(UnboughtPacks());
    const Ref<Object> arrow = ChildOf(this, "imgDown");
    arrow->SetActive(GiftDataManager::GetRechargeGiftCount() > kCardsInView);
    // The list may be filled many times, but the arrow's endless bounce is started once. A second
    // start would add another loop and could take a height in mid-bounce for the resting one.
    if (std::exchange(isInit, true)) return;
    const float restY = arrow->LocalPosition().y;
    Tween::Sequence()
        .Append(Tween::LocalMoveY(arrow, restY - 20, 0.8f))
        .Append(Tween::LocalMoveY(arrow, restY, 0.8f))
        .Loops(Tween::kForever);
}

void RechargetGiftUi::AutoPushUi() {
    ShowPacks(PacksToPush());
    SetShown(this, "imgDown", false);
}

void RechargetGiftUi::ShowPacks(std::vector<int> packs) {
    DestroyChildren(giftContent);
    giftContent->GetAbove<ScrollView>()->SetPosition(1);
    // The menu asks for the short list while the bar's request for the full one is still waiting.
    Stop(listing);
    // The function owns its list of packs, since it runs after this call has returned.
    listing = After(0, [this, packs = std::move(packs)] {
        for (const int pack : packs) CreateCard(pack);
    });
}

void RechargetGiftUi::CreateCard(int index) {
    const RechargeData* product = RechargeDataManager::GetGiftData(index);
    // A pack that no product sells gets no card, so BuyGiftRequest can count on a product for any
    // card that is tapped.
    if (!product) return;
    const RechargeGiftData& pack = *GiftDataManager::GetRechargetGiftData(index);
    const char* card = pack.type == GiftType::starterRecharge ? "itemGiftWithProp" : "itemGiftNoProp";
    // Asking for the base class finds either kind of card, and the virtual SetEquipContent fills
    // it in its own way.
    const auto item = ResourceManager::CreateUiObj(card, giftContent)->Get<RechargetGiftItem>();
    item->giftUi = this;
    item->giftIndex = index;
    item->SetItemContent(pack, product->price);
    // ShowStoreWait touches buttons only when the waiting state changes, so a card made during a
    // wait has to start greyed out.
    ChildOf<Button>(item, "btnBuy")->interactable = !isShowingWait;
}

void RechargetGiftUi::ClickBtnCloseGift() {
    UIBaseManager::PopBorder();
    SetShown(this, "imgDown", false);
    // The particles come back only once no other border is left open.
    if (UIBaseManager::GetBorderCount() == 0) UIBaseManager::ShowParticles(true);
}

// ---- Buying

void RechargetGiftUi::BuyGiftRequest(int index) {
    // A bought pack's card lingers while it fades.
    if (GiftDataManager::IsRechargeGiftBuy(index) || GameSDKManager::IsPurchasePending()) return;
    // The answer comes back without an index, so BuyCallback relies on this one.
    curIndex = index;
    GameSDKManager::s_instance->DoBilling(RechargeDataManager::GetGiftData(index)->productid, this, 2, 0);
    ShowWaiting();
}

void RechargetGiftUi::ShowWaiting() {
    ShowStoreWait(isShowingWait, *ChildOf(this, "palWaiting"), *giftContent);
}

void RechargetGiftUi::BuyCallback(bool result) {
    ShowWaiting();
    // A failed purchase changes nothing in the list: the pack stays for sale and only the popup
    // tells of it.
    if (result) return ShowPackDelivered();
    const Ref<Object> popup =
        UIBaseManager::PushNewBorder("palCompleteSuccess", cvsUI, BorderShowMode::scaleUp);
    SetShown(popup, "palSuccess", false);
    SetShown(popup, "palFailure", true);
    SetText(popup, "palFailure/Text", "complete failed!");
}

// Only shows what has already been granted: it refreshes the currency displays that the pack
// touched, fades the card and names the contents.
void RechargetGiftUi::ShowPackDelivered() {
    MusicManager::PlaySoundWithEvent(SoundEvent::sale);
    for (const auto& [type, amount, id] : ContentsOf(*GiftDataManager::GetRechargetGiftData(curIndex))) {
        if (type == AwardType::diamond) Run(topUiManager->RefreshDiamondResultDelay(0.1f));
        if (type == AwardType::gold) Run(topUiManager->RefreshGoldResultDelay(0.1f));
    }
    RemoveBoughtCard();
    // Only if it is open on top: the answer may come while the player is in a shop of the bar.
    const auto& borders = UIBaseManager::GetBorders();
    const bool isOnTop = !borders.empty() && borders.back().name == object().name;
    // This must come before the success popup is pushed, because closing pops the topmost border,
    // which would then be the popup.
    if (!topUiManager->CheckHasRechargeGift() && isOnTop) ClickBtnCloseGift();
    SetText(UIBaseManager::PushNewBorder("palBuyGiftSuccess", cvsUI, BorderShowMode::scaleUp), "Text",
            fmt::format("You have got {}, enjoy your game!",
                        GeGiftContentDesc(*GiftDataManager::GetRechargetGiftData(curIndex))));
}

/// The other cards keep their places until it has gone.
void RechargetGiftUi::RemoveBoughtCard() {
    // If the bought pack has no card in the present list, nothing fades, but the layout is still
    // switched back on after the delay.
    giftContent->Get<Layout>()->SetEnabled(false);
    CallLater("EnableContentGrid", kRemoveTime);
    for (const Ref<RechargetGiftItem>& card : giftContent->GetAll<RechargetGiftItem>()) {
        if (card->giftIndex != curIndex) continue;
        FadeAll(card, 0, 0.3f);
        card->object().Destroy(kRemoveTime);
    }
}

void RechargetGiftUi::EnableContentGrid() {
    giftContent->Get<Layout>()->SetEnabled(true);
}

}  // namespace game
