#pragma once

#include <functional>
#include <string>

#include "foundation/Game.h"

namespace game {

/// Downloads a picture from an address that came from outside, and hands it to `use`. A failure is only
/// logged: as "error :" and its reason, or as `noPicture`, if given, for a file that arrived but is no
/// picture.
Routine FetchPicture(std::string url, std::function<void(Sprite)> use, std::string noPicture = "");
/// The same, for the image to show.
Routine FetchPictureInto(std::string url, Ref<Image> image);

}  // namespace game
