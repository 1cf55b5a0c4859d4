#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The rectangle of a UI object. Objects of the 3D world keep the default, which has no size.
struct Box {
    /// This point of the box lies on the same point of the parent's, moved by the object's offset.
    Vec2 anchor{0.5f};
    Vec2 pivot{0.5f};
    /// The size is `fraction` of the parent's, plus `extent`.
    Vec2 fraction{0};
    Vec2 extent{0};
    /// Left alone by the parent's layout.
    bool floating = false;
};

}  // namespace engine
