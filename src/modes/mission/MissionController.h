#pragma once

#include "shooting/GameControl.h"

namespace game {

class MissionUiControl;

/// Plays one mission: a level with goals, some against a clock. Winning only marks it as done; its award is
/// collected on the mission list.
class MissionController : public GameControl {
public:
    /// The clock runs. The camera starts it, at the end of the opening glide.
    bool isCutDown = false;
    /// Seconds counted towards `cutDownTime`.
    float lastCutDownTime = 0;

    void OnUpdate() override;

    void InitGameUi() override;
    void StartProc() override;
    void DrawPrepare() override;
    void CalResultEvaluate(Vec3 velocityShoot) override;
    void CheckArrowOutBridle() override;
    void SpecialOverTargetPorc() override;
    void JudegeFinishOrGoNextRound() override;

    void SelfHitBridlePorc(int score, int realScore, float distWithCenter, float precisionScore) override;
    /// Equipment adds no points in a mission.
    void ScoreProcWithLevMode(int score, int realScore) override;
    /// Nor any arrows.
    void CheckEquipChrct(int realScore) override;
    void DrawPrizeForSpecic() override;

    void FinishGame() override;
    void PassThisLev() override;
    void AwardForThisLev() override {}
    void OverGameDelay() override;

private:
    bool IsTimed() const { return cutDownTime > 0; }
    void GameCutDown();
    void CheckExtralTime(int realScore);
    /// Feeds the excitement meter, and tells whether the look at this hit is skipped to save time.
    bool EarnsQuickReturn(float precisionScore);

    Ref<MissionUiControl> missionUiManager;
};

}  // namespace game
