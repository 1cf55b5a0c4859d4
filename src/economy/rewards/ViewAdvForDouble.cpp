/*
 * Offers the awards just received a second time in return for a video. CheckHasAdv stores them and
 * opens the pop-up; asking for the video raises isViewAdv, and whichever outcome arrives first
 * lowers it again. Both outcomes finish through ClickBtnClose, which also serves the player's own
 * closing.
 */
#include "economy/rewards/ViewAdvForDouble.h"

#include "economy/equipment/FreeEquipGuid.h"
#include "economy/rewards/Awards.h"
#include "platform/GameSDKManager.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {

COMPONENT(ViewAdvForDouble, Component) {
    FIELDS(topUiManager, btnViewAdv);
    HANDLERS(ClickBtnVeiwAdv, ClickBtnVewAdvBegan, ClickBtnVewAdvCancel, ClickBtnClose);
}

bool ViewAdvForDouble::CheckHasAdv(std::vector<AwardType> tmpAwtypes, std::vector<int> tmpAwards,
                                   SDKEventType type, Widget callback) {
    // Tested before anything is stored, so a refusal leaves the last offer's awards and number as
    // they were.
    if (!GameSDKManager::s_instance->HasVideo()) return false;
    awtypes = std::move(tmpAwtypes);
    awards = std::move(tmpAwards);
    videoType = type;
    callbackClass = callback;
    ++offerNumber;
    // A request left open by an earlier offer would otherwise make the first tap on this one do
    // nothing.
    isViewAdv = false;
    Awards::Show(ChildOf(this, "palAward"), awtypes, awards);
    UIBaseManager::PushBorder("palAdvForDouble", BorderShowMode::scaleUp, this);
    // Both bars stay barred until ClickBtnClose pops this border and frees them.
    UIBaseManager::isTopBan = UIBaseManager::isBottomBan = true;
    return true;
}

void ViewAdvForDouble::ClickBtnVeiwAdv() {
    // Raised before the check for a video, because the failure handler ignores a call that finds
    // the flag down.
    if (std::exchange(isViewAdv, true)) return;
    GameSDKManager& bridge = *GameSDKManager::s_instance;
    const int video = bridge.CanShowVideo();
    // It may have gone since the offer was made, and then no answer would ever come.
    if (video == 0) return ViewVideoForDoubleFailed();
    bridge.ShowVideo(videoType, this, video);
}

void ViewAdvForDouble::ClickBtnVewAdvBegan() {
    UIBaseManager::MakeBtnScale(btnViewAdv, true);
}

void ViewAdvForDouble::ClickBtnVewAdvCancel() {
    UIBaseManager::MakeBtnScale(btnViewAdv, false);
}

void ViewAdvForDouble::ClickBtnClose() {
    // A video may end after the player has left the offer, with another pop-up on top.
    const BorderInfo* top = UIBaseManager::GetCurBorderInfo();
    if (!top || top->object != Widget(this)) return;
    UIBaseManager::PopBorder();
    UIBaseManager::isTopBan = UIBaseManager::isBottomBan = false;
}

void ViewAdvForDouble::ShowAward() {
    // Closing the offer leaves the flag up, so a video that ends after the player has left still
    // pays.
    if (!std::exchange(isViewAdv, false)) return;
    Awards::Collect(ChildOf(this, "palAward"), awtypes, awards, Awards::kVideo, topUiManager);
    // The amounts rise one after another: three awards start at 0, 0.3 and 0.6 seconds.
    for (int i = 0; i < Awards::Count(awtypes); ++i)
        Run(ShowAwardCountDelay(i * 0.3f, awtypes[i], awards[i]));
    if (callbackClass && callbackClass->name == "btnEquipGuid")
        callbackClass->Get<FreeEquipGuid>()->RefreshBtnEquipGuid();
    ClickBtnClose();
}

Routine ViewAdvForDouble::ShowAwardCountDelay(float delay, AwardType type, int award) {
    co_await Seconds{delay};
    UIBaseManager::AwardPromWorldMoveUp(object().Parent(), 75, type, award, object().Position())
        ->object()
        .Destroy(UIBaseManager::kAwardPromTime);
}

void ViewAdvForDouble::ViewVideoForDoubleFailed() {
    if (!std::exchange(isViewAdv, false)) return;
    // Beside the pop-up rather than its button, or the prompt would shrink away with it.
    UIBaseManager::PromptViewAdvFailed(this);
    ClickBtnClose();
}

}  // namespace game
