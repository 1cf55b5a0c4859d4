#pragma once

#include "foundation/GameConfig.h"

// Where the bot aims in a match, from the target's centre.
namespace game {

/// Wide of the target and its stand.
inline const Vec2 kMiss{0, 1.2f};

/// The middle of a ring.
inline Vec2 InRing(int ring) {
    return {0, (10.5f - static_cast<float>(ring)) * GameConfig::radiusPerRing};
}

}  // namespace game
