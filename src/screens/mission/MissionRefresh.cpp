// How the mission list comes by its next pool: at once, after a cool-down, or for a video.
#include "foundation/BitMapManager.h"
#include "foundation/CDManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "foundation/SpriteAnimation.h"
#include "modes/mission/MissionDataManager.h"
#include "platform/GameSDKManager.h"
#include "platform/UmengTrack.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"
#include "screens/mission/MissionUIManager.h"

namespace game {
namespace {

// One lock serves both the paid and the video refresh, so a click on either holds back the other
// too.
constexpr float kRefreshLockTime = 1.5f;

// A finished mission stays in the pool until it is collected, so a set bit for an id in the pool
// means an award is still due. An empty pool gives false.
bool HasAwardWaiting() {
    return std::ranges::any_of(MissionDataManager::GetCurMissionsPool(), [](int id) {
        return BitMapManager::GetBitmap(MissionDataManager::GetBitMaps(), id);
    });
}

}  // namespace

// Must run after the mission has left the pool, as it branches on what remains. With
// prepMissionCount at 10, an empty pool and 9 completed missions bring a new pool after 2 s; with
// 10 completed, the cool-down starts.
void MissionUIManager::CheckRefreshMission() {
    if (!MissionDataManager::GetCurMissionsPool().empty()) {
        Run(RepalyMissionTargetDelay(1.5f));
    } else if (MissionDataManager::GetCompleteCount() < GameConfig::prepMissionCount) {
        Run(RefreshMissionsDelay(2));
    } else {
        // The cool-down is recorded now, though its panel appears 1.5 s later. Leaving the screen
        // in between doesn't avoid the wait, because InitUi checks for it on the next visit.
        CDManager::SetChallengeCd();
        Run(ShowChallengeCD(1.5f));
    }
}

Routine MissionUIManager::RepalyMissionTargetDelay(float delay) {
    co_await Seconds{delay};
    SpriteFrameManager::BatchPlay();
}

Routine MissionUIManager::RefreshMissionsDelay(float delay) {
    // The wait outlasts the 0.5 s fade of the last card, which LoadMissionItems would otherwise
    // destroy halfway.
    co_await Seconds{delay};
    ReflushMissionsCallback();
}

Routine MissionUIManager::ShowChallengeCD(float delay) {
    co_await Seconds{delay};
    BeginRefreshChallengeCD();
}

/// Whatever ends the cool-down, by time, diamonds or either video, ends its panel and its poll with it, so
/// that the pool is drawn once.
void MissionUIManager::ReflushMissionsCallback() {
    // When time runs out, this is reached from inside CheckChallengeCD, so Stop gets the id of the
    // very routine that is running, by then at its last statement. With no cool-down under way it
    // gets RoutineId::none.
    Stop(std::exchange(cdPoll, RoutineId::none));
    btmMissionCD->Hide();
    CDManager::SetChallengeNoCd();
    // The pool must be drawn before the cards, which are built from it.
    MissionDataManager::GenerateBitchMission();
    LoadMissionItems();
    UmengTrack::Track(UmengTrack::MissionsRound, 0, "vedio_reflush");
}

// ---- The cool-down

void MissionUIManager::BeginRefreshChallengeCD() {
    const bool hasVideo = GameSDKManager::s_instance->HasVideo();
    SetText(btnPayForChallengeCD, "price/txtPrice", GameConfig::chalengeRefreshPay);
    btmMissionCD->Show();
    SetShown(btnAdvForFlush, hasVideo);
    SetShown(btmMissionCD, "btnRefreshWithAdv", hasVideo);
    // The poll waits before its first update, so the time is written once here; otherwise the
    // panel would open with an old text.
    RefreshChallengeCdTime();
    // InitUi and ShowChallengeCD can both lead here. Stopping the earlier poll keeps a single one
    // running, so the end of the cool-down is acted on once.
    Stop(cdPoll);
    cdPoll = Run(CheckChallengeCD(0.5f));
}

void MissionUIManager::RefreshChallengeCdTime() {
    SetText(btmMissionCD, "btmCD/txtCd", CDManager::GetChanllengeCdTime());
}

// Time is checked once per `delay`, so the new pool may come up to that much late: with 0.5 s
// steps, a cool-down that ends at 10.2 s is noticed at about 10.5 s.
Routine MissionUIManager::CheckChallengeCD(float delay) {
    co_await Seconds{delay};
    while (CDManager::CheckChallengeInCD()) {
        RefreshChallengeCdTime();
        co_await Seconds{delay};
    }
    RefreshAfterUnlockCD();
}

void MissionUIManager::RefreshAfterUnlockCD() {
    ReflushMissionsCallback();
}

void MissionUIManager::ClickBtnPayRefresh() {
    if (!isRefreshinging.Take(kRefreshLockTime)) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // ChangeDiamond both tests and charges. If it refuses, the shop opens and the cool-down goes
    // on.
    if (!GameDataManager::ChangeDiamond(-GameConfig::chalengeRefreshPay))
        return topUiManager->ClickDiamondShop();
    topUiManager->ReflushDiamond();
    RefreshAfterUnlockCD();
}

void MissionUIManager::ClickBtnAdvRefresh() {
    if (!isRefreshinging.Take(kRefreshLockTime)) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // Nothing is refreshed here; that is left to the answer to the video.
    AskForVideo(SDKEventType::viewAdvForChallengeCD, btnAdvForChallengeCD);
}

void MissionUIManager::RefreshChallengeFailedCallback() {
    UIBaseManager::PromptViewAdvFailed(btnAdvForChallengeCD);
    CheckShowAdvButton();
}

// ---- A new pool for a video

void MissionUIManager::ClickBtnReflush() {
    AskForVideo(SDKEventType::viewAdvForReflushMissionPool, btnAdvForFlush);
}

void MissionUIManager::ViewAdvForReflushMissions() {
    // A new pool would replace missions whose awards are still due, so the player is asked to
    // collect first. After that a video is needed, except without the SDK, where the pool is
    // redrawn directly.
    if (HasAwardWaiting()) return ShowReceiveReward();
    if (GameSDKManager::s_instance->HasVideo())
        return GameConfig::isUseSDK ? ClickBtnReflush() : ReflushMissionsCallback();

    // The button's local position is relative to its parent, so the prompt is given the same
    // parent and then shifted by 50 and 30.
    const Object& button = btnAdvForFlush->object();
    const Vec3 start = button.LocalPosition() + Vec3(50, 30, 0);
    UIBaseManager::ImageArrMoveUp("imgFlagProm", button.Parent(), 50, true, start)->object().Destroy(3);
}

void MissionUIManager::ReflushMissionsFailedCallback() {
    UIBaseManager::PromptViewAdvFailed(btnAdvForFlush);
    CheckShowAdvButton();
}

// ---- Press feedback

void MissionUIManager::ClickBtnReflushBegan() {
    UIBaseManager::MakeBtnScale(btnAdvForFlush, true);
}

void MissionUIManager::ClickBtnReflushCancel() {
    UIBaseManager::MakeBtnScale(btnAdvForFlush, false);
}

void MissionUIManager::ClickBtnPayChallengeCDBegan() {
    UIBaseManager::MakeBtnScale(btnPayForChallengeCD, true);
}

void MissionUIManager::ClickBtnPayChallengeCDCancle() {
    UIBaseManager::MakeBtnScale(btnPayForChallengeCD, false);
}

void MissionUIManager::ClickBtnAdvChallengeCDBegan() {
    UIBaseManager::MakeBtnScale(btnAdvForChallengeCD, true);
}

void MissionUIManager::ClickBtnAdvChallengeCDCancle() {
    UIBaseManager::MakeBtnScale(btnAdvForChallengeCD, false);
}

// ---- The collect-first prompt

void MissionUIManager::ShowReceiveReward() {
    const Ref<Object> prompt = ResourceManager::CreateUiObj("txtGetReward", object());
    // The prompt grows for 0.5 s, then fades for 1.5 s, which adds up to the 2 s after which it is
    // destroyed. Change these times together.
    prompt->SetLocalScale(0.1f);
    Tween::Scale(prompt, 1, 0.5f).With(Ease::inOutBack).Unscaled();
    for (const Ref<Graphic>& graphic : prompt->GetAll<Graphic>())
        graphic->FadeTo(0, 1.5f).With(Ease::inQuad).Delayed(0.5f);
    prompt->Destroy(2);
}

}  // namespace game
