#pragma once

#include <string>

namespace game {

/// One entry of a game-service leaderboard.
struct GooglePlayScoreInfo {
    std::string id;
    std::string name;
    int score = 0;
    int rank = 0;
    std::string headUri;  ///< The address of the player's picture.
};

/// One user of the social network.
struct FacebookUserInfo {
    std::string id;
    std::string name;
    int score = 0;
    std::string imageSource;  ///< The address of the user's picture.
};

}  // namespace game
