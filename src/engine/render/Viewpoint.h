#pragma once

#include <array>
#include <span>

#include "engine/render/Camera.h"

namespace engine {

struct Bounds {
    Vec3 min, max;

    Vec3 Center() const { return (min + max) / 2.0f; }
};

/// A camera at one moment, and the space in which its picture is worked out. That is the world, or for a
/// stage the nearest object that holds both camera and stage: how a canvas moves and scales it is of no
/// account.
class Viewpoint {
public:
    /// `height` is the picture's, in pixels.
    Viewpoint(const Camera& camera, float aspect, int height);

    bool IsStaged() const { return stage_ != nullptr; }
    /// Whether the object belongs in this camera's picture at all.
    bool Sees(const Object& object) const;
    /// From the object's own units into this space.
    Mat4 Place(const Object& object) const;
    Vec3 FromWorld(Vec3 point) const { return base_ ? base_->ToLocal(point) : point; }
    /// False if the box, thus placed, lies wholly outside the picture.
    bool MayShow(const Bounds& bounds, const Mat4& placed) const;
    /// The same for each of many boxes placed alike.
    std::vector<bool> MayShow(std::span<const Bounds> boxes, const Mat4& placed) const;
    /// How wide one pixel is at that point.
    float PixelWidthAt(Vec3 point) const {
        return std::abs(glm::dot(point - eye, forward)) * slope.y * 2 / height_;
    }

    Vec3 eye, right, up, forward;
    /// How far the picture reaches to the right and up, at a distance of 1.
    Vec2 slope;
    Mat4 toClipSpace;

private:
    /// The six planes of the picture, in the units of what is placed thus.
    std::array<Vec4, 6> PlanesFor(const Mat4& placed) const;
    bool MayShow(const Bounds& bounds, const Mat4& placed, const std::array<Vec4, 6>& planes) const;

    const Object* stage_;
    const Object* base_ = nullptr;
    int height_;
};

}  // namespace engine
