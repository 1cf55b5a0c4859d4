/*
 * Chooses the camera that draws the screen, finds the stage that an object belongs to, and builds
 * the matrices that lead from the world to clip space. Each camera is in one shared list from
 * construction to destruction; the stage queries search that list, while Main looks only at shown
 * cameras without a stage.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Input.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

/// Hidden ones too: a stage stays out of the world while its camera is off. Never freed, because cameras may
/// be destroyed after the other statics.
std::vector<const Camera*>& AllCameras() {
    static auto& cameras = *new std::vector<const Camera*>;
    return cameras;
}

}  // namespace

COMPONENT(Camera, Component) {
    FIELDS(fov, near, far, order, stage);
}

Camera::Camera() {
    AllCameras().push_back(this);
}

Camera::~Camera() {
    std::erase(AllCameras(), this);
}

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Shown()) {
        // With equal orders, the later one in Shown() wins.
        if (!camera->stage && (!main || camera->order >= main->order)) main = camera;
    }
    return main;
}

bool Camera::IsStage(const Object& object) {
    return std::ranges::any_of(AllCameras(),
                               [&](const Camera* camera) { return camera->stage.Get() == &object; });
}

const Object* Camera::StageOf(const Object& object) {
    const Object* above = &object;
    while (above && !IsStage(*above)) above = above->Parent().Get();
    return above;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec2 screen = Screen::Size();
    const Vec4 clip = ProjectionMatrix(screen.x / screen.y) * ViewMatrix() * Vec4(point, 1);
    // A point in the camera's own plane has w = 0 and is put at the middle of the screen instead
    // of being divided by zero.
    const Vec2 centered = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
    return {(centered + 1.0f) / 2.0f * screen, clip.w};
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the object's placing: the point is moved first, then turned back. Scale is
    // left out.
    return glm::translate(glm::mat4_cast(glm::conjugate(object().Rotation())), -object().Position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    // The clamp keeps the tangent of half the angle finite and above zero.
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fov, 0.1f, 179.0f)), aspect, near, far);
}

}  // namespace engine
