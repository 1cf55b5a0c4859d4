#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The one window, with an OpenGL ES 3 context. It keeps `Screen::Size()` up to date.
class Window {
public:
    /// One that is not `visible` needs no display. Throws `std::runtime_error` with a message for the player.
    Window(const std::string& title, Vec2 size, bool visible);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Makes the visible window that large, or as near as the display allows, and not full screen. Without
    /// one it does nothing.
    static void RequestSize(Vec2 size);

    /// Passes touches, keys, focus and quitting on to the engine. While the application is suspended it does
    /// not return, and then tells so with true.
    bool PumpEvents();
    void Present();
    /// The seconds from one picture of the display to the next.
    float RefreshPeriod() const;
    /// Returns once the player has dismissed it.
    void ShowError(const std::string& message);

private:
    /// Keeps SDL's video going for as long as it lives.
    struct Video {
        explicit Video(bool visible);
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void HandlePointer(const SDL_Event& event);
    void SetSuspended(bool suspended);
    void MeasureScreen();

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool isSuspended_ = false;
};

}  // namespace engine
