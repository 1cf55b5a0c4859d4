#include "foundation/Game.h"

namespace game {

void Launch() {
    Sprite::SetRoot("ArcherySprite/Veradintide/");
    Scenes::Change("Splash");
}

}  // namespace game
