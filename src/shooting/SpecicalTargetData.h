#pragma once

#include <vector>

namespace game {

/// Whether only the colour that the HUD shows counts, and how that colour is chosen.
enum class IndicateType { noIndicate, regular, random };
/// `config` is placed like `regular`.
enum class TargetArrayType { regular, random, config };
enum class GiftTargetType { blue = 1, purple, redGiftBox };
enum class BottleTargetType { red = 1, green, blue };

/// The pattern in which a group moves.
enum class SpecTargetMoveType {
    stand,
    stagger,
    scale,
    rotationAroudX,
    rotationAroudY,
    lineRight,
    lineUp,
    lineUpRight,
    rotationFullAroudY,
    lineAngle45,
    heartbeat,
    staggerXZ,
};

/// The layout of a group of balloons, gifts or bottles.
struct SpecicalTargetData {
    int id = 0;
    int rowCount = 1;
    SpecTargetMoveType moveType = SpecTargetMoveType::stand;
    IndicateType indicate = IndicateType::noIndicate;
    /// Seconds between colours. For bottles, 0 changes the colour after each shot.
    float indicateInterval = 2;
    float moveRange = 0;
    float moveCycle = 0;
    /// Gifts: each slot's `GiftTargetType`.
    std::vector<int> color;
    /// Gifts: each slot's score type, 1 to 3.
    std::vector<int> scale;
    /// Gifts: 1 refills empty slots, one every `suppleSpeed` seconds on average.
    int isSupple = 0;
    float suppleSpeed = 0;
    /// The number at the end of the row template's name.
    int childArray = 1;
    TargetArrayType arrayType = TargetArrayType::regular;
    /// Bottles: 1 deals three anew every `changeInterval` seconds.
    int isChange = 0;
    float changeInterval = 0;
};

}  // namespace game
