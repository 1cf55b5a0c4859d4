#pragma once

#include "engine/core/Component.h"

namespace engine {

/// The light, the sky and the air of a scene. Colours are mixed as they are displayed, not linearly.
struct Light {
    /// The direction in which the light travels.
    Vec3 sun{0.45f, -0.65f, 0.6f};
    Color sunColor{0.58f, 0.55f, 0.48f};
    /// What falls on surfaces that face up, and on those that face down.
    Color ambientSky{0.66f, 0.69f, 0.76f};
    Color ambientGround{0.46f, 0.45f, 0.43f};
    Color skyTop{0.16f, 0.5f, 0.92f};
    Color skyHorizon{0.8f, 0.92f, 1};
    /// Things fade into this colour between the two distances. There is none unless the end is the farther.
    Color haze{0.8f, 0.92f, 1};
    float hazeStart = 0;
    float hazeEnd = 0;
    /// Shadows fall on the plane y = 0.
    Color shadowColor{0.05f, 0.1f, 0.2f, 0.3f};
};

/// Lights the world. Of several, the one shown last counts.
class Lighting : public Enlisted<Lighting>, public Light {};

}  // namespace engine
