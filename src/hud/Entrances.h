#pragma once

#include "screens/UiHelpers.h"

// Entrances that several HUDs share.
namespace game {

/// After a second, moves the widget to the centre of its holder.
Routine SlideInDelay(Widget widget);
/// Fades a ui/hud/FinishBanner in, and stamps its word on it.
Routine ShowFinishBanner(Widget banner);

}  // namespace game
