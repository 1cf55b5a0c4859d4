#pragma once

#include "engine/core/Object.h"

namespace game {

/// While the store has a purchase to answer, every shop shows `veil` and greys out the "btnBuy" of each row
/// under `rows`, since a second purchase would not know which answer is its own. `isShown` is what this shop
/// showed last; nothing is done while it stays so.
void ShowStoreWait(bool& isShown, engine::Object& veil, const engine::Object& rows);

}  // namespace game
