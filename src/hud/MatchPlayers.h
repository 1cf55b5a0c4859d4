#pragma once

#include "screens/UiHelpers.h"

// Who the player and the rival appear to be. A `block` holds an "imgHead" and perhaps an "imgCountry". Each
// has a stock face, unless the game service supplies one.
namespace game::MatchPlayers {

std::string OwnName();
std::string RivalName();

/// `screen` waits for the download of the face.
void ShowOwnPictures(Widget block, Ref<Component> screen);
void ShowRivalPictures(Widget block, int countryIndex, Ref<Component> screen);

}  // namespace game::MatchPlayers
