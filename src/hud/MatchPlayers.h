#pragma once

#include "screens/UiHelpers.h"

namespace game {
class GameDentargBase;
}

// Who the player and the rival appear to be. A `block` holds an "imgHead" and perhaps an "imgCountry". Each
// has a stock face, unless the game service supplies one.
namespace game::MatchPlayers {

std::string Name(bool isSelf);
/// `rival` knows the rival's country. `screen` waits for the download of the face.
void ShowPictures(Widget block, bool isSelf, const GameDentargBase& rival, Ref<Component> screen);

}  // namespace game::MatchPlayers
