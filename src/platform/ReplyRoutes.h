#pragma once

#include "foundation/Game.h"
#include "platform/SDKEventType.h"

/// Which method of the asking screen hears each of the bridge's answers. A later request can have put another
/// screen in the asker's place; one of the wrong class hears nothing.
namespace game::ReplyRoutes {

void Video(SDKEventType purpose, Component& asker, bool isWatched);
void Products(Component& asker);
void Purchase(Component& asker, bool isPaid);
void DiamondPurchase(Component& asker, bool isPaid);
/// The callback steps of the flows.
void FlowStep(SDKEventType step, Component& asker);

}  // namespace game::ReplyRoutes
