#pragma once

#include "foundation/Game.h"

namespace game {

/// The first scene: shows the logo, then gives way to the loading screen.
class GameSplush : public Component {
public:
    Ref<Image> Splush;

    void OnStart() override;

private:
    Routine GoLoading();
    Routine GoToSenceSync();

    SceneLoad async;
    bool isShowOver = false;
};

}  // namespace game
