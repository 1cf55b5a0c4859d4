/*
 * Works out where objects stand in a camera's own space and which boxes its picture may contain.
 * The constructor settles the base first, because Place and FromWorld depend on it; the matrices
 * from Place are then what MayShow expects.
 */
#include "engine/render/Viewpoint.h"

#include <glm/gtc/matrix_access.hpp>

#include "engine/ui/Canvas.h"

namespace engine {

Viewpoint::Viewpoint(const Camera& camera, float aspect, int height)
    : stage_(camera.stage.Get()), base_(stage_), height_(height) {
    while (base_ && !camera.object().IsWithin(*base_)) base_ = base_->Parent().Get();

    const Mat4 placed = Place(camera.object());
    // The conjugate of a unit rotation is its inverse, so this takes the base's turn out of the
    // camera's.
    const Quat turn = glm::conjugate(base_ ? base_->Rotation() : Euler(Vec3(0))) * camera.object().Rotation();
    eye = placed[3];
    right = turn * kRight;
    up = turn * kUp;
    forward = turn * kForward;

    const Mat4 projection = camera.ProjectionMatrix(aspect);
    slope = {1 / projection[0].x, 1 / projection[1].y};
    // Built from turn and position alone, so a scale on the camera's object does not distort the
    // picture.
    toClipSpace = projection * glm::translate(glm::mat4_cast(glm::conjugate(turn)), -eye);
}

bool Viewpoint::Sees(const Object& object) const {
    return Camera::StageOf(object) == stage_ && (stage_ || !object.GetAbove<Canvas>());
}

Mat4 Viewpoint::Place(const Object& object) const {
    if (!base_) return object.WorldMatrix();
    Mat4 placed(1);
    // Stops short of the base, whose own matrix is left out.
    for (const Object* link = &object; link && link != base_; link = link->Parent().Get()) {
        placed = link->LocalMatrix() * placed;
    }
    return placed;
}

bool Viewpoint::MayShow(const Bounds& bounds, const Mat4& placed) const {
    return MayShow(bounds, placed, PlanesFor(placed));
}

std::vector<bool> Viewpoint::MayShow(std::span<const Bounds> boxes, const Mat4& placed) const {
    const std::array<Vec4, 6> planes = PlanesFor(placed);
    std::vector<bool> shown(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) shown[i] = MayShow(boxes[i], placed, planes);
    return shown;
}

std::array<Vec4, 6> Viewpoint::PlanesFor(const Mat4& placed) const {
    // The planes are carried into the box's own units, so any scale or shear is allowed for.
    const Mat4 toClip = toClipSpace * placed;
    std::array<Vec4, 6> planes;
    // A point is inside when -w <= x <= w, and likewise for y and z, so each plane is the last row
    // minus or plus another. They are not normalized: only the sign of a result counts.
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = glm::row(toClip, 3) - glm::row(toClip, axis);
        planes[2 * axis + 1] = glm::row(toClip, 3) + glm::row(toClip, axis);
    }
    return planes;
}

bool Viewpoint::MayShow(const Bounds& bounds, const Mat4& placed, const std::array<Vec4, 6>& planes) const {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 reach = (bounds.max - bounds.min) / 2.0f;
    for (const Vec4& plane : planes) {
        // The second term is how far the box reaches towards the plane. A center at -3 with a
        // reach of 2 gives -1, so even its nearest corner is outside.
        if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) < 0) return false;
    }
    // A very wide box can straddle every plane and still lie wholly behind the eye, along one of the world's
    // axes.
    const Vec3 away = Vec3(placed * center) - eye;
    const Vec3 size = glm::abs(Vec3(placed[0])) * reach.x + glm::abs(Vec3(placed[1])) * reach.y +
                      glm::abs(Vec3(placed[2])) * reach.z;
    const Vec3 spread = glm::abs(right) * slope.x + glm::abs(up) * slope.y;
    for (int axis = 0; axis < 3; ++axis) {
        // True if all rays of the picture go the same way along this axis: with a forward of 0.9
        // and a spread of 0.5 they lie between 0.4 and 1.4. A box wholly on the other side of the
        // eye is then behind it.
        const bool looksOneWay = std::abs(forward[axis]) >= spread[axis];
        if (looksOneWay && away[axis] * glm::sign(forward[axis]) < -size[axis]) return false;
    }
    return true;
}

}  // namespace engine
