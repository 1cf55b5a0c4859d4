#include "foundation/Game.h"

namespace game {

/// A marker for scene files. It has no behaviour: the loading screen initialises the data.
class InitGameData : public Component {};

COMPONENT(InitGameData, Component) {}

}  // namespace game
