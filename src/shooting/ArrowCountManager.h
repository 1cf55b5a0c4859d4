#pragma once

#include "foundation/Game.h"

namespace game {

/// The arrows left in a level. In a mode without a level record it does nothing.
class ArrowCountManager : public Component {
public:
    Ref<Text> text;
    Ref<Text> txtRoundArrowCount;  ///< The challenge ranking's alone.

    int arrowCount = 0;
    int curRoundArrowCount = 1;

    void RefreshArrowCount();
    void RefreshRoundArrowCount();

    void OnStart() override;
};

}  // namespace game
