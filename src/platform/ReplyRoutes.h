#pragma once

#include <vector>

#include "foundation/Game.h"
#include "platform/GameSDKManager.h"
#include "platform/SDKEventType.h"

namespace game {
struct RechargeData;
}

/// Which method of the asking screen hears each of the bridge's answers. A screen of the wrong class hears
/// nothing.
namespace game::ReplyRoutes {

void Video(SDKEventType purpose, Component& asker, bool isWatched);
/// Which of its offers `asker` makes now, for screens that make one after another; 0 for the others.
int VideoOffer(SDKEventType purpose, const Component& asker);
/// The currency that a video for `asker` pays, should it be answered after `asker` has gone.
std::vector<VideoAward> VideoReward(SDKEventType purpose, const Component* asker);
void Products(Component& asker);
/// Shows the end of a purchase, whose product has been delivered already if it was paid: on the shop that
/// asked while it is shown, or else on the top bar in view. `delivered` is null for a refusal.
void Purchase(Component* asker, const RechargeData* delivered, bool isPaid);
/// Brings the top bar in view up to date with currency credited away from any screen.
void ShowCredited(AwardType type);
/// The callback steps of the flows.
void FlowStep(SDKEventType step, Component& asker);

}  // namespace game::ReplyRoutes
