#pragma once

#include "engine/core/Component.h"

namespace engine {

class EffectPainter;

/// A string pulled taut through some objects, wherever they move.
class Cord : public Enlisted<Cord> {
public:
    std::vector<Ref<Object>> through;
    /// In its object's units.
    float width = 0.004f;
    Color color;

    void Paint(EffectPainter& painter) const;
};

}  // namespace engine
