#pragma once

#include "engine/core/Tween.h"

namespace engine {

/// A bar that shows a value by the width of its descendant "Fill Area/Fill".
class Slider : public Component {
public:
    float Value() const { return value_; }
    float Max() const { return max_; }
    /// Clamped to the range.
    void SetValue(float value);
    void SetMax(float max);
    Tween SlideTo(float value, float duration);

    void OnLoaded() override { SetValue(value_); }

private:
    friend struct SliderFields;
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};

}  // namespace engine
