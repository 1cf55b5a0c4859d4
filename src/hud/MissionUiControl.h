#pragma once

#include "hud/GameUiManger.h"

namespace game {

class ExcetingUi;

/// The HUD of a mission (core/MissionUiController): its goals, the clock and meter of a timed one, and the
/// result, which has no screen of its own.
class MissionUiControl : public GameUiManger {
public:
    Ref<Image> imgCutdown;      ///< The clock's badge.
    Ref<Image> imgTimeOutFade;  ///< Flashes in the last seconds.
    Ref<Object> txtArrowCount;  ///< Gives way to the clock.
    Ref<ExcetingUi> excetingUi;
    Ref<Object> btnHelp;

    void AwakeProc() override;
    void StartProc() override;
    void UpdateProc() override;
    void BeginGame() override;

    // Goals
    void LoadGameBorder() override;
    void SetTargetBorder(Ref<Image> palTarget) override;
    void ShowPassTarget(int index, int order) override;
    void reflushFinishBoder() override;
    void reflushPauseBoder() override { ReflushPauseBoderForPassTarget(); }
    /// Brings the progress panel up to date, and opens it if `isShow`.
    void ReflushTargetHelpBorder(bool isShow);
    void ClickBtnTargetPercentHelp();
    void ClickBtnCloseTargetPercentHelp();

    // The clock
    void HideTimeUi() { ShowMeter(false); }
    void BeginRefreshLastTime();
    void RefreshLastTime();
    /// Only shows the gain.
    void AddExtralTime(int addTime);

    // Ways out
    /// Plays the mission again, at no cost.
    void ClickBtnRestart() override;
    void BackUiLayer() override { LeaveLevel("cvsMissionSelect"); }
    void ClickGotoShop() { LeaveLevel("cvsMissionSelect", "cvsEquipShop"); }

private:
    void ShowMeter(bool isShown);
    void AimTimeCritica();
    void ShowHowFarPlayed();

    Ref<Text> txtCutdown;
    bool isCutdown = false;  ///< The last seconds have been called out.
    bool isShowTargetPercent = false;
};

}  // namespace game
