#pragma once

#include "hud/results/DuelResultScreen.h"

namespace game {

class EquipUnlockEvent;
class GameDentargBase;
enum class EquipUnlockCond;

/// "cvsClassicFinish". Besides the pot and the offers, it plays the rival, who may stay for a rematch, say
/// "Ready" after a while, and leave after a longer one.
class ClassicFinishUi : public DuelResultScreen {
public:
    Ref<Object> btmAward;  ///< The pot.
    /// Where the panels go to make room for it.
    Ref<Object> refObjForPlayer1, refObjForPlayer2;
    Ref<Button> btnRematch;    ///< Against a new rival.
    Ref<Button> btnPlayAgain;  ///< Against the same one.
    Ref<Object> btmWaitingGame;
    Ref<EquipUnlockEvent> equipUnlockEvent;

    void ClickBtnPlayAgain() override;
    void ClickPlayWithSameOpponent();
    void ClickOpponetLeave();

protected:
    /// What wins in this mode alone count towards.
    virtual EquipUnlockCond OwnUnlockCond() const;

private:
    void StartProc() override;
    void ShowAgain() override { CheckOpponetWait(); }
    void CheckEquipPush() override;
    void ShowPlayAgain() override;

    /// The pot: both fees.
    int GetAward() const { return 2 * GetFee(); }
    /// The winner's diamonds.
    int GetReward() const;

    Routine GiveAwardRoad();
    Routine AwardRunOut();
    void CheckEquipPushWhenWin();
    void ShowInterstitial();
    void HideRematchButtons();

    // The rival
    GameDentargBase& GetAiMatch() const;
    void CheckPlayAgain();
    void CheckOpponetWait();
    Routine OppententReady(float delay);
    Routine OppentLeave(float delay);
    void SetLeaveStatus();
    void ReOrder() const;
    Routine ShowWaitingNewGameWithSameOpponent();
    Routine ReplayDelay();

    /// The player has paid for the rematch.
    bool isStarting = false;
    bool isOpponentReady = false;
};

/// "cvsRushFinish".
class RushFinishUi : public ClassicFinishUi {
    const DuelMode& Mode() const override;
    EquipUnlockCond OwnUnlockCond() const override;
};

}  // namespace game
