/*
 * Clamps a value into its range and sizes the fill in proportion, also at each step of a slide.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Schema.h"

namespace engine {

struct SliderFields {
    static void Describe(Schema<Slider>& schema) {
        schema.Field<&Slider::min_>("min");
        schema.Field<&Slider::max_>("max");
        schema.Field<&Slider::value_>("value");
    }
};

COMPONENT(Slider, Component) {
    SliderFields::Describe(schema);
}

void Slider::SetValue(float value) {
    // The lower bound wins if the range is inverted: with min 5 and max 2, any value gives 5.
    value_ = value > min_ ? std::min(value, std::max(min_, max_)) : min_;
    if (const Ref<Object> fill = object().Find("Fill Area/Fill")) {
        fill->box.anchor.x = 0;
        fill->box.extent.x = 0;
        fill->box.fraction.x = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    }
}

void Slider::SetMax(float max) {
    max_ = max;
    // Pulls the value down if the new maximum is below it, and resizes the fill either way.
    SetValue(value_);
}

Tween Slider::SlideTo(float value, float duration) {
    return Tween::Value(
        object(), [this] { return value_; }, [this](float v) { SetValue(v); }, value, duration);
}

}  // namespace engine
