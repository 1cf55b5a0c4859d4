#pragma once

#include "shooting/GameControl.h"

namespace game {

class ClassicUiManager;
struct ClassicSoloData;
struct EquipData;

/// Runs a classic match. The player and a simulated rival take turns, each at a target of their own; one
/// arrow from each is an "exchange". The scores themselves are in `ClassicDataManager`.
class ClassicControl : public GameControl {
public:
    Ref<ClassicUiManager> classicUiManager;
    /// The target of the shooter who is waiting.
    Ref<Object> otherBridle;
    /// The shooters have changed over for this turn. The camera clears it when its glide ends.
    bool isTurnPrepare = false;
    /// Shots of this exchange that are over, forfeited ones included.
    int comleteCount = 0;
    /// The sets that the player has won, less those lost.
    int winCount = 0;
    /// Where the rival's arrow will land. It is decided before the rival aims, which is only for show.
    Vec3 otherHitPos{0};

    // Setting up
    void AwakeProc() override;
    void init() override;
    void InitSence() override;
    void InitGameUi() override;
    void StartProc() override;
    void ResetCurBridle() override;
    float GetBridleDesignDistance() const override;
    Ref<GameUiBaseManager> GetGameUi() const override;
    /// Whether it is the player's turn, whatever the index.
    bool IsSelf(int playerIndex) const override;

    // Changing turns
    void ShowPlayerTurn() override;
    void GotoPlayerTurn() override;
    void ResetShootCameraPostion() override;
    void ResetShootCameraPostionForChangeTurn() override;

    // The player's turn
    void IdleProc() override;
    void DrawArrow() override;
    void aimBeforeShoot() override;
    void shoot() override;
    bool IsShootWithSlowCamera(float rings) const override;
    Vec3 AdjustPerfVelocity(Vec3 arrowVelocity) override;
    void ShootingProc() override;
    void SelfHitBridlePorc(int score, int realScore, float distWithCenter, float precisionScore) override;
    void SelfHitCollision() override { SetStatusUnlessEnded(ShootStatus::showResult); }
    void SetPlayerHitWrongTarget() override { isPlayerHitOtherBrilde = true; }

    // The rival's turn (ClassicControlRival.cpp)
    void OtherDrawIdleProc();
    void OtherIdle() override;
    void OtherDrawArrow() override;
    void OtherAiming() override;
    void OtherHitBridlePorc(int score, int realScore, float distWithCenter, float precisionScore) override;
    void OtherHitCollision() override { SetStatusUnlessEnded(ShootStatus::otherShowResult); }

    // Anybody's arrow
    void ShootForecast() override;
    void CheckArrowOutBridle() override;
    bool IsShootingAndOutTarget(bool isSelf) const override;
    void ChangeShootStatutsDelay() override;
    void NoticeNextStatus() override;
    void JudegeFinishOrGoNextRound() override;

    // Sets and the match (ClassicControlSets.cpp)
    void NextArrowPrapre() override;
    void GotoNextRound() override { NextRoundPrapre(); }
    /// The HUD's countdown to the shoot-off is over.
    void OverTimeEndProc() { PassTurn(); }
    void FinishGame() override;

private:
    /// One move of the rival's bow while it aims.
    struct AimMove {
        float radius;  ///< How far from `otherHitPos` it may stray.
        float degreesPerSecond;
    };

    static const ClassicSoloData& Arena();
    bool IsPlayersTurn() const;
    Ref<ShooterManager> GetCurShooter() const;
    void ChangePlayerPrepare();
    void MarkTargets();
    void PassTurn();
    void EndTurn();

    /// Runs the aim timer for a frame; true if the shot has been forfeited.
    bool CheckTimeOut();
    void AimTimeOutProc();
    Routine PlayHeartBeatWhenOverTime();
    /// What the two shooters' releases have in common.
    void CountRelease();
    void ScoreProc(int score, int realScore, float dist, float precisionScore);

    void InitOtherParam();
    void CalOtherArrowImplus(float distBridle, const EquipData& equipData);
    void CheckTouchWhenOtherTurn();
    bool IsAiShootOtherTarget() const;
    Vec3 GetOtherShootPos();
    Vec3 CalOtherHitPosA(const BridleManager& face);
    void DoAiAimAction();
    /// Begins the next move; true if there is none.
    bool SetAiAimAction();
    AimMove DrawAimMove() const;
    void OtherShoot();
    void OtherCalAndArrowAddVelocity();

    void GotoNextArrow();
    void JudgeRound();
    static void TrackRoundScore();
    void NextRoundPrapre();
    bool IsMatchDecided() const;
    static void SettleMatch(bool isWon);
    static void AwardWin();

    bool isPlayHeartBeat = false;
    bool isPlayerHitOtherBrilde = false;  ///< Since the rival's last shot.
    bool isAiHitOtherBrilde = false;      ///< The rival's shot is meant for the player's target.

    // The rival's aim
    float otherArrowImplus = 10;
    bool isOtherAimPrepare = false;
    int otherAimCount = 0;  ///< The moves that it makes before it releases.
    int otherCurAimCount = 0;
    float otherAimStepTime = 0;
    Vec3 otherTargetPoint{0};
    float otherAimdegressDetal = 0;
};

}  // namespace game
