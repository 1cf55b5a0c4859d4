#pragma once

#include "foundation/Game.h"

namespace game {

/// A panel of a screen that stands as a pop-up would, as a result or a finish panel does. It keeps its place
/// and its scale under a pop-up, which dims it: one with no backdrop of its own brings a veil for it
/// (`UIBaseManager` asks).
class GivesWay : public Enlisted<GivesWay> {
public:
    void OnShown() override;
};

}  // namespace game
