/*
 * Stages an item's model before a camera and animates it frame by frame. StartShow clears the
 * previous stage, builds the new one and starts the entrance; from then on OnUpdate turns elapsed
 * time into a progress from 0 to 1 and passes it to the current phase. After the entrance, LoopGo
 * and LoopBack alternate until another item is shown. The phases move `transformObj` and the
 * camera's field of view, so each must end where the next begins.
 */
#include "economy/equipment/EquipComeShow.h"

#include "foundation/ResourceManager.h"

namespace game {
namespace {

constexpr float kRestFov = 45;
constexpr float kCloseFov = 25;
constexpr float kSightFov = 20;
constexpr float kArrowRunUp = -5;
/// How far a sight drifts sideways in close-up, which brings its ring to the middle.
constexpr float kSightDrift = 0.06f;
// StageGlove sets this tilt and Appear takes it back to 0, so the two must agree.
constexpr float kGloveTilt = 60;

/// From 0 to 1 while `progress` goes from `from` to `to`.
float Within(float progress, float from, float to) {
    // Clamping holds the end value outside the range. The bounds must differ, as their distance is
    // the divisor.
    return Clamp01((progress - from) / (to - from));
}

/// Closes in until `turnAt`, and draws back by the end.
float ZoomInAndOut(float progress, float turnAt) {
    // Both halves meet at kCloseFov. With `turnAt` 0.5, a progress of 0.25 and one of 0.75 both
    // give 35 degrees.
    return progress <= turnAt ? Lerp(kRestFov, kCloseFov, Within(progress, 0, turnAt))
                              : Lerp(kCloseFov, kRestFov, Within(progress, turnAt, 1));
}

void Place(Object& object, Vec3 position) {
    object.SetLocalPosition(position);
    object.SetLocalEuler(Vec3(0));
}

}  // namespace

COMPONENT(EquipComeShow, Component) {
    FIELDS(showCamera);
}

void EquipComeShow::StartShow(const EquipData& item) {
    // Must run before `equipData` changes, since the old item's type decides whether its model is
    // destroyed. On the first show there is no stage, and the null `equipData` is not touched.
    if (erulerObj) {
        // The one glove belongs to its stage, and only changes its materials.
        if (equip && equipData->type != EquipType::gear) equip->Destroy();
        erulerObj->Hide();
    }
    // Only the address is kept, so the item must outlive its show, up to and including the next
    // StartShow.
    equipData = &item;
    lastTime = 0;
    // An interrupted show may have left the camera zoomed in.
    showCamera->fov = kRestFov;
    switch (item.type) {
        case EquipType::bow: StageBow(); break;
        case EquipType::arrow: StageArrow(); break;
        case EquipType::gear: StageGlove(); break;
        case EquipType::sight: StageSight(); break;
    }
    erulerObj->Show();
    status = EquipShowStatus::appear;
}

void EquipComeShow::StageBow() {
    appearTime = 0.5f;
    erulerObj = showCamera->object().Find("ErulerBow");
    transformObj = equip = ResourceManager::CreateEquip(equipData->fileName.front(), erulerObj);
    // The bow's model has a sight of its own, which is not part of the item shown.
    equip->Find("sight")->Hide();
    Place(*equip, {-1, 0, 0});
}

void EquipComeShow::StageArrow() {
    appearTime = 2;
    erulerObj = showCamera->object().Find("ErulerArrow");
    transformObj = equip = ResourceManager::CreateEquip(equipData->fileName.front(), erulerObj);
    Place(*equip, {0, 0, kArrowRunUp});
}

void EquipComeShow::StageGlove() {
    appearTime = 0.5f;
    erulerObj = showCamera->object().Find("ErulerGlave");
    // Found on the stage, not created, which is why StartShow must not destroy it.
    transformObj = equip = erulerObj->Find("wolfarms_skin_new");
    ResourceManager::DressGlove(*equip, equipData->fileName);
    equip->SetLocalPosition(Vec3(0));
    equip->SetLocalEuler({kGloveTilt, 0, 0});
}

void EquipComeShow::StageSight() {
    appearTime = 0.8f;
    erulerObj = showCamera->object().Find("ErulerSight");
    // The carrier stays on the stage between shows, so Place below clears the position and turn
    // that the last sight left on it. The phases move the carrier, and the model keeps its own
    // offset and scale inside it.
    transformObj = erulerObj->Find("TransformObj");
    equip = ResourceManager::CreateEquip(equipData->fileName.front(), transformObj);
    equip->SetLocalPosition({-0.168f, 0.015f, 0});
    equip->SetLocalScale({1.222f, 1, 1});
    Place(*transformObj, {-0.168f, 0, -0.1f});
}

void EquipComeShow::OnUpdate() {
    if (status == EquipShowStatus::over) return;
    const float length = PhaseLength();
    // Capping the time makes the last frame's progress exactly 1, so positions and zoom reach
    // their end values however long the frame was.
    lastTime = std::min(lastTime + Clock::FrameTime(), length);
    if (status == EquipShowStatus::appear) Appear(lastTime / length);
    if (status == EquipShowStatus::loopgo) LoopGo(lastTime / length);
    if (status == EquipShowStatus::loopback) LoopBack(lastTime / length);
    if (lastTime >= length) NextPhase();
}

float EquipComeShow::PhaseLength() const {
    if (status == EquipShowStatus::appear) return appearTime;
    return status == EquipShowStatus::loopgo ? loopGoTime : loopBackTime;
}

void EquipComeShow::NextPhase() {
    const bool hasSpun = equipData->type == EquipType::bow || equipData->type == EquipType::sight;
    // Turns are added up frame by frame and can miss a full circle slightly; resetting here keeps
    // the error from growing with each loop.
    if (status == EquipShowStatus::loopback && hasSpun) transformObj->SetLocalEuler(Vec3(0));
    status = status == EquipShowStatus::loopgo ? EquipShowStatus::loopback : EquipShowStatus::loopgo;
    lastTime = 0;
}

void EquipComeShow::TurnOverPhase(Vec3 worldAxis, float degrees) {
    // Depends on the current phase's length: 360 degrees over the bow's 0.5 s entrance is 720 a
    // second, or 12 in a frame of 1/60 s.
    transformObj->Turn(worldAxis, degrees / PhaseLength() * Clock::FrameTime());
}

void EquipComeShow::Appear(float progress) {
    switch (equipData->type) {
        case EquipType::bow: {
            transformObj->SetLocalPosition({Lerp(-2, 0, progress), 0, 0});
            TurnOverPhase(-transformObj->Up(), 360);
            const Quat turned = transformObj->Rotation();
            // Keeps only the turn about the vertical axis and drops any lean.
            transformObj->SetRotation(glm::normalize(Quat(turned.w, 0, turned.y, 0)));
            break;
        }
        case EquipType::arrow:
            // The arrow flies in during the first fifth, 0.4 s of its 2 s; the zoom turns back at
            // 1.4 s.
            transformObj->SetLocalPosition({0, 0, Lerp(kArrowRunUp, 0, Within(progress, 0, 0.2f))});
            showCamera->fov = ZoomInAndOut(progress, 0.7f);
            break;
        case EquipType::gear: transformObj->SetLocalEuler({Lerp(kGloveTilt, 0, progress), 0, 0}); break;
        case EquipType::sight:
            transformObj->SetLocalPosition(Lerp(Vec3(-0.5f, 0, -0.1f), Vec3(0), progress));
            TurnOverPhase(-transformObj->Up(), 360);
            break;
    }
}

void EquipComeShow::LoopGo(float progress) {
    switch (equipData->type) {
        case EquipType::bow:
            showCamera->fov = ZoomInAndOut(progress, 0.5f);
            // Half a circle here in 5 s; LoopBack adds the other half in 0.8 s.
            TurnOverPhase(-erulerObj->Up(), 180);
            break;
        case EquipType::arrow:
            // Reaches kCloseFov after 3.5 s of the 5 s phase.
            showCamera->fov = Lerp(kRestFov, kCloseFov, lastTime / (loopGoTime - 1.5f));
            transformObj->Turn(erulerObj->Forward(), 90 * Clock::FrameTime());
            break;
        case EquipType::gear: showCamera->fov = Lerp(kRestFov, kCloseFov, Within(progress, 0, 0.75f)); break;
        case EquipType::sight:
            // Once zoomed, the view stays where the zoom left it while the sight drifts.
            if (progress <= 0.3f) {
                showCamera->fov = Lerp(kRestFov, kSightFov, Within(progress, 0, 0.3f));
            } else {
                // Drifts from 1.5 s to 4 s, then holds still for the last second.
                transformObj->SetLocalPosition({kSightDrift * Within(progress, 0.3f, 0.8f), 0, 0});
            }
            break;
    }
}

void EquipComeShow::LoopBack(float progress) {
    // Starts from the current view, so it serves every type wherever LoopGo left the zoom, and
    // lands on kRestFov at progress 1.
    showCamera->fov = Lerp(showCamera->fov, kRestFov, progress);
    if (equipData->type == EquipType::bow) TurnOverPhase(-erulerObj->Up(), 180);
    if (equipData->type == EquipType::sight) {
        transformObj->SetLocalPosition({Lerp(kSightDrift, 0, progress), 0, 0});
        TurnOverPhase(-transformObj->Up(), 360);
    }
}

}  // namespace game
