#pragma once

#include <string_view>

// The enumerations that the whole game shares. Their numbers appear in the tables.
namespace game {

enum class GameMode { train, mission, classicsolo, rush, challenge, course, drawPrize };

/// From the player's side.
enum class GameResult { win, draw, fail };

enum class CurrencyType { gold, diamond };

/// `none` gives nothing: it pads a table's list of awards.
enum class AwardType { none, gold, diamond, strength, equip, prop };

enum class GamePropType { bullseye = 1, nowind, roomin, timestop };

constexpr std::string_view NamesOf(GameMode) {
    return "train mission classicsolo rush challenge course drawPrize";
}

}  // namespace game
