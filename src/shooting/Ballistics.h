#pragma once

#include "economy/equipment/EquipData.h"

/// What a bow's strength does to a shot.
namespace game::Ballistics {

/// In metres per second. Arrows at special targets fly for longer, so that their hits can be followed.
float ReleaseSpeed(float distance, const EquipData& bow, bool isSpecialTarget = false);
/// The distance over which the wind acts: a fixed, short one while the player's bow is strong enough.
float WindDistance(float distance);

}  // namespace game::Ballistics
