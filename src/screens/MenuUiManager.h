#pragma once

#include "foundation/GameTypes.h"
#include "screens/UiHelpers.h"

namespace game {

class FreeEquipGuid;
class PushEquip;
class SignUi;
class SpriteAnimation;
class TopUiManager;

/// The main menu (menus/cvsMainMenu): the hub from which every mode is entered.
class MenuUiManager : public Component {
public:
    Ref<Object> palMask;
    Ref<Object> palProtected;  ///< Swallows the taps left over from the previous screen.
    Ref<Button> btnTrain, btnMissions, btnClassic;
    Ref<Button> btnOlympics;  ///< Rush.
    Ref<Button> btnAdv, btnPrize, btnSetting, btnFlag;
    Ref<Object> btmTrainingGuid;
    Ref<TopUiManager> topUiManager;
    Ref<SignUi> signUi;
    Ref<FreeEquipGuid> freeEquipGuid;
    Ref<PushEquip> dailyEquip;

    void OnShown() override { UiInit(); }
    void OnUpdate() override;
    void OnHidden() override;

    // Modes
    void ClickBtnTrain() { ClickBtnTrainEnd(); }
    void ClickBtnTrainEnd();
    void ClickBtnMission() { ClickBtnMissionEnd(); }
    void ClickBtnMissionEnd();
    void ClickBtnOlympicsEnd();
    void ClickBtnClassic();
    void ClickBtnRank();

    // The video that pays diamonds, once for each that the menu asked for
    void ClickBtnAdvEnd();
    void AdvForGoldCallback();
    void AdvForGoldFailedCallback();

    // The prize draw
    void ClickBtnPrize();
    void ClickBtnPlayPrizeSure();
    void ClickBtnPlayPrizeCancel();

    // Settings. The bottom bar serves the pop-up once it is open.
    void ClickBtnSetting();
    void ClickBtnFlag();
    void ClickBtnSound();
    void ClickBtnMusic();

    static void SelectButton(Ref<Button> btn);
    static void CancleSelectButton(Ref<Button> btn);
    static void KillSelf(Ref<Object> obj) { obj->Destroy(); }

private:
    void UiInit();
    void InitParticles();
    void SetTrainStrenth();
    void ShowProgress();
    void ShowMissionBadge();
    void CheckHasGiftPush();
    Routine InitSignDelay();
    void CheckTrainingGuid();
    void CheckSetFlag();
    Routine ReleaseFlagLock();

    void DoRefreshOnline();
    Routine RefreshOnline();
    static bool CheckIsOnline();
    void ShowOnline(bool isOnline);
    void SetClassicOnline() { ShowDuelButton(btnClassic, GameMode::classicsolo, true); }
    void SetClassicOffline() { ShowDuelButton(btnClassic, GameMode::classicsolo, false); }
    void SetTimeOnline() { ShowDuelButton(btnOlympics, GameMode::rush, true); }
    void SetTimeOffline() { ShowDuelButton(btnOlympics, GameMode::rush, false); }
    static void ShowDuelButton(Ref<Button> button, GameMode mode, bool isOnline);

    void SetAdvForCoin();
    Routine CheckHasAdv();
    void CheckAdvReady();
    void CheckAdvCoinCD();
    void ShowAdvCoolDown(bool isWaiting);
    Ref<SpriteAnimation> AdvGlint() const;

    void SetPrizeButton();
    void ShowPlayPrizeProm();
    Routine ReleasePlayPrize(float delay);
    void StartPrizeGame();

    Tween hintBob;
    bool isSetFlag = false;   ///< The flag button is locked.
    bool isSetCd = false;     ///< The video button shows its cool-down.
    bool isGiftPlay = false;  ///< The gift button is pulsing.
    bool isPlayGift = false;  ///< The prize button is locked.
    bool isVedioReady = false;
    bool isWatchingAdv = false;  ///< Its video has been asked for and not yet answered.
};

}  // namespace game
