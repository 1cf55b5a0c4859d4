#include "foundation/Game.h"

#include "foundation/ResourceManager.h"

namespace game {

void NameResourceRoots() {
    Sprite::SetRoot(ResourceManager::pathUiSprite);
}

void Launch() {
    NameResourceRoots();
    Scenes::Change("Splash");
}

}  // namespace game
