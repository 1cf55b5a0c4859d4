#pragma once

#include "foundation/Game.h"

namespace game {

/// The bridge's watchdog: while its scene is loaded, it sets the bridge idle after a long wait for replies.
class SDKListenner : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    float lstnTime = 0;  ///< Seconds waited since it last fired, over however many flows.
};

}  // namespace game
