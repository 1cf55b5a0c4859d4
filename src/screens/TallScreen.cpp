/*
 * Adapts a screen once, on load, to a canvas taller than the design, using the extra height that
 * Stretch reports. Spread and growth follow that extra directly, while the layout gaps and the
 * lengthening are given as their full value at kTallest.
 */
#include "screens/TallScreen.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace game {
namespace {

bool IsCentred(const Object& object) {
    return object.box.anchor.y == 0.5f && !object.box.floating;
}

bool Fills(const Object& object) {
    return object.box.fraction == Vec2(1) && object.box.extent == Vec2(0);
}

// A child that fills its parent is entered instead of moved, so its own centred children spread by
// the same factor.
void Spread(const Object& parent, float factor) {
    for (const Ref<Object>& child : parent.Children()) {
        if (Fills(*child)) {
            Spread(*child, factor);
        } else if (IsCentred(*child)) {
            child->SetOffset({child->Offset().x, child->Offset().y * factor});
        }
    }
}

}  // namespace

COMPONENT(TallScreen, Component) {
    FIELDS(spread, grow, space, lengthen, isApplied);
}

float TallScreen::Stretch() {
    const float height = Screen::Size().y / Canvas::Scale();
    return std::max(1.0f, height / Canvas::kDesignSize.y);
}

void TallScreen::OnLoaded() {
    if (std::exchange(isApplied, true)) return;
    const float extra = Stretch() - 1;
    if (extra <= 0) return;
    Spread(object(), 1 + spread * extra);
    const Vec3 scale = object().LocalScale();
    const float growth = 1 + grow * extra;
    object().SetLocalScale({scale.x * growth, scale.y * growth, scale.z});
    if (const Ref<Layout> layout = object().Get<Layout>())
        layout->spacing.y += space * extra / (kTallest - 1);
    // With a Stretch of 1.125 the extra is 0.125, and dividing by 0.25 adds half of `lengthen`.
    object().box.extent.y += lengthen * extra / (kTallest - 1);
}

}  // namespace game
