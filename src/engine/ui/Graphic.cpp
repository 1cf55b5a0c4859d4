#include "engine/ui/Graphic.h"

#include "engine/scene/Schema.h"

namespace engine {

COMPONENT(Graphic, Component) {
    FIELDS(color, blocks);
}

COMPONENT(Clip, Component) {}

COMPONENT(Lift, Component) {
    FIELDS(order);
}

const Lift* Lift::Of(const Object& object) {
    const Ref<Lift> lift = object.Get<Lift>();
    return lift && lift->IsEnabled() ? lift.Get() : nullptr;
}

// A component lives exactly as long as its object, which is the tween's target.
Tween Graphic::FadeTo(float alpha, float duration) {
    return Tween::Value(
        object(), [this] { return color.a; }, [this](float a) { color.a = Clamp01(a); }, alpha, duration);
}

Tween Graphic::TintTo(Color to, float duration) {
    return Tween::Custom(object(), duration, [this, to]() -> Tween::Apply {
        return [this, from = color, to](float t) { color = Lerp(from, to, t); };
    });
}

}  // namespace engine
