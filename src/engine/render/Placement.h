#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Where the units of a UI object lie on the screen.
class Placement {
public:
    explicit Placement(const Mat4& world) : right_(world[0]), up_(world[1]), origin_(world[3]) {}

    Vec2 ToScreen(Vec2 point) const { return origin_ + right_ * point.x + up_ * point.y; }
    Rect Bounds(const Rect& area) const;
    /// Pixels to the unit, along each of the object's axes.
    Vec2 Scale() const { return {glm::length(right_), glm::length(up_)}; }
    /// Scaled to nothing, or seen edge on.
    bool IsFlat() const { return std::abs(right_.x * up_.y - right_.y * up_.x) < 1e-8f; }

    /// Moves each edge to the nearest pixel, so that neighbours meet. Neither changes a slanted area.
    Rect SnapEdges(const Rect& area) const;
    /// Moves a corner to the nearest pixel and rounds the size up, so that a picture lies pixel on pixel.
    Rect SnapPicture(const Rect& area) const;

private:
    bool IsUpright() const { return std::abs(right_.y) + std::abs(up_.x) < 1e-5f; }
    Vec2 SnapPoint(Vec2 point) const;

    Vec2 right_, up_, origin_;
};

}  // namespace engine
