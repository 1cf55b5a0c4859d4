/*
 * Fills the gift screen with a card for each kind that is due, and pays a gift when its card is
 * clicked. A click credits the awards and raises the stored count at once; timers then fade the
 * card out and either bring it back with the next gift or remove it. isDeleting bars further
 * clicks from the receipt until EnableContentGrid clears it. A card's index must match its place
 * among the children of giftContent, since the click finds the card by it.
 */
#include "economy/rewards/GiftBoxUi.h"

#include "economy/rewards/Awards.h"
#include "economy/rewards/GiftDataManager.h"
#include "engine/ui/Layout.h"
#include "foundation/DescManager.h"
#include "foundation/ResourceManager.h"
#include "platform/GameSDKManager.h"
#include "screens/BottomManager.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr Awards::SlotNames kSlots{"btmaward", "txtData"};
constexpr float kFadeTime = 0.3f;

}  // namespace

COMPONENT(GiftBoxUi, Component) {
    FIELDS(giftContent, canvas, bottomManager, topUiManager, palMask);
    HANDLERS(EnableContentGrid);
}

COMPONENT(GiftBoxItem, Component) {
    HANDLERS(ClickBtnReceive);
}

void GiftBoxUi::InitUi() {
    UIBaseManager::UiInit(palMask);
    GameSDKManager::s_instance->HideBanner();
    // Cleared at each showing, since a flag left set would make every click on a card do nothing.
    isDeleting = false;
    LoadItems();
}

void GiftBoxUi::OnUpdate() {
    if (Input::BackPressed()) UIBaseManager::EspaseProc();
}

void GiftBoxUi::OnHidden() {
    UIBaseManager::OnDisableProc();
}

// ---- The cards

void GiftBoxUi::LoadItems() {
    DestroyChildren(giftContent);
    ShowWhetherEmpty(GiftDataManager::GetReceiveGiftCount() <= 0);
    // Counts only the cards made, not the table's entries: if entry 0 is not due and entry 1 is,
    // the card of entry 1 gets index 0.
    int position = 0;
    for (int i = 0; i < GiftDataManager::GetGiftDataCount(); ++i) {
        const GiftType type = GiftDataManager::GetGiftData(i)->type;
        if (GiftDataManager::IsGiftDue(type)) LoadItem(position++, type);
    }
}

void GiftBoxUi::LoadItem(int index, GiftType type) {
    const Ref<GiftBoxItem> item = ResourceManager::CreateUiObj("giftItem", giftContent)->Get<GiftBoxItem>();
    item->gifBoxUi = this;
    item->index = index;
    item->type = type;
    SetSprite(item, "imgKind", type == GiftType::gradeLev ? "icons/gift" : "icons/trophy");
    RefreshItem(item, type);
}

void GiftBoxUi::RefreshItem(Widget item, GiftType type) {
    const GiftLevData& tier = GiftDataManager::GetGradeGiftLevData(type);
    SetDesc(item, type);
    Awards::Show(item, tier.awtype, tier.award, kSlots);
}

void GiftBoxUi::SetDesc(Widget item, GiftType type) {
    std::string text = DescManager::ParseDescString(GiftDataManager::GetGiftData(type)->desc);
    // The gift on offer is for the level after the last one received: with levCounts at 3 the text
    // ends in 4.
    if (type == GiftType::gradeLev) text += ToText(GiftDataManager::levCounts + 1);
    SetText(item, "txtDesc", std::move(text));
}

// ---- Receiving

void GiftBoxUi::ClickBtnReceiveGift(int index, GiftType type) {
    // The due test must stay first: a refused click then leaves isDeleting alone, whereas setting
    // it without the rest of the receipt would block the cards with no timer to clear it.
    if (!GiftDataManager::IsGiftDue(type) || std::exchange(isDeleting, true)) return;
    // Taken before ReceiveGift raises the count, after which the same call could return the next
    // gift's tier.
    const GiftLevData& tier = GiftDataManager::GetGradeGiftLevData(type);
    const Ref<Object> card = giftContent->Child(index);
    for (int i = 0; i < Awards::Count(tier.awtype); ++i) {
        const AwardType award = tier.awtype[i];
        Awards::Credit(award, tier.award[i], Awards::kGiftBox);
        Awards::RefreshCounterOnArrival(topUiManager, award);
        // The flights start 0.1 seconds apart and outlive this call, so the lambda captures its
        // values by copy.
        After(i * 0.1f, [=, this] { Awards::FlyToBar(Awards::Icon(card, i, kSlots), topUiManager, award); });
    }
    GiftDataManager::ReceiveGift(type);
    bottomManager->RefreshGiftData();

    UnEnableContentGrid();
    FadeOutAndCheckGift(card->Get<GiftBoxItem>());
    Run(CheckHasOtherGift());
}

/// The other cards keep their places meanwhile.
void GiftBoxUi::UnEnableContentGrid() {
    giftContent->Get<Layout>()->SetEnabled(false);
    // Called by name, so the string must match the handler registered above. The 0.6 seconds cover
    // the fade-out and the equal pause before a card is restored.
    CallLater("EnableContentGrid", 2 * kFadeTime);
}

void GiftBoxUi::EnableContentGrid() {
    giftContent->Get<Layout>()->SetEnabled(true);
    isDeleting = false;
}

void GiftBoxUi::FadeOutAndCheckGift(Ref<GiftBoxItem> item) {
    FadeAll(item, 0, kFadeTime);
    After(kFadeTime, [this, item] { CheckGift(item); });
}

void GiftBoxUi::CheckGift(Ref<GiftBoxItem> item) {
    // The count was raised at the click, so this asks about the gift after the one just paid.
    if (GiftDataManager::IsGiftDue(item->type)) {
        After(kFadeTime, [item] { RestoreItemFade(item); });
    } else {
        item->object().Destroy();
        ReOrderItems(item);
    }
}

void GiftBoxUi::RestoreItemFade(Ref<GiftBoxItem> item) {
    // The contents change while the card is still invisible, before it fades in.
    RefreshItem(item, item->type);
    FadeAll(item, 1, kFadeTime);
}

void GiftBoxUi::ReOrderItems(Ref<GiftBoxItem> removed) {
    int position = 0;
    for (const Ref<GiftBoxItem>& item : giftContent->GetAll<GiftBoxItem>()) {
        // The removed card is skipped by comparison, in case the content still lists it. With
        // cards 0 and 1, removing the first turns the second into 0.
        if (item != removed) item->index = position++;
    }
}

Routine GiftBoxUi::CheckHasOtherGift() {
    co_await Seconds{2};
    if (GiftDataManager::GetReceiveGiftCount() <= 0) ShowWhetherEmpty(true);
}

/// The picture over the cards makes way for the empty box.
void GiftBoxUi::ShowWhetherEmpty(bool isEmpty) {
    SetShown(canvas, "txtNogift", isEmpty);
    SetShown(canvas, "hero", !isEmpty);
}

}  // namespace game
