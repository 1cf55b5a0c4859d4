// The rival's turn. The opponent model decides where its arrow lands; the rest is acting.
#include "economy/equipment/EquipDataManager.h"
#include "engine/physics/Physics.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "hud/ClassicUiManager.h"
#include "modes/classic/ClassicControl.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/classic/ClassicDentargMatch.h"
#include "shooting/ArrowObj.h"
#include "shooting/CameraManager.h"
#include "shooting/GameSenceInitor.h"
#include "shooting/ShooterManager.h"
#include "shooting/targets/BridleManager.h"

namespace game {
namespace {

using Match = ClassicDataManager;

constexpr int kRivalShooter = 1;
// Seconds. CalOtherArrowImplus divides by a time no shorter than this, which caps the arrow's
// speed at five times the distance: 100 at a distance of 20.
constexpr float kMinFlightTime = 0.2f;
constexpr float kAimMoveTime = 0.5f;
/// The first moves of an aim are always wide ones.
constexpr int kWideMoves = 3;
constexpr float kRivalBowHiddenTime = 0.2f;
/// From the top of the screen, in design units.
constexpr float kHintDrop = 250;

}  // namespace

// The speed stays in otherArrowImplus until this runs again, so it has to be recomputed when the
// distance or the rival's bow changes.
void ClassicControl::InitOtherParam() {
    CalOtherArrowImplus(GetBridleDesignDistance(), senceInitor->GetShooterManager(kRivalShooter)->bowData);
}

void ClassicControl::CalOtherArrowImplus(float distBridle, const EquipData& equipData) {
    const float strength = std::max(0.f, EquipDataManager::GetEquipPropData(equipData, PropType::strength));
    // The bracket is simply distBridle / 10, so the distance cancels out of the speed below: it is
    // 10 * (strength + 1) / arrowFlyTime until the minimum flight time takes over. At a distance
    // of 20 with strength 1, the time is exactly arrowFlyTime.
    const float time = GameConfig::arrowFlyTime * (1 + (distBridle - 10) / 10) / (strength + 1);
    otherArrowImplus = distBridle / std::max(time, kMinFlightTime);
}

void ClassicControl::OtherDrawIdleProc() {
    // The call is scheduled by name, so the string has to match the method.
    CallLater("NoticeNextStatus", Random::Float(0.2f, 0.6f));
}

void ClassicControl::OtherIdle() {
    CheckTouchWhenOtherTurn();
    status = ShootStatus::otherDrawArrow;
}

void ClassicControl::OtherDrawArrow() {
    CheckTouchWhenOtherTurn();
    // The timer runs first, because a forfeited shot must not go on being drawn.
    if (!CheckTimeOut()) shooterManager->OtherDrawArrow();
}

void ClassicControl::OtherAiming() {
    CheckTouchWhenOtherTurn();
    // This block runs once for each rival turn. NextArrowPrapre clears the flag, and without that
    // the rival would reuse its old landing point and move count.
    if (!std::exchange(isOtherAimPrepare, true)) {
        // Every aim move is placed around this point, so it has to be drawn before the first of
        // them.
        otherHitPos = GetOtherShootPos();
        // One turn in three is slow. At half a second a move, that is 10 to 24 moves, or 5 to 12
        // seconds; otherwise it is 6 to 14 moves, or 3 to 7 seconds.
        const bool isDeliberate = Random::Between(0, 2) == 0;
        otherAimCount = isDeliberate ? Random::Between(10, 24) : Random::Between(6, 14);
        otherCurAimCount = 0;
    }
    if (!CheckTimeOut()) DoAiAimAction();
}

void ClassicControl::CheckTouchWhenOtherTurn() {
    if (classicUiManager->isPause || !Input::MouseDown()) return;
    const float y = Screen::Size().y - kHintDrop * GameDataManager::screenScale.y;
    classicUiManager->ShowNotYourTurn({Input::MousePosition().x, y, 0});
}

// ---- Where the arrow goes

bool ClassicControl::IsAiShootOtherTarget() const {
    const int set = Match::gameRound;
    const int lead = Match::GetScore(false) - Match::GetScore(true);
    // Paying the player back needs a rival that is ahead in one of the first two sets, and even
    // then happens only half the time.
    const bool mayRetaliate = isPlayerHitOtherBrilde && set <= 2 && lead > 0;
    if (mayRetaliate && Random::Between(0, 1) == 0) return true;

    switch (ClassicDentargMatch::GetInstance().behavio) {
        // Two arrows left in the first set means its opening exchange, since the count drops only
        // after both have shot.
        case AiBehavior::winWithProvocation: return set == 1 && Match::arrowCount == 2;
        case AiBehavior::winWithProvocationAhead:
            return set == 2 && Match::arrowCount == 2 && Match::isWin[0] == GameResult::fail;
        case AiBehavior::loseGiveUp:
            // The set's very last arrow, and even a ten would not win it.
            return Arena().self == 1 && !Match::IsShootOff() && Match::arrowCount == 1 && lead + 9 < 0;
        case AiBehavior::normal: break;
    }
    return false;
}

Vec3 ClassicControl::GetOtherShootPos() {
    isAiHitOtherBrilde = IsAiShootOtherTarget();
    // On the rival's turn bridle is its own target and otherBridle is the player's.
    const Ref<Object> target = isAiHitOtherBrilde ? otherBridle : bridle;
    return CalOtherHitPosA(*target->Get<BridleManager>());
}

Vec3 ClassicControl::CalOtherHitPosA(const BridleManager& face) {
    const ClassicDentargMatch& rival = ClassicDentargMatch::GetInstance();
    preRings = Match::IsShootOff() ? rival.CalAiDecvShootResult() : rival.CalAiOneShootResult();
    return face.RandomPointOf(preRings);
}

// ---- The show of aiming

void ClassicControl::DoAiAimAction() {
    // Zero marks a new aim. The result can be ignored here, since an aim has at least six moves.
    if (otherCurAimCount == 0) SetAiAimAction();
    otherAimStepTime += Clock::FrameTime();
    LookatPoint(shooterManager->object(), otherTargetPoint, otherAimdegressDetal);
    if (otherAimStepTime >= kAimMoveTime && SetAiAimAction()) OtherShoot();
}

bool ClassicControl::SetAiAimAction() {
    otherAimStepTime = 0;
    // With six moves, calls one to six each set one up and the seventh returns true, which makes
    // DoAiAimAction release the arrow.
    if (++otherCurAimCount > otherAimCount) {
        shooterManager->isDrawing = false;
        return true;
    }
    const AimMove move = DrawAimMove();
    otherAimdegressDetal = move.degreesPerSecond;
    otherTargetPoint = otherHitPos + Vec3(Random::InUnitCircle() * move.radius, 0);
    return false;
}

// The first three moves are wide. After that a quarter are wide, a quarter medium and half fine.
ClassicControl::AimMove ClassicControl::DrawAimMove() const {
    const float kRing = GameConfig::radiusPerRing;
    switch (otherCurAimCount <= kWideMoves ? 1 : Random::Between(1, 4)) {
        // Turning to the player's target needs a faster swing: up to 2.4 degrees in a half-second
        // move instead of 0.9.
        case 1: return {Random::Float(0, 5 * kRing), isAiHitOtherBrilde ? 4.8f : 1.8f};
        case 2: return {Random::Float(0, 2 * kRing), 0.6f};
        // Half of the fine moves have radius 0 and aim exactly at the landing point.
        default: return {Random::Between(0, 1) == 1 ? Random::Float(0, 0.5f * kRing) : 0, 0.12f};
    }
}

// ---- The shot

void ClassicControl::OtherShoot() {
    CountRelease();
    BeginRelease();
    OtherCalAndArrowAddVelocity();
    // Detached in world space, the arrow keeps its place and no longer follows the bow, which is
    // hidden next.
    CurArrow()->SetParent({}, Keep::world);
    HideBowAndShooter();
    CallLater("ResetBowAndShooter", kRivalBowHiddenTime);
    shooterManager->ShowArrowEffect();
    cameraManager->ResetViewField();
    status = ShootStatus::shootForecast;
    MusicManager::PlaySoundWithEvent(SoundEvent::arrowShot);
    // Cleared last, so a player's hit on the wrong target can provoke only the next rival shot,
    // and the faster swing ends with this one.
    isAiHitOtherBrilde = isPlayerHitOtherBrilde = false;
}

void ClassicControl::OtherCalAndArrowAddVelocity() {
    const Ref<Object> arrow = CurArrow();
    // The flight is aimed from where the arrow is now at the point already chosen, so the last aim
    // move does not decide the direction.
    const Vec3 direction = Normalized(otherHitPos - arrow->Position());
    const Vec3 velocity = direction * otherArrowImplus;
    arrow->Get<ArrowObj>()->RecordEulerAngle(ToEuler(LookRotation(direction)));
    arrow->Get<Body>()->AddVelocity(velocity);
    cameraManager->ReadConfData();
    cameraManager->CalShootingTime(velocity);
    cameraManager->CalCameraToBridleSpeed();
}

void ClassicControl::OtherHitBridlePorc(int score, int realScore, float distWithCenter,
                                        float precisionScore) {
    PlayOtherScoreSound(score, precisionScore);
    ScoreProc(score, realScore, distWithCenter, precisionScore);
    // OtherHitCollision moves to the same state without scoring, so hits and misses go on alike
    // from here.
    SetStatusUnlessEnded(ShootStatus::otherShowResult);
    cameraManager->NoticeArrowOver();
}

}  // namespace game
