/*
 * Runs the main menu: each showing resets its locks, redraws the buttons and starts routines that
 * keep them current. A half-second poll serves the prize and training buttons, a two-second one
 * asks for a video, and a five-second loop updates the players online, while the video's cool-down
 * is followed on each frame. Mode buttons set the game mode before they open a screen. The paid
 * video and the prize draw run through several handlers, tied together by flags such as
 * isWatchingAdv and isPlayGift.
 */
#include "screens/MenuUiManager.h"

#include "economy/equipment/FreeEquipGuid.h"
#include "economy/equipment/PushEquip.h"
#include "economy/rewards/SignUi.h"
#include "economy/store/CoinsShopUi.h"
#include "engine/host/Device.h"
#include "engine/scene/Template.h"
#include "foundation/CDManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/SceneOperator.h"
#include "foundation/SpriteAnimation.h"
#include "modes/mission/MissionDataManager.h"
#include "modes/prize/PrizeDataManager.h"
#include "platform/GameSDKManager.h"
#include "platform/UmengTrack.h"
#include "screens/CountrySetUi.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"
#include "shooting/GameLevTargetManager.h"

namespace game {
namespace {

constexpr float kGuardTime = 0.5f;
constexpr float kCounterPeriod = 0.5f;
constexpr float kVideoPeriod = 2;
constexpr float kOnlinePeriod = 5;

void EnterMode(GameMode mode, std::string_view screen) {
    GameDataManager::gameMode = mode;
    UIBaseManager::PushAndGotoCvs(screen);
}

std::string TrainingProgress() {
    // The newest unlocked level is not yet passed, hence the minus one: with level 6 unlocked out
    // of 40 the text is "5/40".
    return fmt::format("{}/{}", GameDataManager::GetUnlockTrainLev() - 1, GameDataManager::totalTrainLevel);
}

void MarkSelected(Ref<Button> button, bool isSelected) {
    SetShown(button, "imgSelect", isSelected);
    ChildOf<Image>(button, "imgName")->color = Palette(isSelected ? "white" : "black");
}

}  // namespace

COMPONENT(MenuUiManager, Component) {
    FIELDS(freeEquipGuid, dailyEquip, palMask, palProtected, btnTrain, btnMissions, btnClassic, btnOlympics,
           btnAdv, btnPrize, btnSetting, btnFlag, btmTrainingGuid, topUiManager, signUi);
    HANDLERS(ClickBtnTrain, ClickBtnTrainEnd, ClickBtnMission, ClickBtnMissionEnd, ClickBtnOlympicsEnd,
             ClickBtnClassic, ClickBtnRank, ClickBtnAdvEnd, ClickBtnPrize, ClickBtnPlayPrizeSure,
             ClickBtnPlayPrizeCancel, ClickBtnSetting, ClickBtnFlag, ClickBtnSound, ClickBtnMusic);
}

void MenuUiManager::UiInit() {
    // Cleared on each showing, so that a lock does not depend on its release routine having run.
    isSetFlag = isPlayGift = false;
    UIBaseManager::UiInit(palMask);
    InitParticles();
    palProtected->Show();
    Run(UIBaseManager::HideObjDelay(kGuardTime, palProtected));

    // The first delay is 0, so both buttons are filled at once and then again every half second,
    // which keeps the wait on the prize button moving.
    Run(Poll(0, kCounterPeriod, [this] {
        SetPrizeButton();
        SetTrainStrenth();
    }));
    SetAdvForCoin();
    // SetAdvForCoin has just asked for a video, so this poll begins with a wait of two seconds.
    Run(CheckHasAdv());

    ShowProgress();
    SetText(btnOlympics, "txtTagline",
            fmt::format("A {}-second score race", static_cast<int>(GameConfig::rushTotalTime)));
    ShowMissionBadge();
    CheckHasGiftPush();
    CheckTrainingGuid();
    DoRefreshOnline();
    CheckSetFlag();
    freeEquipGuid->RefreshBtnEquipGuid();
    dailyEquip->ShowIfOnOffer(EquipType::bow);
}

void MenuUiManager::OnUpdate() {
    if (Input::BackPressed()) {
        // The settings pop-up is opened together with this mask, so the back key takes the mask
        // away as well.
        palMask->Hide();
        UIBaseManager::EspaseProc();
    }
    CheckAdvCoinCD();
}

void MenuUiManager::OnHidden() {
    UIBaseManager::OnDisableProc();
}

void MenuUiManager::InitParticles() {
    UIBaseManager::SetParticles({ChildOf(btnOlympics, "z_xzanniu_1"), ChildOf(btnClassic, "z_xzanniu_2"),
                                 ChildOf(btnTrain, "z_xzanniu_3"), ChildOf(btnMissions, "z_xzanniu_4"),
                                 ChildOf(freeEquipGuid, "imgEquip/tx_gkjs_jbshanguang_yin2")});
    UIBaseManager::ShowParticles(false);
}

void MenuUiManager::SetTrainStrenth() {
    SetText(btnTrain, "imgStrength/Text", GameDataManager::strenth);
}

void MenuUiManager::ShowProgress() {
    SetText(btnTrain, "txtPercent", TrainingProgress());
    SetText(
        btnMissions, "txtPercent",
        fmt::format("{}/{}", MissionDataManager::GetCompleteCount(), MissionDataManager::GetMissionCount()));
}

void MenuUiManager::ShowMissionBadge() {
    // During the cool-down the badge is hidden and no missions are generated.
    const bool isWaiting = CDManager::CheckChallengeInCD();
    SetShown(btnMissions, "btmMissionCount", !isWaiting);
    if (isWaiting) return;
    // An empty pool is filled before it is counted, so the badge counts the new missions.
    if (MissionDataManager::GetCurMissionsPool().empty()) MissionDataManager::GenerateBitchMission();
    SetText(btnMissions, "btmMissionCount/txtCount",
            static_cast<int>(MissionDataManager::GetCurMissionsPool().size()));
}

void MenuUiManager::CheckHasGiftPush() {
    // Gifts and the sign-in wait until the training guide is over.
    if (!GameDataManager::isGuidTraining) return;
    // The order matters: isGiftPlay is set only when there is a gift to show, and from then on the
    // player is not told again.
    if (topUiManager->CheckHasRechargeGift() && !std::exchange(isGiftPlay, true))
        topUiManager->TellPlayerOpenGift();
    Run(InitSignDelay());
}

Routine MenuUiManager::InitSignDelay() {
    co_await NextFrame{};
    // A true answer ends the routine, so the recharge gift is not pushed on top of the sign-in.
    if (signUi->CheckSignin()) co_return;
    topUiManager->CheckPushRechargeGift();
}

void MenuUiManager::CheckTrainingGuid() {
    btmTrainingGuid->SetActive(!GameDataManager::isGuidTraining);
    // The flag is true once the guide is over, not while it runs.
    if (GameDataManager::isGuidTraining) return hintBob.Stop();
    SetText(btmTrainingGuid, "txtPercent", TrainingProgress());
    // A new bob starts only when the last has ended; otherwise each showing would add another to
    // the same image.
    if (hintBob.HasEnded()) hintBob = BobHint(ChildOf(btmTrainingGuid, "imgPorm"));
}

void MenuUiManager::CheckSetFlag() {
    SetShown(btnSetting, "imgFlagProc", !GameDataManager::isSetFlag);
    SetShown(btnFlag, "imgFlagProc", !GameDataManager::isSetFlag);
}

// ---- Modes

void MenuUiManager::ClickBtnTrainEnd() {
    // The first visit to the training map ends the guide, whichever button led there.
    if (!GameDataManager::isGuidTraining) GameDataManager::GuidTraingingOver();
    EnterMode(GameMode::train, "cvsTrainSelect");
}

void MenuUiManager::ClickBtnMissionEnd() {
    EnterMode(GameMode::mission, "cvsMissionSelect");
}

void MenuUiManager::ClickBtnOlympicsEnd() {
    EnterMode(GameMode::rush, "cvsRushSelect");
}

void MenuUiManager::ClickBtnClassic() {
    GameSDKManager::s_instance->HideBanner();
    EnterMode(GameMode::classicsolo, "cvsClassicSelect");
}

void MenuUiManager::ClickBtnRank() {
    UIBaseManager::PushAndGotoCvs("cvsChallengeRank");
}

// ---- Players online

bool MenuUiManager::CheckIsOnline() {
    return GameConfig::isTestData || Device::IsReachable();
}

void MenuUiManager::DoRefreshOnline() {
    // Updates the count before it is drawn, so the buttons do not open with an old number.
    if (CheckIsOnline()) CDManager::CheckRefreshOnlineCount();
    ShowOnline(CheckIsOnline());
    Run(RefreshOnline());
}

Routine MenuUiManager::RefreshOnline() {
    // The buttons were drawn just before this loop started, so the first round redraws them only
    // if the device is offline or the count was refreshed. Later rounds always redraw.
    for (bool isForce = false;; isForce = true) {
        co_await Seconds{kOnlinePeriod};
        const bool isOnline = CheckIsOnline();
        // The count check stands before isForce so that it still runs on each online round; the
        // other way round, the short circuit would skip it from the second round on.
        if (!isOnline || CDManager::CheckRefreshOnlineCount() || isForce) ShowOnline(isOnline);
    }
}

void MenuUiManager::ShowOnline(bool isOnline) {
    isOnline ? SetClassicOnline() : SetClassicOffline();
    isOnline ? SetTimeOnline() : SetTimeOffline();
}

void MenuUiManager::ShowDuelButton(Ref<Button> button, GameMode mode, bool isOnline) {
    button->interactable = isOnline;
    SetText(button, "txtType", isOnline ? ToText(CDManager::GetTotalOnlineCount(mode)) : "????");
    SetSprite(button, "imgOnline", isOnline ? "mainmenu/pvp_wifi" : "mainmenu/ne_ty_wifi3");
    SetShown(button, "imgOffLine", !isOnline);
}

// ---- The video that pays diamonds

Ref<SpriteAnimation> MenuUiManager::AdvGlint() const {
    return ChildOf<SpriteAnimation>(btnAdv, "imgEffect");
}

void MenuUiManager::SetAdvForCoin() {
    SetText(btnAdv, "txtReward", "Free Cash!");
    AdvGlint()->InitSpriteFrame(SpriteFrameManager::advSpriteFrame, true, 15, 1);
    // Called directly because CheckAdvCoinCD redraws only on a change: if isSetCd already matched,
    // the button would keep whatever look it had.
    ShowAdvCoolDown(CDManager::IsAdvGoldInCD());
    CheckAdvReady();
    CheckAdvCoinCD();
}

Routine MenuUiManager::CheckHasAdv() {
    return Poll(kVideoPeriod, kVideoPeriod, [this] { CheckAdvReady(); });
}

void MenuUiManager::CheckAdvReady() {
    isVedioReady = GameSDKManager::s_instance->HasVideo();
}

void MenuUiManager::CheckAdvCoinCD() {
    SetShown(btnAdv, isVedioReady);
    // With no video ready the whole button is hidden, so its cool-down need not be drawn.
    if (!isVedioReady) return;
    const bool isWaiting = CDManager::IsAdvGoldInCD() && CDManager::CheckCDForAdvGold();
    // This runs on each frame, so the look is changed only when the state does; otherwise play or
    // stop would be called on the glint every time.
    if (isWaiting != isSetCd) ShowAdvCoolDown(isWaiting);
    if (isWaiting)
        SetText(btnAdv, "txtCutdown", CDManager::TransToDataTime(CDManager::CalSurplusTimeForAdvTime()));
}

void MenuUiManager::ShowAdvCoolDown(bool isWaiting) {
    // Remembers the look being drawn, which CheckAdvCoinCD compares with the real state.
    isSetCd = isWaiting;
    btnAdv->interactable = !isWaiting;
    SetShown(btnAdv, "imgCdBtm", isWaiting);
    SetShown(btnAdv, "imgNoCdBtm", !isWaiting);
    if (isWaiting) {
        AdvGlint()->stop();
    } else {
        AdvGlint()->play();
    }
}

void MenuUiManager::ClickBtnAdvEnd() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    if (CDManager::IsAdvGoldInCD()) return;
    const int videoType = GameSDKManager::s_instance->CanShowVideo();
    // Type 0 means there is nothing to show. The cool-down has not started by then, so the player
    // can try again.
    if (videoType == 0) return UIBaseManager::PromptViewAdvFailed(btnAdv);
    CDManager::SetAdvGoldCD();
    CheckAdvCoinCD();
    // Set before the video is asked for: a callback that came at once would otherwise find the
    // flag down and be ignored.
    isWatchingAdv = true;
    GameSDKManager::s_instance->ShowVideo(SDKEventType::viewAdvForGold, this, videoType);
}

void MenuUiManager::AdvForGoldCallback() {
    // Taking the flag down as it is read lets one request pay once; a repeated or unrequested
    // callback pays nothing.
    if (!std::exchange(isWatchingAdv, false)) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::reward);
    GameDataManager::ChangeDiamond(GameConfig::goldPerAdv);
    // Follows the change of balance, so that whatever it refreshes sees the new amount.
    topUiManager->diamondShopUi->RechargeEvent();
    freeEquipGuid->RefreshBtnEquipGuid();
    UmengTrack::Track(UmengTrack::BonusItem, 2, "diamond", "", static_cast<float>(GameConfig::goldPerAdv), 1);
}

void MenuUiManager::AdvForGoldFailedCallback() {
    // Stays silent unless a video from this menu is still unanswered.
    if (!std::exchange(isWatchingAdv, false)) return;
    UIBaseManager::PromptViewAdvFailed(btnAdv);
}

// ---- The prize draw

void MenuUiManager::SetPrizeButton() {
    // The button has three looks: free, with the number of free draws; paid, with the price and
    // the time to the next free draw; and paid with the price alone when no free draws remain.
    const bool isFree = CDManager::CanPrizeFree();
    const int freeCount = CDManager::GetFreeCount();
    SetShown(btnPrize, "free", isFree);
    SetShown(btnPrize, "pay", !isFree);
    if (isFree) return SetText(btnPrize, "free/btmFreeTime/txtFreeTime", freeCount);

    SetText(btnPrize, "pay/txtPrice", GameConfig::payForGiftGameOnce);
    // The plate under the wait goes with it, or an empty one is left once the day's free draws are spent.
    SetShown(btnPrize, "pay/btmFreeIn", freeCount > 0);
    SetShown(btnPrize, "pay/txtFreeDesc", freeCount > 0);
    SetShown(btnPrize, "pay/txtFreeTime", freeCount > 0);
    if (freeCount > 0) SetText(btnPrize, "pay/txtFreeTime", CDManager::GetPrizeCdTime());
}

void MenuUiManager::ClickBtnPrize() {
    // Locks the button against a second tap, which could use up a free draw twice;
    // ReleasePlayPrize unlocks it after 1.5 seconds.
    if (std::exchange(isPlayGift, true)) return;
    Run(ReleasePlayPrize(1.5f));
    if (CDManager::CanPrizeFree()) {
        // The free draw is marked as used before the scene changes.
        CDManager::SetPrizeCD();
        // A free draw starts without asking; only a paid one goes through the prompt.
        StartPrizeGame();
    } else if (GameDataManager::diamond < GameConfig::payForGiftGameOnce) {
        // At a price of 20, a player with 19 diamonds is sent to the shop, while one with 20 gets
        // the prompt.
        topUiManager->ClickDiamondShop();
    } else {
        ShowPlayPrizeProm();
    }
}

void MenuUiManager::ShowPlayPrizeProm() {
    SetText(ChildOf(object().Parent(), "palPlayPrizeProm"), "txtPrice", GameConfig::payForGiftGameOnce);
    UIBaseManager::PushBorder("palPlayPrizeProm", BorderShowMode::scaleUp);
}

Routine MenuUiManager::ReleasePlayPrize(float delay) {
    co_await Seconds{delay};
    GameDataManager::gameMode = GameMode::drawPrize;
    PrizeDataManager::ResetPrizeGameData();
    isPlayGift = false;
}

void MenuUiManager::ClickBtnPlayPrizeSure() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // The diamonds are taken here and not when the prompt opens, and the draw starts only if
    // ChangeDiamond reports success.
    if (GameDataManager::ChangeDiamond(-GameConfig::payForGiftGameOnce)) StartPrizeGame();
}

void MenuUiManager::ClickBtnPlayPrizeCancel() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    UIBaseManager::PopBorder();
}

void MenuUiManager::StartPrizeGame() {
    // The mode, targets and prize data are all set before the scene changes, so the next scene
    // does not start on those of an earlier game.
    GameDataManager::gameMode = GameMode::drawPrize;
    GameLevTargetManager::ResetTargetData();
    PrizeDataManager::ResetPrizeGameData();
    GameSDKManager::s_instance->HideBanner();
    SceneOperator::GotoScene("Loading");
}

// ---- Settings

void MenuUiManager::ClickBtnSetting() {
    // The flag is shared through UIBaseManager, so the pop-up does not open while it is set from
    // anywhere. This class only sets it.
    if (std::exchange(UIBaseManager::isBottomBan, true)) return;
    palMask->Show();
    UIBaseManager::PushBorder("palSetting", BorderShowMode::flyFromTop);
}

void MenuUiManager::ClickBtnFlag() {
    // Two flags share this name: the member is a one-second lock on the button, while the one in
    // GameDataManager records that the player has opened the picker before.
    if (std::exchange(isSetFlag, true)) return;
    Run(ReleaseFlagLock());
    if (!GameDataManager::isSetFlag) GameDataManager::FinishSetFlag();
    // Runs after the record is made, so the hint marks on the settings and flag buttons disappear
    // on the first tap.
    CheckSetFlag();
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // The picker is handed the top bar at once, since a tap on a flag there redraws the bar
    // through it.
    UIBaseManager::PushNewBorder("palCountry", object().Parent(), BorderShowMode::scaleUp)
        ->Get<CountrySetUi>()
        ->SetTopUi(topUiManager);
}

Routine MenuUiManager::ReleaseFlagLock() {
    co_await Seconds{1};
    isSetFlag = false;
}

void MenuUiManager::ClickBtnSound() {
    // The switch comes first, so the click plays under the new setting: heard after turning sound
    // on, silent after turning it off.
    MusicManager::ChangeSoundEnable();
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
}

void MenuUiManager::ClickBtnMusic() {
    MusicManager::ChangeMusicEnable();
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
}

void MenuUiManager::SelectButton(Ref<Button> btn) {
    MarkSelected(btn, true);
}

void MenuUiManager::CancleSelectButton(Ref<Button> btn) {
    MarkSelected(btn, false);
}

}  // namespace game
