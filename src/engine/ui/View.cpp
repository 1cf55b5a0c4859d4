#include "engine/ui/View.h"

#include "engine/render/Painter.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"

namespace engine {

COMPONENT(View, Graphic) {
    FIELDS(camera);
}

void View::Paint(Painter& painter, const Mat4& world) {
    if (!camera || !camera->stage || !camera->IsEnabled() || !camera->object().IsActive()) return;
    const Placement placement(world);
    const Rect box = object().LocalRect();
    if (color.a <= 0 || box.IsEmpty() || !painter.Shows(placement, box)) return;

    const Vec2 pixels = resolution_.Follow(box.Size() * placement.Scale(), box.Size() * Canvas::Scale());
    const auto picture = painter.Photograph(*camera, WholePixels(pixels), box.Size().x / box.Size().y);
    if (!picture) return;
    painter.Fill({*picture, color}, placement, resolution_.IsAtRest() ? placement.SnapPicture(box) : box);
}

}  // namespace engine
