#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Chooses how many pixels to make for something on screen: just as many as it covers while it is at rest,
/// and a steady number while it grows or shrinks, so that a tween does not make it anew in every frame.
class Resolution {
public:
    /// Once each time it is drawn. `shown` is its size on screen, and `unscaled` what that would be if
    /// neither its object nor an ancestor were scaled.
    Vec2 Follow(Vec2 shown, Vec2 unscaled);
    bool IsAtRest() const { return isAtRest_; }

private:
    Vec2 chosen_{0};
    Vec2 lastShown_{0};
    float lastTime_ = -1;
    bool isAtRest_ = true;
};

}  // namespace engine
