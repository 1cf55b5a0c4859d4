/*
 * Has the painter photograph the camera's view at the pixel size the box takes on screen, then
 * fills the box with that picture, tinted by the colour.
 */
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
    // An empty box is turned away here because the aspect ratio below divides by its height.
    if (color.a <= 0 || box.IsEmpty() || !painter.Shows(placement, box)) return;

    const Vec2 pixels = resolution_.Follow(box.Size() * placement.Scale(), box.Size() * Canvas::Scale());
    const auto photo = painter.Photograph(*camera, WholePixels(pixels), box.Size().x / box.Size().y);
    if (!photo || photo->part.IsEmpty()) return;
    // Only the part that may hold anything is drawn: the rest of the picture is clear.
    const Rect shown = resolution_.IsAtRest() ? placement.SnapPicture(box) : box;
    // The part is in fractions of the picture: 0.25 to 0.75 of a box from 0 to 200 covers 50 to
    // 150.
    const Rect area{shown.min + shown.Size() * photo->part.min, shown.min + shown.Size() * photo->part.max};
    painter.Fill({photo->picture, color}, placement, area, photo->part);
}

}  // namespace engine
