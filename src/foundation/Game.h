#pragma once

#include "engine/Engine.h"

/// The game is written in the engine's terms throughout, so it uses those names unqualified.
namespace game {

using namespace engine;

/// Tells the engine where the sprites lie that scene files name.
void NameResourceRoots();
/// Names the roots and asks for the first scene.
void Launch();

}  // namespace game
