#pragma once

#include <string_view>

#include "engine/render/Picture.h"

namespace engine {

/// Decodes a PNG or JPEG file from outside the game, on any thread. A small file can declare a vast picture,
/// so its size is checked before any pixel is. Throws `std::runtime_error` with the reason for a refusal.
Picture DecodeUntrustedPicture(std::string_view file, int maxSide);

}  // namespace engine
