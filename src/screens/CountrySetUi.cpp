/*
 * Fills a pop-up with one item for each country code and lets a tap on an item change the stored
 * choice. The items are created in index order after a short delay, and CancelLastSelect relies on
 * that order to find the old mark. A tapped item clears that mark, stores its own index and has
 * the top bar redraw its flag.
 */
#include "screens/CountrySetUi.h"

#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "screens/CountryManager.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {

COMPONENT(CountrySetUi, Component) {
    FIELDS(content, scrollbar);
    HANDLERS(ClickBtnClose);
}

void CountrySetUi::SetTopUi(Ref<TopUiManager> topUi) {
    topUiManager = topUi;
}

void CountrySetUi::Init() {
    SetText(this, "btmCountry/btmUserName/txtName", GameDataManager::showUserId);
    // An item left in content would shift the new ones, and child i would no longer be country i.
    DestroyChildren(content);
    Run(LoadItemsDelay(0.05f));
    // Starts later than the 0.05-second load, so the items exist when the list is scrolled.
    Run(SelectItemDelay(0.2f));
}

Routine CountrySetUi::LoadItemsDelay(float delay) {
    co_await Seconds{delay};
    for (int index = 0; index < CountryManager::GetCountryCount(); ++index) LoadItem(index);
}

Routine CountrySetUi::SelectItemDelay(float delay) {
    co_await Seconds{delay};
    // Choice 60 of 240 scrolls to 0.25.
    scrollbar->SetValue(static_cast<float>(CountryManager::selectIndex) /
                        static_cast<float>(CountryManager::GetCountryCount()));
}

void CountrySetUi::LoadItem(int index) {
    ResourceManager::CreateUiObj("itemCountry", content)->Get<CountryItemUi>()->SetContent(index, this);
}

void CountrySetUi::CancelLastSelect() {
    // The stored choice may lie outside the list.
    if (const Ref<Object> item = content->Child(CountryManager::selectIndex)) SetShown(item, "select", false);
}

void CountrySetUi::ClickBtnClose() {
    UIBaseManager::PopRemoveBorder();
}

COMPONENT(CountryItemUi, Component) {
    HANDLERS(ClickItem);
}

void CountryItemUi::SetContent(int idx, Ref<CountrySetUi> parent) {
    index = idx;
    countrySetUi = parent;
    UIBaseManager::RefreshCountrySprite(index, object().Get<Image>());
    SetShown(this, "select", index == CountryManager::selectIndex);
}

void CountryItemUi::ClickItem() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickItem);
    if (index == CountryManager::selectIndex) return;
    // Must come before the new choice is stored, because it finds the old item through
    // selectIndex.
    countrySetUi->CancelLastSelect();
    CountryManager::SetPlayerCountry(index);
    SetShown(this, "select", true);
    countrySetUi->topUiManager->RefreshCountry();
}

}  // namespace game
