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
    /// Abandons whatever is being played, and comes out of the loading screen at the main menu.
    static void BackToLoadingMenu();
    /// Loads the current game's range in the background and enters it.
    static Routine loadScene();
    /// The scene number of the current level or arena; 1 where there is none.
    static int GetGameSceneId();
    static std::string GetGameSceneName();
};

}  // namespace game
