#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// The one generator behind every draw that affects play.
namespace engine::Random {

void Seed(uint64_t seed);
/// Seeds, and makes later calls of `Seed` do nothing: a test's seed outlives the game's start-up.
void Pin(uint64_t seed);

/// min <= r < max; an empty range gives `min`.
int Range(int min, int max);
/// min <= r <= max.
int Between(int min, int max);
/// Between the two bounds, in either order, both included.
float Float(float min = 0, float max = 1);
Vec2 InUnitCircle();

}  // namespace engine::Random
