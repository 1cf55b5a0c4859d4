/*
 * Declares the Lighting component and lists the fields it takes from Light.
 */
#include "engine/render/Lighting.h"

#include "engine/scene/Schema.h"

namespace engine {

COMPONENT(Lighting, Component) {
    FIELDS(sun, sunColor, ambientSky, ambientGround, skyTop, skyHorizon, haze, hazeStart, hazeEnd,
           shadowColor);
}

}  // namespace engine
