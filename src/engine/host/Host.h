#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/core/Math.h"

/// Runs a game in a window, from start to finish.
namespace engine::Host {

struct Game {
    /// Names the program, and its folder among the user's data.
    std::string name;
    std::string title;
    Vec2 windowSize;
    /// Asks for the first scene.
    std::function<void()> launch;
};

/// Takes `--save DIR` and `--resources DIR` from the arguments, and returns the program's exit status.
int Run(const Game& game, std::span<char*> arguments);

}  // namespace engine::Host
