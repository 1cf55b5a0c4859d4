#pragma once

#include "screens/UiHelpers.h"

namespace game {

/// Turns the panel's ui/ranking/Spinner on by one frame.
inline void TurnSpinner(Widget panel) {
    const Ref<Object> base = ChildOf(panel, "imgLoadingBtm");
    ChildOf(base, "imgLoding")->TurnAround(base->Position(), -kForward, 360 * Clock::FrameTime());
}

}  // namespace game
