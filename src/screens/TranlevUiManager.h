#pragma once

#include "screens/UiHelpers.h"

namespace game {

class BuyEquipPush;
class TopUiManager;
class TrainLeveBtnManager;

/// The training screen (menus/cvsTrainSelect) around the map: the pop-up that enters a level, and the
/// previews of chests. Video replies and the power gate know it by its object's name, "TRMPUiController".
class TranlevUiManager : public Component {
public:
    Ref<Object> palMask;
    Ref<Object> palEnterLevel;
    Ref<BuyEquipPush> buyEquipPush;
    Ref<Object> palPrepareMask;  ///< Swallows taps while the map shows a new unlock.
    Ref<TrainLeveBtnManager> levBtnManager;
    Ref<TopUiManager> topUiManager;
    bool isHightlight = true;  ///< The highest open level pulses.

    void OnShown() override;
    void OnUpdate() override;

    // The entry pop-up, for `GameDataManager::curTrainLevel`
    void ClickBtnLeveBorder();
    void ClickCloseLeveBorder();
    /// Closes it even from beneath another pop-up.
    void CloseEnterLevel();

    // Starting for a point of strength
    void ClickPlayBtn();
    /// Starts whatever the bow's power; without strength it opens the strength shop instead.
    void GoPlayGame();

    // Starting for a video
    void ClickPlayWithVedioBtn();
    void ViewVedioForTrainSuccess();
    void ViewVedioForTrainFailed();

    void ClickChestView(int chestId);
    void ClickBackBtn();
    void ClickEquipShopBtn();

private:
    Routine CheckNextCallback(float delay);
    Routine CheckPushDelay(float delay);
    void ResfreshLeveBorder();
    void ShowPlayTraining();
    Routine PlayGameDealy(float delay);
    Routine UnlockView();

    bool isPlaying = false;    ///< The strength is spent, so nothing may stop the start.
    bool isViewVideo = false;  ///< The open entry's video is awaited.
    /// The stage that the awaited video plays, though the map may have moved on to another by its end.
    int videoLevel = 1;
    bool isClickChestView = false;
};

}  // namespace game
