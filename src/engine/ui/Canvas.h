#pragma once

#include "engine/core/Component.h"

namespace engine {

/// The root of a tree of UI objects. It covers the screen, scaled so that the design size fits inside.
/// A canvas inside another is only a box that fills it.
class Canvas : public Enlisted<Canvas> {
public:
    static inline const Vec2 kDesignSize{640, 1136};

    /// Higher draws later and is touched first.
    int order = 0;

    /// Pixels per design unit.
    static float Scale();
    /// The shown outermost canvases, in drawing order.
    static std::vector<Canvas*> InOrder();

    void FitToScreen();
    void OnLoaded() override { FitToScreen(); }
    void OnShown() override;

private:
    bool IsNested() const;
};

}  // namespace engine
