#include "screens/GivesWay.h"

namespace game {

COMPONENT(GivesWay, Component) {}

}  // namespace game
