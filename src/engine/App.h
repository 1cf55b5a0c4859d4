#pragma once

#include <optional>
#include <string>

/// The frame loop's body and the application's life. It runs the same with and without a window.
namespace engine::App {

/// Runs one frame, short of drawing. False when the scene has just changed and has not started yet:
/// the last picture should then stay on screen.
bool Frame(float realSeconds);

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
