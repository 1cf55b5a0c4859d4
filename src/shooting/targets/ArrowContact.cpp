/*
 * Tells arrow contacts from others, fixes a struck arrow to whatever holds it, and finds the
 * scene's game control.
 */
#include "shooting/targets/ArrowContact.h"

#include "engine/physics/Physics.h"
#include "shooting/ArrowObj.h"
#include "shooting/GameControl.h"
#include "shooting/GameSenceInitor.h"

namespace game {

Ref<ArrowObj> ArrowOf(const Contact& contact) {
    return contact.other.tag == "Arrow" ? contact.other.Get<ArrowObj>() : nullptr;
}

void StickArrow(Object& arrow, Object& holder) {
    const Ref<ArrowObj> arrowObj = arrow.Get<ArrowObj>();
    arrowObj->StopRotaion();
    arrowObj->BeginShake();
    arrow.SetParent(holder, Keep::world);

    const Ref<Body> body = arrow.Get<Body>();
    // A stuck arrow makes no further contacts of its own, so later arrows pass through it.
    body->detectCollisions = false;
    body->Sleep();
}

Ref<GameControl> FindGameControl() {
    const Ref<GameSenceInitor> registry = GameSenceInitor::Find();
    // The registry or its controller may be absent, so both are tested before the lookup.
    return registry && registry->gameController ? registry->gameController->Get<GameControl>() : nullptr;
}

}  // namespace game
