#pragma once

#include <optional>
#include <string>

/// The frame loop's body and the application's life. It runs the same with and without a window.
namespace engine::App {

/// Runs one frame, short of drawing. False when the scene has just changed and has not started yet:
/// the last picture should then stay on screen.
bool Frame(float realSeconds);

/// Reads at once every reply from the Android side that waits for its turn in a later frame, in the order
/// they came; nothing when called by the method that takes one. A frame reads only as much of what arrives
/// together as one longest reply, unless the player taps or goes back in it, and the rest waits; a new
/// request should not be made while an answer to the one before may be waiting.
void ReadAllReplies();

/// Losing the focus releases every touch.
void SetFocus(bool hasFocus);
/// Saves; the host runs no frames until it is resumed.
void Suspend();
/// Destroys every object and saves.
void Shutdown();

void Quit();
/// Logs the message as an error and quits; the host shows it to the player.
void Fail(std::string message);
bool IsQuitting();
const std::optional<std::string>& Failure();

}  // namespace engine::App
