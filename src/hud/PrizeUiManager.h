#pragma once

#include "hud/GameUiManger.h"

namespace game {

/// The HUD of the prize draw (core/PrizeUiController). Each prize pops up and flies to a slot at the bottom;
/// the finish panel lists them all.
class PrizeUiManager : public GameUiManger {
public:
    void AwakeProc() override;
    void StartProc() override;
    void LoadGameBorder() override;
    void ShowPassTarget(int, int) override {}
    void ShowPrize(const PrizeInfo& prizeInfo) override;

    void FinishPassTargetGame() override;
    void reflushFinishBoder() override;
    void showInterstitial(int) override;
    /// Another game, for diamonds.
    void ClickBtnRestart() override;
    void BackUiLayer() override { LeaveLevel("cvsMainMenu"); }

    // More arrows
    void RefershExtralArrowBorder() override;
    void ClickBtnPayExtraArrow() override;
    void ClickBtnAdvExtraArrow() override;
    void ViewAdvForExtralArrow() override;

private:
    static void SetEquipPrizeInfo(Widget card, const PrizeInfo& prizeInfo);
    static Ref<Object> CreateSmallPrize(Widget parent, const PrizeInfo& prizeInfo);
    Routine PresentPrize(Ref<Object> popup);
    /// False while the last request for arrows is under 1.5 s old.
    bool TakeArrowLock();
    /// Opens the diamond shop when they do not suffice.
    bool PayDiamonds();
    void RefillArrows();
};

}  // namespace game
