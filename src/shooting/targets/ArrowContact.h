#pragma once

#include <string_view>

#include "foundation/Game.h"

// What every target and collider does with an arrow.
namespace game {

class ArrowObj;
class GameControl;

inline constexpr std::string_view kImpactSound = "sound/ArrowImpactTarget";

/// Absent when something else made the contact.
Ref<ArrowObj> ArrowOf(const Contact& contact);
/// Ends the flight: the arrow quivers where it is, and from now on goes with `holder`.
void StickArrow(Object& arrow, Object& holder);

/// The controller of the game scene; absent outside one.
Ref<GameControl> FindGameControl();

}  // namespace game
