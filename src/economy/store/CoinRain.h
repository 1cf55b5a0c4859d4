#pragma once

#include "foundation/Game.h"

namespace game {

/// Rains copies of `coin` down `parent` for a little over a second. The parent is a box of the design size
/// that stands on the screen's bottom edge (ui/store/CoinRain).
Routine CoinRain(Template coin, Ref<Object> parent);

}  // namespace game
