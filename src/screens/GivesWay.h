#pragma once

#include "foundation/Game.h"

namespace game {

/// A panel of a screen that stands as a pop-up would, as a result or a finish panel does. While any pop-up is
/// open over its screen it shrinks away, and it comes back when the last one closes, so that only one layer
/// of titles and close buttons shows at a time (`UIBaseManager` tells it).
class GivesWay : public Enlisted<GivesWay> {
public:
    void OnShown() override;
    void OnHidden() override;

    void SetTucked(bool isTucked);
    /// At once, without a tween.
    void Restore();

private:
    bool isTucked_ = false;
    Tween motion_;
};

}  // namespace game
