#pragma once

#include "shooting/GameControl.h"

namespace game {

class RushUiManager;
struct RushData;

/// Runs a rush race: the player and a simulated rival shoot at one moving target until the time is up. The
/// status follows the player alone; the rival has timers of its own. The scores are in `RushDataManager`.
class RushControl : public GameControl {
public:
    Ref<RushUiManager> rushUiManager;
    bool isCutDown = false;     ///< The race's clock is running.
    bool isAiShooting = false;  ///< `otherArrow` is in flight.
    Ref<Object> otherArrow;
    /// Where the rival's last arrow was sent, as the target stood then.
    Vec3 otherHitPos{0};

    void OnUpdate() override;
    /// The rival's arrow follows the target once that has made this frame's move.
    void OnAfterFrame() override {
        if (isAiShooting) OtherShooting();
    }

    // Setting up
    void init() override;
    void InitGameUi() override;
    void StartProc() override;
    void ResetCurBridle() override { TakeCurBridle(GetBridleDesignDistance()); }
    void CalArrowImplus(float distBridle) override;
    float GetBridleDesignDistance() const override;
    void ResetShootCameraPostion() override;
    Ref<GameUiBaseManager> GetGameUi() const override;
    Ref<ShooterManager> GetShooterManager(bool isSelf) const override;
    bool IsSelf(int playerIndex) const override;

    // The player's shots
    void aimBeforeShoot() override;
    void shoot() override;
    bool IsShootWithSlowCamera(float /*rings*/) const override { return false; }
    void ShootingProc() override { CheckArrowOutBridle(); }
    void CheckArrowOutBridle() override;
    void SelfHitBridlePorc(int score, int realScore, float distWithCenter, float precisionScore) override;
    void SelfHitCollision() override;
    void PlayScoreSound(int score, float precisionScore) override;
    void HideArrowEffect(bool isSelf, Ref<Object> arrow) override;
    void ResetShooter() override;
    void ChangeShootStatutsDelay() override;
    void NoticeNextStatus() override;
    void JudegeFinishOrGoNextRound() override { ReturnToShooter(); }
    void GotoNextRound() override;
    void DrawPrepare() override;

    // The rival's shots (RushControlRival.cpp)
    void ResetOtherShooter();
    void OtherHitBridlePorc(int score, int realScore, float distWithCenter, float precisionScore) override;
    void OtherHitCollision() override { isAiShooting = false; }
    void PlayOtherScoreSound(int score, float precisionScore) override;

    // The end (RushControlFinish.cpp)
    void FinishGame() override;

private:
    static const RushData& Arena();
    static int ShooterIndex(bool isSelf);

    void BeginGame();
    void GameCutDown();
    Routine RefreshWind(float delay);

    /// Each says whether the hit has earned the next arrow at once.
    bool HitBridleWithExcting(float precisionScore);
    static bool HitBridle(float precisionScore);
    void DrainMeter();
    void ScoreProc(int score, bool isSelf, float precisionScore, int realScore);

    void GeneralFirstShootForOther();
    void GeneralNewShootForOther();
    Routine AiShoot(float delay);
    void ReleaseOtherArrow();
    Vec3 CalOtherHitPosA() const;
    void OtherShooting();
    void AdjustOtherArrowFollowBridle();

    Routine OverRushGameDelay();
    static void SettleRace();
    static void AwardUnbeaten(int gold, int exp);
    static void RecordWinnings(int gold);
    static void TrackRoundScore();
    void OverRushGame();

    int windChangeCount = 0;
    float otherArrowImplus = 0;
    Vec2 bridleLast{0};  ///< The target's centre, when the rival's arrow last followed it.
};

}  // namespace game
