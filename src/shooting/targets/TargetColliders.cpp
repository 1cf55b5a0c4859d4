/*
 * Decides what becomes of an arrow by what it strikes. The face hands it to the BridleManager; the
 * frame does so only if a hit was foretold, and otherwise counts a miss; other things stick the
 * arrow and may count a miss. An arrow already judged can still stick, but brings no second miss.
 * Misses finish in EndFlightOffTheFace, which clears isEnterBridle and tells the camera that the
 * flight is over.
 */
#include "shooting/targets/TargetColliders.h"

#include "foundation/MusicManager.h"
#include "hud/GameUiBaseManager.h"
#include "shooting/ArrowObj.h"
#include "shooting/CameraManager.h"
#include "shooting/GameControl.h"
#include "shooting/GameSenceInitor.h"
#include "shooting/targets/ArrowContact.h"
#include "shooting/targets/BridleManager.h"
#include "shooting/targets/TargetMovement.h"

namespace game {
namespace {

void CallMiss(GameControl& control, bool isSelf) {
    // Another shooter's miss is only reported to the game; the sound and the point display are for
    // the player's own.
    if (!isSelf) return control.OtherHitCollision();
    MusicManager::PlaySoundWithEvent(SoundEvent::missTarget, -1);
    control.SelfHitCollision();
    control.GetGameUi()->showPoint(-1, false);
}

void EndFlightOffTheFace(GameControl& control, Object& arrow, bool isSelf) {
    control.HideArrowEffect(isSelf, arrow);
    control.isEnterBridle = false;
    control.cameraManager->NoticeArrowOver();
}

}  // namespace

COMPONENT(BridleFaceCollision, Component) {
    FIELDS(bridleManager);
}

void BridleFaceCollision::OnContact(const Contact& contact) {
    if (ArrowOf(contact)) bridleManager->TakeArrow(contact.other);
}

COMPONENT(TargetFrameCollider, Component) {
    FIELDS(bridleManager);
}

void TargetFrameCollider::OnStart() {
    senceInitor = GameSenceInitor::Find();
    gameControl = FindGameControl();
}

void TargetFrameCollider::OnContact(const Contact& contact) {
    const Ref<ArrowObj> arrow = ArrowOf(contact);
    if (!arrow) return;
    Log::Info("Arrow hit some target frame!");

    const bool isSelf = gameControl->IsSelf(arrow->shooterIdx);
    if (!arrow->isJudged) {
        // The wrong target is noted before the arrow is handed on, since the foretold hit returns
        // from here at once.
        if (isSelf && !bridleManager->IsPlayerHitRightTarget(contact.other)) {
            gameControl->SetPlayerHitWrongTarget();
        }
        // The foretold result wins over the contact: the arrow is treated as if it had struck the
        // face, with no impact sound or sticking here.
        if (gameControl->IsHitBridle()) return bridleManager->TakeArrow(contact.other);
    }
    MusicManager::PlaySound(kImpactSound);
    StickArrow(contact.other, object());
    // An arrow judged earlier ends here, with its sound and its place on the frame but no effect
    // on the score.
    if (!arrow->isJudged) HitOtherBeforeOutTargets(contact.other, isSelf);
}

void TargetFrameCollider::HitOtherBeforeOutTargets(Object& arrow, bool isSelf) {
    CallMiss(*gameControl, isSelf);
    EndFlightOffTheFace(*gameControl, arrow, isSelf);
}

COMPONENT(OtherColliderManager, Component) {
    FIELDS(isGround);
}

void OtherColliderManager::ResetBridleManager() {
    senceInitor = GameSenceInitor::Find();
    const Ref<Object> face = senceInitor ? senceInitor->GetCurBridle() : nullptr;
    // Both values are shared by all instances, so one call serves every collider. They become null
    // if the scene or its current target is not found.
    bridleManager = face ? face->Get<BridleManager>() : nullptr;
}

void OtherColliderManager::OnStart() {
    gameControl = FindGameControl();
    ResetBridleManager();
}

void OtherColliderManager::OnContact(const Contact& contact) {
    const Ref<ArrowObj> arrow = ArrowOf(contact);
    // While isEnterBridle is set the target has the arrow, and touching other things must not end
    // its flight a second time.
    if (!arrow || gameControl->isEnterBridle) return;

    if (isGround) {
        MusicManager::PlaySoundWithEvent(SoundEvent::hitGround);
    } else {
        MusicManager::PlaySound(kImpactSound);
    }
    StickArrow(contact.other, object());

    const bool isSelf = gameControl->IsSelf(arrow->shooterIdx);
    // The arrow has already stuck by now; this test only decides whether the contact also counts
    // as a miss.
    if (!arrow->isJudged && gameControl->IsShootingAndOutTarget(isSelf)) {
        HitOtherBeforeOutTargets(contact.other, isSelf);
    }
}

void OtherColliderManager::HitOtherBeforeOutTargets(Object& arrow, bool isSelf) {
    // With balloons, gifts or bottles the player's arrow ends in its own way, not through
    // CallMiss. The target is consulted only for the player's arrows.
    if (isSelf && bridleManager->Movement()->IsSpecialTarget()) {
        gameControl->SelfHitCollisionAfterHitSpecial();
    } else {
        CallMiss(*gameControl, isSelf);
    }
    EndFlightOffTheFace(*gameControl, arrow, isSelf);
}

}  // namespace game
