/*
 * Gives the tabs a common way to build, animate and mark their cards. LoadItems clears the list,
 * and a frame later the derived class's LoadItem makes each card before they slide in. A tap
 * travels the other way, from TaskItem up to the tab's own ClickBtnReceive.
 */
#include "economy/rewards/TaskTab.h"

#include "economy/rewards/ViewAdvForDouble.h"
#include "engine/ui/ScrollView.h"
#include "foundation/MusicManager.h"
#include "screens/BottomManager.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {

COMPONENT(TaskTab, Component) {
    FIELDS(topUiManager, bottomManager, viewAdvForDouble, imgReceive);
}

COMPONENT(TaskItem, Component) {
    HANDLERS(ClickBtnReceive);
}

void TaskTab::ClearItemContents() {
    DestroyChildren(Content());
}

void TaskTab::LoadItems(int count) {
    ClearItemContents();
    object().GetAll<ScrollView>().front()->SetPosition(1);
    Run(LoadItemsDelay(count));
}

Routine TaskTab::LoadItemsDelay(int count) {
    // Until then the old cards still hold their indexes.
    co_await NextFrame{};
    for (int i = 0; i < count; ++i) LoadItem(i);
    ItemsFlyInOneByOne();
}

void TaskTab::ItemsFlyInOneByOne() {
    // Each card starts 0.15 seconds after the one before: cards 0, 1 and 2 at 0, 0.15 and 0.3
    // seconds.
    for (int i = 0; i < Content()->ChildCount(); ++i)
        Run(UIBaseManager::FlyInItemFromRightDelay(i * 0.15f, CardFace(i)));
}

void TaskTab::RefreshCanReceiveCountCount() {
    const int count = CountToReceive();
    SetShown(imgReceive, count > 0);
    SetText(imgReceive, "txtCount", count);
}

void TaskTab::RefreshBadges() {
    RefreshCanReceiveCountCount();
    bottomManager->RefreshReceiveData();
}

void TaskTab::ShowProgress(Widget itemShow, int progress, int goal) {
    // The cast keeps the fraction: 3 of 4 gives 0.75, where integer division would give 0.
    ChildOf<Slider>(itemShow, "percent/sldPercent")->SetValue(static_cast<float>(progress) / goal);
    SetText(itemShow, "percent/txtPercent", fmt::format("{}/{}", progress, goal));
}

void TaskTab::FadeToReceived(Widget itemShow) {
    UIBaseManager::FideIn(ChildOf(itemShow, "btmReceived"), 0.3f, Ease::inQuad);
    // Hidden at once, while the received mark is still fading in.
    SetShown(itemShow, "btnReceive", false);
}

Routine TaskTab::ShowCompleteDelay(float delay, Widget itemShow) {
    co_await Seconds{delay};
    UIBaseManager::ShowAndScaleDown(ChildOf(itemShow, "imgComplete"), 0.2f);
}

void TaskItem::ClickBtnReceive() {
    if (std::exchange(isReceiving, true)) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::compeleteOnmeMission, -1);
    // The tab is looked up among the objects above, so a card has to sit inside one.
    object().GetAbove<TaskTab>()->ClickBtnReceive(index);
}

}  // namespace game
