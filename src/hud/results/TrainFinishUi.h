#pragma once

#include "hud/results/TrainResultScreen.h"

namespace game {

class EquipUnlockEvent;
class TopUiManager;
class ViewAdvForDouble;
struct ChestData;

/// The result screen of a training level. It hands out the chest of a first pass, and spends the strength for
/// a retry or the next level. The bridge and the power warning find its object by the name "TRFNUiManager".
class TrainFinishUi : public TrainResultScreen {
public:
    Ref<TopUiManager> topUi;
    Ref<Object> btmNostrenth;
    Ref<EquipUnlockEvent> unlockEvent;
    Ref<ViewAdvForDouble> viewAdvForDouble;
    Ref<Text> txtStrength;  ///< Its parent is the strength badge.

    void RetryGame();
    void GoNextLev();
    void GoPlayGame();
    /// Starts the next level and spends nothing.
    void GotoGame();

    // Out of strength
    void ClickBtnBuyStrength();
    void ClickBtnViewVedio();
    void ClickBtnCloseStrenth();
    void ClickBtnViewVedioBegan() { PressButton("btnViewVedio", true); }
    void ClickBtnViewVedioCancel() { PressButton("btnViewVedio", false); }
    void ClickBtnBuyStrengthBegan() { PressButton("btnBuyStrength", true); }
    void ClickBtnBuyStrengthCancel() { PressButton("btnBuyStrength", false); }
    void ViewVedioForTrainSuccess();
    void ViewVedioForTrainFailed();

    void OnUpdate() override;

private:
    void StartProc() override;
    void ShowButtons() override;
    Routine ShowSuccessStepByStep();
    void ShowPassOffers();
    void ShowFailureOffers();
    void RefreshStrength();
    void CheckChestEvent();
    void ShowChest(const ChestData& chest);
    void PressButton(std::string_view name, bool isPressed);

    ClickLock isPlaying, isShowStrengthNoEnough, isShowVedio, isBuyStrength;
    /// Keeps the back key from closing the challenge guide.
    ClickLock isGuid;
};

}  // namespace game
