#include "engine/render/Placement.h"

namespace engine {

Rect Placement::Bounds(const Rect& area) const {
    const Vec2 center = ToScreen(area.Center());
    const Vec2 reach = (glm::abs(right_) * area.Size().x + glm::abs(up_) * area.Size().y) / 2.0f;
    return {center - reach, center + reach};
}

Vec2 Placement::SnapPoint(Vec2 point) const {
    // Halves are common, so the tipping point lies a little off them: there it would flicker.
    return (glm::floor(ToScreen(point) + 0.49f) - origin_) / Vec2(right_.x, up_.y);
}

Rect Placement::SnapEdges(const Rect& area) const {
    if (!IsUpright()) return area;
    const Vec2 corner = SnapPoint(area.min);
    // A hairline keeps one pixel.
    return {corner, glm::max(SnapPoint(area.max), corner + 1.0f / Scale())};
}

Rect Placement::SnapPicture(const Rect& area) const {
    if (!IsUpright()) return area;
    const Vec2 corner = SnapPoint(area.min);
    return {corner, corner + glm::max(glm::ceil(area.Size() * Scale() - 0.01f), 1.0f) / Scale()};
}

}  // namespace engine
