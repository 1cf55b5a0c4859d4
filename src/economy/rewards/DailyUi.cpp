/*
 * Draws the day's task cards and the area of the sixth task, and pays their awards on a click.
 * ReLoad sorts the tasks, then builds the cards and the sixth area; a card's index is its show
 * index, which finds both its widget and its data. A receipt is recorded in DailyDataManager, paid
 * through Awards, then reflected in the sixth task and the badges. DailysUi replaces only the
 * handling of the sixth task.
 */
#include "economy/rewards/DailyUi.h"

#include "economy/rewards/Awards.h"
#include "economy/rewards/DailyDataManager.h"
#include "economy/rewards/ViewAdvForDouble.h"
#include "foundation/DescManager.h"
#include "foundation/ResourceManager.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr int kCardCount = DailyDataManager::dailyCount - 1;
// The least awards that are worth the offer of a video
constexpr int kRichDiamonds = 5;
constexpr int kRichGold = 5000;

const DailyData* TotalTask() {
    return DailyDataManager::GetDailyDataWithType(TaskType::completeDaily);
}

std::string_view IconOf(TaskType type) {
    switch (type) {
        case TaskType::completeTraining: return "icons/mode-train";
        case TaskType::completeClassic: return "icons/mode-classic";
        case TaskType::completeRush: return "icons/mode-rush";
        case TaskType::shootAtRing: return "icons/target";
        case TaskType::winGameTimes: return "icons/trophy";
        default: return "icons/bullseye";
    }
}

void ShowTask(Widget root, const DailyData& data) {
    SetText(root, "txtDesc", DescManager::ParseDescString(data.desc, data.passdata, data.conddata));
    Awards::Show(root, data.awtype, data.award);
}

std::string MarkName(int number) {
    return fmt::format("comeplete{}", number);
}

}  // namespace

COMPONENT(DailyUi, TaskTab) {
    FIELDS(comleteCond, dailyContent);
    HANDLERS(ClickAllComplete);
}

COMPONENT(DailysUi, DailyUi) {}

COMPONENT(DailyItem, TaskItem) {}

// ---- The cards

void DailyUi::ReLoad() {
    // Sorting comes first because LoadItem looks tasks up by show index; sorting after it would
    // leave cards that show one task and receive another.
    DailyDataManager::ResetDailyShowOrder();
    LoadItems(kCardCount);
    LoadTotal();
}

int DailyUi::CountToReceive() const {
    return DailyDataManager::GetCanReceiveCount();
}

void DailyUi::LoadItem(int index) {
    ResourceManager::CreateUiObj("dailyItem", dailyContent)->Get<DailyItem>()->index = index;
    const Ref<Object> itemShow = CardFace(index);
    const DailyData& data = *DailyDataManager::GetDailyDataShow(index);
    ShowTask(itemShow, data);
    SetSprite(itemShow, "imgKind", IconOf(data.task));
    ShowProgress(itemShow, DailyDataManager::GetCompPercetCount(data.task), data.passdata);
    ShowStatus(itemShow, DailyDataManager::GetShowTaskStatus(index));
}

void DailyUi::ClickBtnReceive(int index) {
    const DailyData& data = *DailyDataManager::GetDailyDataShow(index);
    const Ref<Object> itemShow = CardFace(index);
    FadeToReceived(itemShow);
    Run(ShowCompleteDelay(0.3f, itemShow));
    // Recorded before RefreshTotal, which asks whether the sixth task has now been reached.
    DailyDataManager::ReceiveTask(index);
    // Raised before RefreshTotal, which fades in the mark with this number: going from 2 to 3
    // lights the third. The cap keeps it within the five marks.
    showReceiveCount = std::min(showReceiveCount + 1, kCardCount);
    ShowAward(data, itemShow);
    RefreshTotal();
    RefreshBadges();
    if (IsShowVedio(data)) OfferDouble(data);
}

void DailyUi::ShowAward(const DailyData& data, Widget itemShow) {
    Awards::Collect(itemShow, data.awtype, data.award, Awards::kTask, topUiManager);
}

// One award that reaches its threshold is enough, and amounts are not added up: 4 diamonds with
// 4999 gold gives false, 5 diamonds alone gives true.
bool DailyUi::IsShowVedio(const DailyData& data) {
    for (int i = 0; i < Awards::Count(data.awtype); ++i) {
        if (data.awtype[i] == AwardType::diamond && data.award[i] >= kRichDiamonds) return true;
        if (data.awtype[i] == AwardType::gold && data.award[i] >= kRichGold) return true;
    }
    return false;
}

void DailyUi::OfferDouble(const DailyData& data) {
    viewAdvForDouble->CheckHasAdv(data.awtype, data.award, SDKEventType::viewAdvForDoubleDaily);
}

// ---- The sixth task

void DailyUi::LoadTotal() {
    if (const DailyData* data = TotalTask()) ShowTask(comleteCond, *data);
    // Completed tasks less those still waiting are the ones received: 4 completed with 1 waiting
    // gives 3, so marks 1 to 3 show. A result of 5 brings up the button, 6 the finished picture.
    const int received = DailyDataManager::dailyCompleteCount - DailyDataManager::GetCanReceiveCount();
    showReceiveCount = std::min(received, kCardCount);
    for (int i = 1; i <= kCardCount; ++i) SetShown(comleteCond, MarkName(i), i <= showReceiveCount);
    SetShown(comleteCond, "imgComplete", received == DailyDataManager::dailyCount);
    SetShown(comleteCond, "btnReceive", received == kCardCount);
}

void DailyUi::RefreshTotal() {
    UIBaseManager::FideIn(ChildOf(comleteCond, MarkName(showReceiveCount)), 0.5f, Ease::inQuad);
    // True only for the call that records the completion, so the button appears with the receipt
    // that reaches the sixth task; on a later ReLoad, LoadTotal decides it from the counts.
    if (DailyDataManager::CheckCompleteTask(TaskType::completeDaily))
        SetShown(comleteCond, "btnReceive", true);
}

void DailyUi::ClickAllComplete() {
    // The flag is set in the same step that tests it, before anything is paid, so a second click
    // pays nothing.
    if (std::exchange(isReceiveAll, true)) return;
    SetShown(comleteCond, "btnReceive", false);
    ShowAward(*TotalTask(), comleteCond);
    FinishAllComplete(*TotalTask(), comleteCond);
}

// The offer to double is made whatever the size of the awards, without the IsShowVedio test that
// the cards go through.
void DailyUi::FinishAllComplete(const DailyData& data, Widget stamped) {
    Run(ShowCompleteDelay(0.1f, stamped));
    DailyDataManager::SetAllReceive();
    OfferDouble(data);
    RefreshBadges();
}

// ---- The sixth task as one button

void DailysUi::LoadTotal() {
    const Ref<Button> button = TotalButton();
    // Below 5 the button only shows a count such as 3/5; at exactly 5 it can be clicked; at 6 it
    // is disabled again and imgComplete joins imgCanReceive.
    const int received = DailyDataManager::GetReceiveCount();
    SetShown(button, "imgComplete", received > kCardCount);
    SetShown(button, "imgCanReceive", received >= kCardCount);
    SetShown(button, "txtCompleteCount", received < kCardCount);
    SetText(button, "txtCompleteCount", fmt::format("{}/{}", received, kCardCount));
    button->interactable = received == kCardCount;
}

void DailysUi::RefreshTotal() {
    if (DailyDataManager::CheckCompleteTask(TaskType::completeDaily)) LoadTotal();
}

void DailysUi::ClickAllComplete() {
    if (std::exchange(isReceiveAll, true)) return;
    const DailyData& data = *TotalTask();
    const Ref<Button> button = TotalButton();
    Run(UIBaseManager::HideObjDelay(2, button));
    // Only the display is staggered: the third award gets a delay of 0.6 seconds, while Credit is
    // called for each award within this loop, without waiting for the animation.
    for (int i = 0; i < Awards::Count(data.awtype); ++i) {
        const AwardType type = data.awtype[i];
        Run(UIBaseManager::ShowAwardCountDelay(i * 0.3f, ChildOf(button, "imgCanReceive"), type,
                                               data.award[i]));
        Awards::Credit(type, data.award[i]);
        if (type == AwardType::diamond) topUiManager->Run(topUiManager->RefreshDiamondResultDelay(0.8f));
        if (type == AwardType::gold) topUiManager->Run(topUiManager->RefreshGoldResultDelay(0.8f));
        if (type == AwardType::strength) Awards::RefreshCounterOnArrival(topUiManager, type);
    }
    FinishAllComplete(data, button);
}

}  // namespace game
