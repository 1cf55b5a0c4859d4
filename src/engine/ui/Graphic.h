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

/// Draws its object after the rest of its canvas, and lets it be touched before, wherever it lies in the
/// tree: of two, the higher `order` goes over, and of two alike the later in the tree. The clips above it do
/// not hold it.
class Lift : public Component {
public:
    int order = 0;

    /// The enabled lift of this very object, if any.
    static const Lift* Of(const Object& object);
};

}  // namespace engine
