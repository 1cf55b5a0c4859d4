/*
 * Queues what the host posts and turns it into one steady picture per frame. `BeginFrame` drops
 * the touches that ended, marks the rest stationary, then applies events in order until one has to
 * wait. A press and release posted together thus show as `began` in one frame and `ended` in the
 * next. The first touch in the list stands for the mouse.
 */
#include "engine/core/Input.h"

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Phase = Touch::Phase;

std::vector<Touch> touches;
std::deque<Touch> posted;
Vec2 mousePosition{0};
bool isBackPosted = false;
bool isBackPressed = false;
std::map<std::string, float, std::less<>> axes;
Vec2 screenSize{512, 909};

/// False when the event has to wait, because it would hide a press or a release of this frame.
bool Apply(const Touch& event) {
    const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        // A move or release of a finger that is not down is consumed without effect.
        if (event.phase == Phase::began) touches.push_back(event);
        return true;
    }
    // An event that waits also holds back those behind it, other fingers' included, so the order
    // of posting is kept.
    if (touch->phase == Phase::began || touch->phase == Phase::ended) return false;
    if (event.phase == Phase::ended) {
        // The position stays where the finger last was, since `PostUp` carries none.
        touch->phase = Phase::ended;
    } else if (event.position != touch->position) {
        *touch = {event.fingerId, event.position, Phase::moved};
    }
    return true;
}

bool FirstTouchIs(Phase phase) {
    return !touches.empty() && touches.front().phase == phase;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return touches;
}
bool Input::MouseDown() {
    return FirstTouchIs(Phase::began);
}
bool Input::MouseHeld() {
    // False already in the frame of the release, where `MouseUp` is true.
    return !touches.empty() && !MouseUp();
}
bool Input::MouseUp() {
    return FirstTouchIs(Phase::ended);
}
Vec2 Input::MousePosition() {
    return mousePosition;
}
bool Input::BackPressed() {
    return isBackPressed;
}

float Input::Axis(std::string_view name) {
    const auto axis = axes.find(name);
    return axis == axes.end() ? 0 : axis->second;
}

void Input::PostDown(int fingerId, Vec2 position) {
    posted.push_back({fingerId, position, Phase::began});
}
void Input::PostMove(int fingerId, Vec2 position) {
    posted.push_back({fingerId, position, Phase::moved});
}
void Input::PostUp(int fingerId) {
    posted.push_back({fingerId, {}, Phase::ended});
}
void Input::PostBack() {
    isBackPosted = true;
}
void Input::SetAxis(std::string_view name, float value) {
    axes[std::string(name)] = value;
}

void Input::PostUpAll() {
    // Presses and moves still waiting are dropped, so no finger can go down after this. Only the
    // listed touches need a release.
    posted.clear();
    for (const Touch& touch : touches) PostUp(touch.fingerId);
}

void Input::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Phase::ended; });
    // Has to precede the events: a touch left at `began` would make its own release wait for ever.
    for (Touch& touch : touches) touch.phase = Phase::stationary;
    while (!posted.empty() && Apply(posted.front())) posted.pop_front();
    if (!touches.empty()) mousePosition = touches.front().position;
    // Lasts one frame, and several posts before it count as one.
    isBackPressed = std::exchange(isBackPosted, false);
}

Vec2 Screen::Size() {
    return screenSize;
}
void Screen::SetSize(Vec2 size) {
    // At least one pixel each way, so the size can be divided by.
    screenSize = glm::max(size, Vec2(1));
}

}  // namespace engine
