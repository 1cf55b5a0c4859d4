// The rival's shots. The opponent model decides where each arrow lands, and the arrow keeps up with the
// target.
#include "engine/physics/Physics.h"
#include "foundation/GameConfig.h"
#include "foundation/MusicManager.h"
#include "modes/rush/RushControl.h"
#include "modes/rush/RushDentargMatch.h"
#include "shooting/GameSenceInitor.h"
#include "shooting/ShooterManager.h"
#include "shooting/targets/BridleManager.h"
#include "shooting/targets/TargetMovement.h"

namespace game {
namespace {

// How often a waiting rival looks again, so it can shoot up to this long after the player is
// ready.
constexpr float kRetryDelay = 0.1f;
constexpr float kNockTime = 0.2f;

}  // namespace

// Starts a chain: each release schedules ResetOtherShooter, which nocks a new arrow and schedules
// the next shot.
void RushControl::GeneralFirstShootForOther() {
    Run(AiShoot(Random::Float(2, 3.5f)));
}

void RushControl::GeneralNewShootForOther() {
    float delay = RushDentargMatch::GetInstance().CalAiShootInterval();
    // A harder target costs the rival 0.3 to 0.6 seconds more on top of the model's interval.
    if (bridleManager->Movement()->IsDiffcultMoveTarget()) delay += Random::Float(0.3f, 0.6f);
    Run(AiShoot(delay));
}

Routine RushControl::AiShoot(float delay) {
    co_await Seconds{delay};
    // The rival holds its shot until the player has an arrow on the string again.
    while (isCutDown && !shooterManager->isArrowNew) co_await Seconds{kRetryDelay};
    // The time may have run out during either wait, so the clock is checked once more before the
    // release.
    if (isCutDown) ReleaseOtherArrow();
}

void RushControl::ReleaseOtherArrow() {
    const Ref<ShooterManager> rival = GetShooterManager(false);
    MusicManager::PlaySoundWithEvent(SoundEvent::arrowShot);
    // Taken before the reset scheduled below puts a new arrow on the rival's bow.
    otherArrow = rival->GetCurArrow();
    otherHitPos = CalOtherHitPosA();
    isAiShooting = true;
    // Following starts from where the target is now. An older value would make the arrow jump by
    // all the target's movement since the last flight.
    bridleLast = Vec2(bridleManager->GetBridleCenterPos());

    otherArrow->Get<Body>()->AddImpulse(Normalized(otherHitPos - otherArrow->Position()) * otherArrowImplus);
    // Free of the bow but with its place in the world kept, the arrow no longer turns with the
    // shooter.
    otherArrow->SetParent(nullptr, Keep::world);
    rival->isArrowNew = false;
    CallLater("ResetOtherShooter", kNockTime);
    rival->ShowOtherArrowEffect();
    MusicManager::PlaySoundWithEvent(SoundEvent::arrowShot);
}

Vec3 RushControl::CalOtherHitPosA() const {
    return bridleManager->RandomPointOf(RushDentargMatch::GetInstance().CalAiOneShootResult());
}

void RushControl::ResetOtherShooter() {
    // After the bell no arrow is nocked and no shot scheduled, which ends the chain.
    if (!isCutDown) return;
    if (bridleManager->Movement()->IsMoveTarget())
        GetShooterManager(false)->ResetMoveShootRotation();
    else
        GetShooterManager(false)->ResetShootRotation();
    senceInitor->ResetShooter(ShooterIndex(false));
    GeneralNewShootForOther();
}

void RushControl::OtherShooting() {
    if (otherArrow) {
        AdjustOtherArrowFollowBridle();
        // The flight goes on until the arrow is beyond this depth; then it has missed and is left
        // to disappear after a delay.
        if (otherArrow->Position().z < outBridleZ) return;
        otherArrow->Destroy(GameConfig::timeDestoyOutArrow);
    }
    // Also reached when the arrow no longer exists, so a lost arrow cannot keep the flight going.
    isAiShooting = false;
}

void RushControl::AdjustOtherArrowFollowBridle() {
    const Vec2 centre(bridleManager->GetBridleCenterPos());
    // The exchange gives the old centre and stores the new one. If the target went from x 1.0 to
    // 1.2, the arrow shifts by 0.2; its depth is left to the physics.
    otherArrow->SetPosition(otherArrow->Position() + Vec3(centre - std::exchange(bridleLast, centre), 0));
}

void RushControl::OtherHitBridlePorc(int score, int realScore, float /*distWithCenter*/,
                                     float precisionScore) {
    PlayOtherScoreSound(score, precisionScore);
    // Ends the following, so the landed arrow is no longer shifted from here.
    isAiShooting = false;
    ScoreProc(score, false, precisionScore, realScore);
}

void RushControl::PlayOtherScoreSound(int score, float precisionScore) {
    // Unlike the player's shots, a rival's arrow below precision 1 makes no sound.
    if (precisionScore >= 1) Run(MusicManager::PlaySoundWithEvent(0.f, SoundEvent::getArrowPoints, score));
}

}  // namespace game
