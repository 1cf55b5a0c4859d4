#pragma once

#include <span>

#include "engine/render/Painter.h"
#include "engine/render/Viewpoint.h"

namespace engine {

/// Draws the flat things of a 3D view, which always face the camera.
class EffectPainter {
public:
    struct Knot {
        Vec3 position;
        float width;
        Color color;
    };

    EffectPainter(const Viewpoint& view, Atlas& atlas, Batch& batch)
        : view_(view), atlas_(atlas), batch_(batch) {}

    const Viewpoint& GetView() const { return view_; }
    Atlas& GetAtlas() const { return atlas_; }

    void Ribbon(std::span<const Knot> knots, bool additive);
    /// The corners are measured from `center`, along the picture's right and up, from the bottom left round.
    void Card(const Brush& brush, Vec3 center, const Corners& corners);

private:
    const Viewpoint& view_;
    Atlas& atlas_;
    Batch& batch_;
};

}  // namespace engine
