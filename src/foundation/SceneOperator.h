#pragma once

#include <string>
#include <string_view>

#include "foundation/Game.h"

namespace game {

/// Switches scenes, and knows which range the current game is played on.
class SceneOperator {
public:
    /// The load that `loadScene` began.
    static inline SceneLoad async;

    static void GotoScene(std::string_view sceneName);
    /// Loads the current game's range in the background and enters it.
    static Routine loadScene();
    /// The scene number of the current level or arena; 1 where there is none.
    static int GetGameSceneId();
    static std::string GetGameSceneName();
};

}  // namespace game
