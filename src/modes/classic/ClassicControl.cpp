/*
 * Runs a match in which two sides shoot in turn, each at its own target. It works as a state
 * machine: a step sets `status`, ChangeShootStatutsDelay picks a pause to suit it, and
 * NoticeNextStatus then moves on to the next one. An arrow ends as a hit, a miss or an expired aim
 * limit, after which the turn passes or, once the exchange is complete, the next arrow begins.
 * `Match::curPlayerIndex` says whose turn it is, and the shooter and target references held here
 * must be fetched again when it changes.
 */
#include "modes/classic/ClassicControl.h"

#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "hud/ClassicUiManager.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/classic/ClassicDentargMatch.h"
#include "platform/UmengTrack.h"
#include "shooting/AimTimeManager.h"
#include "shooting/CameraManager.h"
#include "shooting/EnvironmentManager.h"
#include "shooting/GameSenceInitor.h"
#include "shooting/ShooterManager.h"
#include "shooting/targets/BridleManager.h"
#include "shooting/targets/TargetMovement.h"

namespace game {
namespace {

using Match = ClassicDataManager;
using enum ShootStatus;

// An expired aim limit counts as a shot towards this.
constexpr int kShotsPerExchange = 2;

}  // namespace

COMPONENT(ClassicControl, GameControl) {}

const ClassicSoloData& ClassicControl::Arena() {
    return *Match::GetCurClassicData();
}

// ---- Setting up

void ClassicControl::AwakeProc() {
    GameControl::AwakeProc();
    status = showSence;
}

void ClassicControl::init() {
    Match::InitRoundData();
    WireScene();
    // Whoever opens stands on the left, under the first plate.
    if (Arena().self == 2) {
        for (const Ref<Object>& shooter : senceInitor->shooters)
            shooter->SetLocalX(-shooter->LocalPosition().x);
    }
    senceInitor->CreateBridleForClassic();
    environmentManager->AwakeProc();
}

void ClassicControl::InitSence() {
    GameControl::InitSence();
    shooterManager = GetCurShooter();
}

void ClassicControl::InitGameUi() {
    classicUiManager = ResourceManager::CreateGameObj("core/ClassicUiController")->Get<ClassicUiManager>();
}

void ClassicControl::StartProc() {
    // GameControl::StartProc is not called, so the start is set up here in full. The interface
    // must exist by now, as ResetCurBridle writes the distance to it.
    ResetCurBridle();
    classicUiManager->BeginClassicGame();
    status = showSence;
    GameDataManager::SetStaticData(GameStasticsType::classicRecord, GameDataManager::classicPlayCount + 1);
    UmengTrack::Track(UmengTrack::Level, 1, Arena().umengID);
    CheckHasAsync("cvsClassicSelect");
    InitOtherParam();
}

void ClassicControl::ResetCurBridle() {
    TakeCurBridle(GetBridleDesignDistance());
    MarkTargets();
    classicUiManager->ResetDistanceShow(GetBridleDesignDistance());
}

/// The target that is not to be shot at carries a sign.
void ClassicControl::MarkTargets() {
    // Fetched again at each change of turn, with both signs set, because the target barred before
    // may now be the one to shoot at. ScoreProc tests hits against `otherBridle`, so a stale
    // reference would misjudge them.
    bridle = senceInitor->GetCurBridle();
    otherBridle = senceInitor->GetOtherBridle();
    SetShown(bridle, "ban", false);
    SetShown(otherBridle, "ban", true);
}

float ClassicControl::GetBridleDesignDistance() const {
    return Match::GetCurRoundClassicData()->distBridle;
}

Ref<GameUiBaseManager> ClassicControl::GetGameUi() const {
    return classicUiManager;
}

// ---- Changing turns

bool ClassicControl::IsSelf(int /*playerIndex*/) const {
    return IsPlayersTurn();
}

bool ClassicControl::IsPlayersTurn() const {
    return shooterManager->isSelf;
}

Ref<ShooterManager> ClassicControl::GetCurShooter() const {
    // With `self` 1 the index is used as it is; otherwise it is mirrored, so index 0 picks shooter
    // 1.
    return senceInitor->GetShooterManager(Arena().self == 1 ? Match::curPlayerIndex
                                                            : 1 - Match::curPlayerIndex);
}

void ClassicControl::ShowPlayerTurn() {
    cameraManager->ShowClassicPalyerTurn();
}

void ClassicControl::GotoPlayerTurn() {
    // The preparation flips `curPlayerIndex`, so running it twice would hand the turn back. The
    // flag lets one done early count.
    if (!isTurnPrepare) ChangePlayerPrepare();
    cameraManager->ShowPlayerTurn();
}

void ClassicControl::ChangePlayerPrepare() {
    // The index changes first because GetCurShooter reads it, and `shooterManager` next because
    // IsPlayersTurn answers from it.
    Match::curPlayerIndex = 1 - Match::curPlayerIndex;
    shooterManager = GetCurShooter();
    ResetForDraw();
    MarkTargets();
    cameraManager->ResetShootCameraPosForChangeTurn();
    isTurnPrepare = true;
}

void ClassicControl::ResetShootCameraPostion() {
    cameraManager->ResetAimOffset();
    Vec3 start = GameConfig::ClassicStartPos;
    // The side depends on the index alone: a configured x of 2 or -2 gives 2 for index 0 and -2
    // for index 1.
    start.x = Match::curPlayerIndex == 0 ? std::abs(start.x) : -std::abs(start.x);
    cameraManager->shootCamera->object().SetPosition(start);
}

void ClassicControl::ResetShootCameraPostionForChangeTurn() {
    cameraManager->ResetAimOffset();
}

void ClassicControl::PassTurn() {
    SetStatusUnlessEnded(IsPlayersTurn() ? otherTurn : selfTurn);
}

void ClassicControl::EndTurn() {
    if (comleteCount == kShotsPerExchange)
        status = nextArrow;
    else
        PassTurn();
}

// ---- The aim limit

bool ClassicControl::CheckTimeOut() {
    // Idling, drawing and aiming all add to the same `aimTime`, so the limit spans these phases
    // together. A true result means that the arrow has been given up, and the caller must not go
    // on to draw or shoot it.
    aimTime += Clock::FrameTime();
    classicUiManager->ReflushAimTime();
    if (aimTime < GameConfig::maxAimTime) return false;
    AimTimeOutProc();
    return true;
}

void ClassicControl::AimTimeOutProc() {
    // Set before ChangeShootStatutsDelay, which chooses its pause by `status`. The expired arrow
    // is counted below like a shot, since EndTurn needs the count to complete the exchange.
    status = aimTimeOut;
    CurArrow()->Destroy(GameConfig::timeDestoyOutArrow);
    shooterManager->isDrawing = false;
    shooterManager->curDrawtime = 0;
    isPlayHeartBeat = false;
    ++comleteCount;
    ++ClassicDentargMatch::GetInstance().arrowCount;
    classicUiManager->RecordScore(IsPlayersTurn());
    classicUiManager->showPoint(0, false);
    ChangeShootStatutsDelay();
}

// ---- The player's turn

void ClassicControl::IdleProc() {
    // The exchange starts the heartbeat once: the first idle frame of a shoot-off finds false and
    // leaves true, so later frames skip it. A release or an expired limit clears the flag, and the
    // routine ends when it next wakes.
    if (Match::IsShootOff() && !std::exchange(isPlayHeartBeat, true)) Run(PlayHeartBeatWhenOverTime());
    if (!CheckTimeOut()) GameControl::IdleProc();
}

Routine ClassicControl::PlayHeartBeatWhenOverTime() {
    co_await NextFrame{};
    while (isPlayHeartBeat) {
        MusicManager::PlaySoundWithEvent(SoundEvent::heartbeat);
        co_await Seconds{1};
    }
}

void ClassicControl::DrawArrow() {
    if (!CheckTimeOut()) shooterManager->DrawArrow();
}

void ClassicControl::aimBeforeShoot() {
    // The limit is tested first, so letting go in the very frame in which it expires does not
    // shoot.
    if (!CheckTimeOut() && Input::MouseUp()) shoot();
}

void ClassicControl::shoot() {
    // Stops the aim timer and pauses the target before the arrow's velocity and result are worked
    // out.
    CountRelease();
    ++ClassicDentargMatch::GetInstance().arrowCount;
    isPlayHeartBeat = false;
    BeginRelease();
    AddVelocityAndCalResultEvaluate();
    EndRelease();
}

void ClassicControl::CountRelease() {
    ++comleteCount;
    aimTimeManager->isTiming = false;
    classicUiManager->EndAimTime();
    bridleManager->Movement()->PauseMove();
}

bool ClassicControl::IsShootWithSlowCamera(float rings) const {
    return rings >= GameConfig::minBullEye;
}

Vec3 ClassicControl::AdjustPerfVelocity(Vec3 arrowVelocity) {
    if (shootResult != ShootResult::perfecet) return GameControl::AdjustPerfVelocity(arrowVelocity);
    const Vec3 fitted = FitToSlowMotion(arrowVelocity);
    cameraManager->CalCameraToClassicBridlePerfSpeed();
    return fitted;
}

void ClassicControl::ShootingProc() {
    CheckArrowOutBridle();
    if (shootResult == ShootResult::perfecet) TimeScaleChange();
}

void ClassicControl::SelfHitBridlePorc(int score, int realScore, float distWithCenter, float precisionScore) {
    PlayScoreSound(score, precisionScore);
    ScoreProc(score, realScore, distWithCenter, precisionScore);
    SetStatusUnlessEnded(showResult);
    cameraManager->NoticeArrowOver();
}

// ---- Anybody's arrow

void ClassicControl::ShootForecast() {
    if (AdvanceForecast()) status = IsPlayersTurn() ? shooting : otherShooting;
}

bool ClassicControl::IsShootingAndOutTarget(bool isSelf) const {
    // The forecast already counts as flight for the player, but not for the other side.
    return isSelf ? status == shootForecast || status == shooting : status == otherShooting;
}

void ClassicControl::CheckArrowOutBridle() {
    if (!HasArrowPassed(GameConfig::outTargetBuffer)) return;
    isHitBridle = false;
    MusicManager::PlaySoundWithEvent(SoundEvent::missTarget);
    status = IsPlayersTurn() ? showResult : otherShowResult;
    // A miss shows -1, which sets it apart from the 0 of an expired aim limit.
    classicUiManager->showPoint(-1, false);
    cameraManager->NoticeArrowOver();
    bridleManager->Movement()->PauseMove();
    RetireArrow();
}

void ClassicControl::ScoreProc(int score, int realScore, float dist, float precisionScore) {
    const bool isSelf = IsPlayersTurn();
    Match::RecordScore(isSelf, score);
    // A hit on the other's target, however near its centre, must not win a shoot-off.
    if (!CurArrow()->IsWithin(*otherBridle))
        Match::SetExtalDist(isSelf, dist);
    else if (isSelf)
        SetPlayerHitWrongTarget();

    if (isSelf) {
        ClassicDentargMatch::GetInstance().RecordEvaluate(precisionScore, environmentManager->windForce,
                                                          GetBridleDesignDistance(), 0);
    }
    classicUiManager->RecordScore(isSelf);
    classicUiManager->showPoint(realScore, false);
}

void ClassicControl::ChangeShootStatutsDelay() {
    const auto advanceAfter = [this](float delay) { CallLater("NoticeNextStatus", delay); };
    // The pause is chosen from the status as it is now, while NoticeNextStatus reads it again when
    // the pause is over. The status therefore has to be set before this call.
    switch (status) {
        case moveToBridleCenter:
        case otherMoveToBridleCenter: return advanceAfter(timeWhenMoveCnt + GameConfig::timeAfterMoveCnt);
        case judgeWhoWin:
            return advanceAfter(Match::IsShootOff() ? GameConfig::judgeWhoWinOverTime
                                                    : GameConfig::judgeWhoWinTime);
        case aimTimeOut: return advanceAfter(GameConfig::aimTimeOutPromptTime);
        default: return GameControl::ChangeShootStatutsDelay();
    }
}

void ClassicControl::NoticeNextStatus() {
    // Either side's result leads through its own centring state into EndTurn. With `comleteCount`
    // at 1 the turn passes; at 2 the status becomes nextArrow.
    switch (status) {
        case showResult: status = moveToBridleCenter; break;
        case otherShowResult: status = otherMoveToBridleCenter; break;
        case moveToBridleCenter:
        case otherMoveToBridleCenter: EndTurn(); break;
        case judgeWhoWin: status = nextRound; break;
        case otherIdle: OtherIdle(); break;
        case aimTimeOut:
            // No release has let the string go or widened the view.
            ResetBowAndShooter();
            cameraManager->ResetViewField();
            EndTurn();
            break;
        default: break;
    }
}

void ClassicControl::JudegeFinishOrGoNextRound() {
    // No end of the match is decided here. Once EndTurn has moved the status on, a further call
    // finds neither centring state and does nothing.
    if (status == moveToBridleCenter || status == otherMoveToBridleCenter) EndTurn();
}

}  // namespace game
