/*
 * Moves a scroll bar on by the frame time and restarts it from 0 once past 0.99. Starting and
 * stopping both rewind it.
 */
#include "screens/arena/CircularRolling.h"

namespace game {

COMPONENT(CircularRolling, Component) {
    FIELDS(scrollbar);
}

void CircularRolling::Reset(bool rolls) {
    isRolling = rolls;
    scrollbar->SetValue(0);
}

void CircularRolling::OnUpdate() {
    if (!isRolling) return;
    constexpr float lerfTime = 1;  // Seconds for one run.
    const float value = scrollbar->Value() > 0.99f ? 0 : scrollbar->Value();
    scrollbar->SetValue(value + Clock::FrameTime() / lerfTime);
}

}  // namespace game
