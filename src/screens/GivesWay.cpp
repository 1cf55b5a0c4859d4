/*
 * Runs the base class's step when shown, then asks UIBaseManager for the dimming.
 */
#include "screens/GivesWay.h"

#include "screens/UIBaseManager.h"

namespace game {

COMPONENT(GivesWay, Component) {}

void GivesWay::OnShown() {
    Enlisted::OnShown();
    UIBaseManager::DimBeneathTopBorder(object());
}

}  // namespace game
