/*
 * Sets the sprite root first, then creates the save alert and asks for the opening scene.
 */
#include "foundation/Game.h"

#include "foundation/ResourceManager.h"
#include "screens/SaveAlertUi.h"

namespace game {

void NameResourceRoots() {
    Sprite::SetRoot(ResourceManager::pathUiSprite);
}

void Launch() {
    NameResourceRoots();
    SaveAlertUi::Create();
    Scenes::Change("Splash");
}

}  // namespace game
