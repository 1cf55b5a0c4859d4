#pragma once

#include <deque>

#include "engine/core/Component.h"

namespace engine {

class EffectPainter;

/// A tapering streak along the way that its object has lately come. It starts anew each time it is shown.
class Trail : public Enlisted<Trail> {
public:
    float width = 0.05f;
    /// How long each bit of it lasts.
    float time = 0.3f;
    Color color;
    Color endColor{1, 1, 1, 0};
    bool additive = false;

    /// For after a jump that should leave no streak.
    void Clear() { marks_.clear(); }
    void Paint(EffectPainter& painter) const;

    void OnShown() override;
    void OnAfterFrame() override;

private:
    struct Mark {
        Vec3 position;
        float age = 0;
    };

    /// The newest first. Only the last may be older than `time`.
    std::deque<Mark> marks_;
};

}  // namespace engine
