#pragma once

#include "engine/core/Tween.h"

namespace engine {

class Painter;

/// Something drawn in its object's box, inside a canvas. Its alpha is its own and is not inherited.
class Graphic : public Component {
public:
    Color color;
    /// Takes the taps that land on it, transparent or not.
    bool blocks = false;

    Tween FadeTo(float alpha, float duration);
    Tween TintTo(Color to, float duration);

    /// `world` leads from the object's own units to screen pixels.
    virtual void Paint(Painter& painter, const Mat4& world) = 0;
};

/// Clips the drawing and the taps of its object's children to the box.
class Clip : public Component {};

}  // namespace engine
