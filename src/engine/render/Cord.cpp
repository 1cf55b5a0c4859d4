#include "engine/render/Cord.h"

#include "engine/render/EffectPainter.h"
#include "engine/scene/Schema.h"

namespace engine {

COMPONENT(Cord, Component) {
    FIELDS(through, width, color);
}

void Cord::Paint(EffectPainter& painter) const {
    const Viewpoint& view = painter.GetView();
    const float scaled = width * glm::length(Vec3(view.Place(object())[0]));
    const auto knotAt = [&](const Object& point) {
        return EffectPainter::Knot{view.Place(point)[3], scaled, color};
    };
    // Stretch by stretch, so that it is not pinched at a sharp bend.
    for (size_t i = 1; i < through.size(); ++i) {
        if (!through[i - 1] || !through[i]) continue;
        painter.Ribbon(std::array{knotAt(*through[i - 1]), knotAt(*through[i])}, false);
    }
}

}  // namespace engine
