#pragma once

#include <filesystem>

#include "driver/Driver.h"

namespace test {

/// From now on, notes in `file` what the player has, as the running game believes it and would draw it: a
/// line of JSON when the game has loaded, after each frame that changes it, and once a second. Each line is
/// written at once, so that it outlives the process.
///
///     {"frame": 312, "shop": false, "money": {"gold": 900, ...}, "goods": {...}, "progress": {...}}
///
/// `shop` tells that the frame began on a screen or pop-up where money buys nothing but goods.
void Witness(Driver& driver, const std::filesystem::path& file);

}  // namespace test
