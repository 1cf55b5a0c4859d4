#pragma once

#include "foundation/Game.h"

namespace game {

/// Lays a screen out for a window taller than the design (9:20 beside 9:16), so that its content spreads over
/// the height instead of hanging from the top: the centred children of its object, and those of any child
/// that fills it, move apart in proportion to the extra height (`spread`), and the object itself grows by
/// that proportion (`grow`, for content that is narrower than the screen), the gaps of its own layout widen
/// (`space`, in design units at 9:20), so that a list spreads over the height, and the object itself grows
/// taller (`lengthen`, in design units at 9:20; less than 0 for shorter) from the edge it is anchored to, or
/// about its centre when it is anchored there. Nothing changes at 9:16 or 3:4. It acts once, when its layout
/// is loaded, before any screen reads where its parts rest.
class TallScreen : public Component {
public:
    float spread = 1;
    float grow = 0;
    float space = 0;
    float lengthen = 0;
    bool isApplied = false;  ///< A copy of a laid-out screen is laid out already.

    void OnLoaded() override;

    /// How much taller than the design the canvas is: 1 at 9:16 and 3:4, 1.25 at 9:20.
    static float Stretch();
    static constexpr float kTallest = 1.25f;
};

}  // namespace game
