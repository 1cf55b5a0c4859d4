#pragma once

#include <string>
#include <vector>

#include "foundation/GameTypes.h"

namespace game {

/// The kind of target and how it moves. `baloon` to `bottleMXN` are the special targets.
enum class TargetType {
    stationary,
    line,
    olympics,
    circular,
    diamond,
    VerticalLine,
    SArc,
    Heart,
    Peach,
    baloon,
    gift,
    bottlePlat,
    bottleMXN,
    lineObstacle,
    verticalObstacle,
    stationaryObstacle,
};

/// What a goal counts. It is met on reaching its `passData`, unless said otherwise.
enum class GameTargetType {
    RequireSocre,       ///< Points.
    MissArrowLessThan,  ///< Misses; met by staying below until the end.
    MoreTanRings,       ///< Arrows of `condData` points or more.
    HitBullEye,
    JustSocre,          ///< Points; met only exactly.
    AtRing,             ///< Arrows of exactly `condData` points.
    RushShoot,          ///< Points within `condData` seconds.
    hitColorGift,       ///< Gifts of the colour `condData`.
    giftNotMoreThan,    ///< Gifts left; met while below.
    bottleNotMoreThan,  ///< Bottles left; met while below.
    hitColorBottle,     ///< Bottles of the colour `condData`.
    None,
};

/// One goal of a level.
struct GameTargetData {
    GameTargetType type = GameTargetType::RequireSocre;
    int condData = 0;
    int passData = 0;
    bool isNecessary = true;
};

/// A training level, a mission, a prize level or a challenge round.
struct GameLevData {
    int id = 0;
    std::vector<GameTargetData> gameTargetList;
    AwardType awardType = AwardType::gold;
    int reward = 0;
    float minWind = 0;
    float maxWind = 0;
    int obstacle = 0;  ///< Which of the frame's obstacles shows; 0 for none.
    float distBridle = 0;
    TargetType bridleMoveType = TargetType::stationary;
    float bridleMoveRange = 0;
    float bridleMoveCycle = 0;
    int bridleCount = 1;
    float bridleDistAdd = 0;  ///< From each target to the next.
    int bridleDistLife = 0;   ///< Hits after which the next target takes over.
    int arrowCount = 0;
    float degreeOfDifficulty = 0;
    bool isOverAdvance = false;  ///< It may end, won or lost, with arrows left.
    int scene = 1;
    int chestid = -1;  ///< -1 for none.
    int specId = 0;    ///< The layout of its special targets.
    std::string umengID;
};

}  // namespace game
