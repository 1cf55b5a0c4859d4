#pragma once

#include "engine/Engine.h"

/// The game is written in the engine's terms throughout, so it uses those names unqualified.
namespace game {

using namespace engine;

/// Names the game's resource roots to the engine and asks for the first scene.
void Launch();

}  // namespace game
