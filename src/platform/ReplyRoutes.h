#pragma once

#include "foundation/Game.h"
#include "platform/SDKEventType.h"

/// Which method of the asking screen hears each of the bridge's answers. A screen of the wrong class hears
/// nothing.
namespace game::ReplyRoutes {

void Video(SDKEventType purpose, Component& asker, bool isWatched);
void Products(Component& asker);
void Purchase(Component& asker, bool isPaid);
void DiamondPurchase(Component& asker, bool isPaid);
/// Whether the diamond shop's own kind of purchase answer is for it.
bool IsDiamondShop(const Component* asker);
/// The callback steps of the flows.
void FlowStep(SDKEventType step, Component& asker);

}  // namespace game::ReplyRoutes
