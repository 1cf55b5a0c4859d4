#pragma once

#include <string_view>

namespace engine {

/// The typefaces that ship with the game, as "fonts/NAME.ttf".
enum class Font { display, bold, body };

constexpr std::string_view NamesOf(Font) {
    return "display bold body";
}

}  // namespace engine
