#pragma once

#include <span>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct Touch {
    enum class Phase { began, moved, stationary, ended };

    int fingerId = 0;
    /// Pixels from the bottom left.
    Vec2 position{0};
    Phase phase = Phase::began;
};

/// This frame's input. The mouse is a touch, and the first touch is the mouse's button.
namespace Input {

/// A finger that lifts is listed for one last frame, as `ended`.
std::span<const Touch> Touches();
bool MouseDown();
bool MouseHeld();
bool MouseUp();
/// Where the first touch is, or last was.
Vec2 MousePosition();
/// The back key went down in this frame.
bool BackPressed();
/// A named axis, from -1 to 1: what `SetAxis` last gave it, else 0. The window feeds none.
float Axis(std::string_view name);

// For the host. What it posts is seen in the next frame; a press always lasts a frame at least.
void PostDown(int fingerId, Vec2 position);
void PostMove(int fingerId, Vec2 position);
void PostUp(int fingerId);
void PostUpAll();
void PostBack();
void SetAxis(std::string_view name, float value);
void BeginFrame();

}  // namespace Input

/// The drawable area, in pixels.
namespace Screen {

Vec2 Size();
/// For the host.
void SetSize(Vec2 size);

}  // namespace Screen
}  // namespace engine
