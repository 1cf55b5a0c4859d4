/*
 * Logs contacts with scenery, and gives the backdrop its place in the drawing order once, when it
 * starts.
 */
#include "shooting/targets/Scenery.h"

#include "engine/render/MeshRenderer.h"

namespace game {

COMPONENT(ExtraObjManager, Component) {}

void ExtraObjManager::OnContact(const Contact&) {
    Log::Info("something hit me!");
}

COMPONENT(Mountain, Component) {}

void Mountain::OnStart() {
    constexpr int kBackdropQueue = 2800;
    object().Get<MeshRenderer>()->queue = kBackdropQueue;
}

}  // namespace game
