/*
 * Rescales stuck arrows and the mark round the latest one after each frame, by a factor taken from
 * the main camera's distance and field of view, or 1 without a camera. ArrowInFace multiplies the
 * scale that it kept in OnStart, so the factor does not build up from frame to frame.
 * HitMark::Mark places and shows the mark, and its OnAfterFrame hides it once the status says that
 * an archer is taking aim.
 */
#include "shooting/targets/ArrowInFace.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "shooting/GameControl.h"
#include "shooting/targets/ArrowContact.h"

namespace game {

namespace {

bool IsTakingAim(ShootStatus status) {
    using enum ShootStatus;
    switch (status) {
        case showSence:
        case idle:
        case nextDrawPrepare:
        case drawArrow:
        case aiming:
        case otherTurn:
        case otherIdle:
        case otherDrawArrow:
        case otherAim:
        case selfTurn: return true;
        default: return false;
    }
}

float ThickeningFor(const Object& object) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? ArrowInFace::Thickening(glm::distance(camera->object().Position(), object.Position()),
                                            camera->fov)
                  : 1;
}

}  // namespace

COMPONENT(ArrowInFace, Component) {}
COMPONENT(HitMark, Component) {}

float ArrowInFace::Thickening(float distance, float fov) {
    const float screenHeight = 2 * distance * std::tan(glm::radians(fov) / 2);
    // Where the view is 5 m high at the arrow, this gives 5 * 0.009 / 0.025 = 1.8. Below about 2.8
    // m it stays at 1, and above about 8.3 m at 3.
    return std::clamp(screenHeight * kShareOfScreen / kFletching, 1.0f, kMostThickening);
}

void ArrowInFace::OnStart() {
    modelled = object().LocalScale();
    OnAfterFrame();
}

void ArrowInFace::OnAfterFrame() {
    const float k = ThickeningFor(object());
    object().SetLocalScale(modelled * Vec3(k, k, 1));
}

void HitMark::Mark(Object& face, const Object& arrow) {
    const Ref<Object> mark = face.FindBelow("hitMark");
    if (!mark) return;
    const Vec3 entry = face.ToLocal(arrow.Position());
    // The mark keeps its own depth, so it stays as far in front of the face as it was modelled.
    mark->SetLocalPosition({entry.x, entry.y, mark->LocalPosition().z});
    mark->Show();
}

void HitMark::OnAfterFrame() {
    // It is for the views of the shot just made. Once the next archer takes aim it would only hide the rings.
    const Ref<GameControl> control = FindGameControl();
    if (control && IsTakingAim(control->getShootStatus())) {
        object().Hide();
        return;
    }
    object().SetLocalScale(ThickeningFor(object()));
}

}  // namespace game
