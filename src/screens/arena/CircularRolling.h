#pragma once

#include "engine/ui/ScrollView.h"
#include "foundation/Game.h"

namespace game {

/// Runs a scroll bar from end to end, over and over, as a sign of waiting.
class CircularRolling : public Component {
public:
    Ref<ScrollBar> scrollbar;

    void StartRolling() { Reset(true); }
    void StopRolling() { Reset(false); }

    void OnUpdate() override;

private:
    void Reset(bool rolls);

    bool isRolling = false;
};

}  // namespace game
