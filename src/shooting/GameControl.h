#pragma once

#include <string>
#include <string_view>

#include "foundation/Game.h"
#include "shooting/ShootStatus.h"

namespace engine {
class Body;
}

namespace game {

class AIManager;
class AimTimeManager;
class ArrowCountManager;
class BridleManager;
class CameraManager;
class EnvironmentManager;
class GameDrawPrize;
class GameSenceInitor;
class GameStateMachine;
class GameUiBaseManager;
class GameUiManger;
class ShooterManager;

/// The round controller. It plays a training level, and every other mode overrides some of its steps. It owns
/// the match's status; the state machine, the camera, the targets and the HUD call back into it.
class GameControl : public Component {
public:
    // Set by the template
    Ref<GameStateMachine> gameStateMachine;
    /// The time scale over a slow-motion flight, from 0 to 1.
    Curve curve;

    // The scene
    Ref<GameSenceInitor> senceInitor;
    Ref<ShooterManager> shooterManager;  ///< Whose turn it is.
    Ref<Object> bridle;                  ///< The current target.
    Ref<BridleManager> bridleManager;
    Ref<GameUiManger> gameUiManager;  ///< Absent in modes with another kind of HUD: see `GetGameUi`.
    Ref<CameraManager> cameraManager;
    Ref<EnvironmentManager> environmentManager;
    Ref<AimTimeManager> aimTimeManager;
    Ref<ArrowCountManager> arrowCountManager;
    Ref<AIManager> aiManager;
    Ref<GameDrawPrize> gameDrawPrize;

    // The match
    float timeWhenshowResult = 1;
    float timeWhenMoveCnt = 0;
    float timeBtwRound = 1.5f;
    bool isBowInRange = true;
    bool isAddShootTime = false;  ///< Extra arrows have been offered.
    int extralArrow = 0;          ///< How often the arrow's characteristic has given more arrows.
    bool isAfterFinish = false;
    float aimTime = 0;
    bool isTimeCritical = false;
    float cutDownTime = 0;  ///< A mission's time limit; 0 for none.
    float waitTimeForAi = 0;
    SceneLoad async;  ///< The menus, loaded and held until `gameOver`.
    bool isDoAsync = false;

    // The current target
    float arrowImplus = 10;  ///< The release speed, in metres per second.
    float outBridleZ = 0;    ///< An arrow beyond this has passed the target.
    bool isStopTarget = false;

    // The current shot
    ShootResult shootResult = ShootResult::outBridle;
    float preRings = 0;  ///< The foretold precision.
    bool isPreCalRings = false;
    Vec3 offsetArrowAndSight{0};
    float addTimeArrowAndSight = 0;
    Vec3 arrowHitTargetPositon{0};  ///< Where the arrow will cross the target's plane.
    float shootForestLastTime = 0;
    float startTime = 0;  ///< The game time at which slow motion began.
    bool isEnterBridle = false;
    bool isHitBridle = false;

    // Props: those in force for this arrow, and the uses in this match
    bool isBullEye = false;
    bool isNoWind = false;
    bool isBoomin = false;
    int bullEyeUsingCount = 0;
    int nowindUsingCount = 0;
    int boominUsingCount = 0;

    void OnCreated() override { AwakeProc(); }
    void OnStart() override { StartProc(); }
    /// The bull's-eye prop's turn, then the state machine unless a HUD button is held.
    void OnUpdate() override;
    void OnDestroyed() override { RestoreTimeScale(); }

    // Status
    ShootStatus getShootStatus() const { return status; }
    void setShootStatus(ShootStatus curStatus) { status = curStatus; }
    void saveBefStatus() { statusBefPause = status; }
    void resumeStatus() { status = statusBefPause; }
    /// From `finish` on.
    bool HasEnded() const;
    /// For whatever may come late, such as a contact: a match that has ended stays ended.
    void SetStatusUnlessEnded(ShootStatus next);

    // Setting up (GameControl.cpp)
    /// `init`, then dresses every shooter (the first is the player) and hands the camera over.
    virtual void AwakeProc();
    virtual void init();
    virtual void ReadConfData();
    virtual void InitSence();
    virtual void InitGameUi();
    /// Finds the managers, those of the HUD through `GetGameUi`.
    virtual void InitGameObjAndParam();
    virtual void StartProc();
    virtual void ResetCurBridle();
    virtual void ResetCurBridleCourse();
    virtual float GetBridleDesignDistance() const;
    virtual void ResetShootCameraPostion();
    virtual Ref<GameUiBaseManager> GetGameUi() const;
    virtual Ref<ShooterManager> GetShooterManager(bool isSelf) const;
    virtual bool IsSelf(int playerIndex) const;

    // Leaving
    /// Loads the menus, and enters them on that canvas once the status is `gameOver`.
    Routine GoToFinishUi(std::string finishUiNmae);
    void CheckHasAsync(std::string finishUiNmae);
    void BackToLoadingMenu();

    // Shared tools
    /// Turns `src` towards `point`, at `maxDegrees` per second.
    void LookatPoint(Ref<Object> src, Vec3 point, float maxDegrees);
    void MoveToBullEyePos();
    Routine ShowParticle(Ref<Object> effect);

    // From one draw to the next (GameControlShot.cpp)
    virtual void ShowPlayerTurn();
    virtual void IdleProc();
    virtual void beginShoot();
    virtual void DrawArrow();
    virtual void aimBeforeShoot();
    virtual void shoot();
    virtual void ShootParamPrepare();
    virtual void PlayArrowShootSound();
    virtual void ResetBowAndShooter();
    virtual void ResetShooter();
    virtual void ShootForecast();
    virtual void ShootingProc();
    virtual void OtherShootingProc();
    void ShowResultProc();
    /// Arranges the `NoticeNextStatus` that ends the present status.
    virtual void ChangeShootStatutsDelay();
    virtual void NoticeNextStatus();
    virtual void JudegeFinishOrGoNextRound();
    virtual void GotoNextRound();
    /// Nocks the next arrow.
    virtual void gotoNextRound();
    virtual void DrawPrepare();
    virtual void WaitForContinue();

    // Ballistics (GameControlFlight.cpp)
    virtual void CalArrowImplus(float distBridle);
    /// Launches the arrow, foretells its result and sets the status.
    void AddVelocityAndCalResultEvaluate();
    /// Only launches it, and returns its velocity.
    Vec3 CalAndArrowAddVelocity();
    Vec3 CalShootVelocityToArrow() const;
    /// Carries the arrow onto the sight's line, and with the wind, within `timeFly`.
    Vec3 CalExtralVelocityToArrow(float timeFly);
    Vec3 CalWindOffsetAdd(float timeFly) const;
    virtual void CalResultEvaluate(Vec3 velocityShoot);
    virtual void ShootResultEvaluate(Vec3 velocityShoot);
    float PreCalRingsWithOutRay(Vec3 velocityShoot);
    /// How far from the centre the arrow will land.
    virtual float Getppredictionmagnitude(Vec3 velocityShoot);
    virtual bool IsShootWithSlowCamera(float rings) const;
    virtual bool IsLastArrowHitTarget() const;
    /// Sets the camera's chase up. A slow-motion shot is given the speed that fits its chase.
    virtual Vec3 AdjustPerfVelocity(Vec3 arrowVelocity);
    void TimeScaleChange();
    virtual void CheckArrowOutBridle();
    virtual void SpecialOverTargetPorc();

    // Hits and scoring (GameControlScoring.cpp)
    /// `realScore` is the ring, 11 for a bull's-eye; `distWithCenter` is in centimetres.
    virtual void SelfHitBridlePorc(int score, int realScore, float distWithCenter, float precisionScore);
    virtual void OtherHitBridlePorc(int score, int realScore, float distWithCenter, float precisionScore);
    virtual void PlayScoreSound(int score, float precisionScore);
    virtual void PlayOtherScoreSound(int score, float precisionScore);
    virtual void ScoreProcWithLevMode(int score, int realScore);
    virtual void CheckEquipChrct(int realScore);
    int GetExttalScore(int realScore) const;
    bool CheckAddBullEye() const;
    virtual void HitBallonTargetProc(int score);
    virtual void HitBottleTargetProc(int score);
    virtual void HitGiftTargetProc(int score);
    /// Totals the special targets that this arrow has hit.
    void SpecialInLevMoveProc();
    virtual void ScoreProcWithLevModeGift();
    virtual void ScoreProcWithLevModeBottleMxN();
    virtual void DrawPrizeForSpecic();
    virtual void HitErrorPrizeProz();
    /// Announces the goals newly met; true if there was one.
    bool PassTargetShow(bool isFinish);
    /// That side's arrow is in flight.
    virtual bool IsShootingAndOutTarget(bool isSelf) const;
    /// The release foretold a hit.
    virtual bool IsHitBridle() const;
    virtual void SelfHitCollision();
    virtual void SelfHitCollisionAfterHitSpecial();
    virtual void HideArrowEffect(bool isSelf, Ref<Object> arrow);

    // The end of a level (GameControlFinish.cpp)
    virtual void FinishGame();
    void PassTargetModeFinish();
    virtual void PassThisLev();
    void UnPassThisLev();
    virtual void AwardForThisLev();
    virtual void OverGameDelay();
    Routine ShowFinishUIDelay(bool isFinish);
    void ShowFinishUI(bool isFinish);

    // Steps in which training has nothing to do
    virtual void CalArrowImplus1(float /*distBridle*/) {}
    virtual void SetGameStatuSProcs() {}
    virtual void GotoNexProc() {}
    virtual void UpdateProc() {}
    virtual void MoveToBridleCenter() {}
    virtual void GameSuccessProc() {}
    virtual void GameFailedProc() {}
    virtual void GameOverProc() {}
    virtual void GotoPlayerTurn() {}
    virtual void OtherIdle() {}
    virtual void OtherDrawArrow() {}
    virtual void OtherAiming() {}
    virtual void OtherHitCollision() {}
    virtual void OtherShowResult() {}
    virtual void OtherMoveToBridleCenter() {}
    virtual void NextArrowPrapre() {}
    virtual void JudeWhoWin() {}
    virtual void PauseProc() {}
    virtual void DoNothing() {}
    virtual void WaitForOver() {}
    virtual void ResetShootCameraPostionForChangeTurn() {}
    virtual void SetPlayerHitWrongTarget() {}
    virtual void SkipGame() {}

protected:
    /// How long the bow is out of sight after a release.
    static constexpr float kBowHiddenTime = 0.12f;

    // Pieces of the steps above, for the modes to build theirs from
    /// All of `init` but the targets and the wind: `ReadConfData`, "SenceInit", `InitSence`, `InitGameUi`
    /// and `InitGameObjAndParam`.
    void WireScene();
    /// Takes up the current target, with the release speed for `distance`.
    void TakeCurBridle(float distance);
    Ref<Object> CurArrow() const;
    int ArrowsLeft() const;
    /// Sends the level record's analytics event: 1 begun, 2 passed, 3 failed.
    void TrackLevel(int stage) const;

    /// Before the launch: the string's sound, the shot's clocks, and the arrow's recorded direction.
    void BeginRelease();
    /// After it: frees the arrow, spins a perfect one, hides the bow for that long, and starts the trail, the
    /// wide view and the sound of the flight.
    void EndRelease(float bowHiddenTime = kBowHiddenTime);
    void HideBowAndShooter();
    Routine PlayArrowShotingSoundDelay(float delay);
    /// Runs the forecast's clock and camera for a frame; true once its time is up.
    bool AdvanceForecast();
    /// Status `shootForecast`, and a hit or a miss by `preRings`.
    void ForetellNormalShot();
    /// Gives the arrow the speed at which it arrives in a slow-motion flight's time.
    Vec3 FitToSlowMotion(Vec3 arrowVelocity);
    Routine ChangeStatueNextFps(ShootStatus next);
    /// Readies the camera and the hit flags for a draw.
    void ResetForDraw();
    /// Status `nextRound`, with the camera told to return.
    void ReturnToShooter();

    /// If the target is a special one, runs `SpecialOverTargetPorc` and says so.
    bool CheckSpecialOutTarget();
    float GetSpecilOverBuff() const;
    /// The current arrow is at least `buffer` beyond `outBridleZ`.
    bool HasArrowPassed(float buffer) const;
    /// Marks the current arrow as judged, so that it scores no more, and removes it after a while.
    void RetireArrow();
    /// An arrow has passed a ring target: the sound, the goals, the status, the camera and the HUD.
    void CallMiss();
    /// An arrow has passed the special targets.
    void EndSpecialFlight();

    /// Shows the arrow's points and adds them to the total.
    void AddPoints(int shown, int points, bool isSpecial);
    /// Feeds a ring hit to the goals and the target's life, and announces goals.
    void RecordRingGoals(int score, int realScore, int points);
    /// A ring's points, with `extra` ones from the bow, on the HUD, the equipment and the goals.
    void ScoreRing(int score, int realScore, int extra);
    void RecordOneSpecialTargetHit(int score);
    void ScoreProcWithLevModeBallon();
    void ScoreProcWithLevModeBottle();
    void CheckExtralArrow(int realScore);
    void CheckStopTarget(int realScore);
    /// A life's first prize is certain; later ones come once in `odds`. One in `diamondOdds` is a diamond.
    void DrawSpecialPrize(int odds, int diamondOdds);
    /// The sound, the analytics and the failure count of a level just passed or failed.
    void ReportLevelResult();
    /// What the end of every level with goals does: takes back a one-game loan, judges the goals, awards and
    /// reports the result.
    void EndLevel();

    ShootStatus status = ShootStatus::idle;
    ShootStatus statusBefPause = ShootStatus::idle;

private:
    void RestoreTimeScale();
    void ShowBowAndShooter(bool isShown);
    void CheckTargetLife();
    bool MayOfferExtraArrows() const;
    /// Rolls the chase, and measures the flight for it.
    void PrepareChase(Vec3 aimedVelocity);
    // Each gives the arrow its share of the velocity, and returns that.
    Vec3 AddShootVelocityToArrow();
    Vec3 AddExtralVelocityToArrow();
    void ScoreSpecialArrow();
    void PassTrainLev();
    Routine OverTrainGameDelay();
    void OverTrainGame();
};

}  // namespace game
