/*
 * Fits outermost canvases to the screen, lets nested ones fill their parent, and lists the
 * outermost by `order`, with ties left as they were.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Input.h"
#include "engine/scene/Schema.h"

namespace engine {

COMPONENT(Canvas, Component) {
    FIELDS(order);
}

float Canvas::Scale() {
    const Vec2 ratio = Screen::Size() / kDesignSize;
    return std::min(ratio.x, ratio.y);
}

std::vector<Canvas*> Canvas::InOrder() {
    std::vector<Canvas*> canvases = Shown();
    std::erase_if(canvases, [](const Canvas* canvas) { return canvas->IsNested(); });
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    return canvases;
}

bool Canvas::IsNested() const {
    return object().Parent() && object().Parent()->GetAbove<Canvas>();
}

void Canvas::FitToScreen() {
    if (IsNested()) {
        object().box = {.fraction = Vec2(1)};
        return;
    }
    // A screen of 1280 by 1704 has ratios 2 and 1.5, so the scale is 1.5 and the box about 853 by
    // 1136 units.
    object().box = {.extent = Screen::Size() / Scale()};
    object().SetLocalScale(Scale());
    object().SetPosition({Screen::Size() * 0.5f, 0});
}

void Canvas::OnShown() {
    Enlisted::OnShown();
    FitToScreen();
}

}  // namespace engine
