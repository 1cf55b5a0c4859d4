/*
 * Opens the SDL window with its OpenGL ES context and turns SDL's events into calls on `App`,
 * `Input`, `Audio` and `Screen`. `PumpEvents` takes events from the queue and passes each to
 * `Handle`, which hands window changes and pointers on to their own methods. While suspended it
 * blocks for the next event instead of polling, so no frames run. `visibleWindow` lets
 * `RequestSize` reach the window without using any member.
 */
#include "engine/host/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

#include "engine/App.h"
#include "engine/core/Input.h"
#include "engine/host/Audio.h"
#include "engine/host/Heap.h"

namespace engine {
namespace {

// The mouse plays a finger with this number, so `Input` gets one kind of pointer.
constexpr int kMouseFinger = 0;
const Vec2 kSmallestSize{180, 320};

SDL_Window* visibleWindow = nullptr;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

/// `size`, or less of the same shape where the display has no room for it.
glm::ivec2 FitOnDisplay(Vec2 size, int display) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(display, &room) != 0) return size;
    return glm::round(size * std::min({1.0f, room.w / size.x, room.h / size.y}));
}

SDL_Window* OpenWindow(const std::string& title, Vec2 wanted, bool visible) {
    // Before the graphics driver starts its threads.
    Heap::KeepSmall();
    // SDL reads these attributes when it creates the window and the context, so they must all be
    // set before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The 3D view is drawn on the window's own surface.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // A hidden window needs no room on a display and keeps exactly the size asked for.
    const glm::ivec2 size = visible ? FitOnDisplay(wanted, 0) : glm::ivec2(wanted);
    const Uint32 kind = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.x, size.y, SDL_WINDOW_OPENGL | kind);
    if (!window) Fail("Cannot open a window with OpenGL ES 3");
    return window;
}

/// From fractions of the window, counted from its top left.
Vec2 ToScreen(Vec2 fraction) {
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

}  // namespace

Window::Video::Video(bool visible) {
    // Override priority wins even over a driver named in the environment. The hint has to be set
    // before the video subsystem starts, which is when the driver is chosen.
    if (!visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without a window to show, an interrupt should end the program as usual.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, visible ? "0" : "1");
    // Without this and the next hint SDL would also report touches as mouse events and the mouse
    // as touches, and `HandlePointer` would post one press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

    // For want of a display SDL falls back on drawing to nowhere, where the game would run unseen for ever.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by name is accepted, even one that shows nothing.
    if (visible && (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run when a constructor throws, so the subsystem is closed here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            "There is no display to open a window on. Is DISPLAY or WAYLAND_DISPLAY set?");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, Vec2 size, bool visible)
    : video_(visible),
      window_(OpenWindow(title, size, visible), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    // Throwing here still destroys the members already made, and `visibleWindow` has not been set
    // yet.
    if (!context_) Fail("The graphics driver does not offer OpenGL ES 3");
    if (visible) {
        visibleWindow = window_.get();
        SDL_SetWindowMinimumSize(visibleWindow, kSmallestSize.x, kSmallestSize.y);
        SDL_StopTextInput();
        // Makes `Present` wait for the display where the driver allows it. It applies to the
        // current context, which creating one has just set.
        SDL_GL_SetSwapInterval(1);
    }
    MeasureScreen();
}

Window::~Window() {
    // Runs before the members are destroyed, so `RequestSize` finds no window that is going away.
    visibleWindow = nullptr;
}

void Window::RequestSize(Vec2 wanted) {
    if (!visibleWindow) return;
    const glm::ivec2 size = FitOnDisplay(wanted, SDL_GetWindowDisplayIndex(visibleWindow));
    // Leaves full screen first, so that the new size applies to an ordinary window.
    SDL_SetWindowFullscreen(visibleWindow, 0);
    SDL_SetWindowSize(visibleWindow, size.x, size.y);
}

// Returns whether it waited while suspended, so that the caller can leave that time out of the
// next frame's interval. `Handle` is the loop's step, so a break on an empty queue skips it, and
// quitting or suspending takes effect before the next event is fetched.
bool Window::PumpEvents() {
    bool hasWaited = false;
    for (SDL_Event event; !App::IsQuitting(); Handle(event)) {
        hasWaited = hasWaited || isSuspended_;
        if (!(isSuspended_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) break;
    }
    return hasWaited;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

float Window::RefreshPeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    // SDL reports 0 for an unknown rate, and `mode` stays zero if the query fails; both count as
    // 60 Hz, about 16.7 ms.
    return 1.0f / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

void Window::ShowError(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(window_.get()), message.c_str(),
                             window_.get());
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return App::Quit();
        case SDL_APP_WILLENTERBACKGROUND: return SetSuspended(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetSuspended(false);
        case SDL_WINDOWEVENT: return HandleWindowChange(event.window.event);
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // Holding the key down sends repeats, which must not go back several times.
            if (!event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) Input::PostBack();
            return;
        }
        default: return HandlePointer(event);
    }
}

void Window::HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return MeasureScreen();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return App::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return App::SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return SetSuspended(true);
        case SDL_WINDOWEVENT_RESTORED:
        // A minimized window can come back maximized, so both events resume.
        case SDL_WINDOWEVENT_MAXIMIZED: return SetSuspended(false);
    }
}

void Window::HandlePointer(const SDL_Event& event) {
    // Mouse positions are in window units, which can be larger than pixels, so they become
    // fractions first. The half aims at the middle of a unit: (89, 159) in a window of 360 x 640
    // with 720 x 1280 pixels gives (179, 961).
    const auto mouseAt = [&](int x, int y) {
        glm::ivec2 size;
        SDL_GetWindowSize(window_.get(), &size.x, &size.y);
        return ToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
    };
    // Only a reference into the event's union; it is read in the finger cases alone, where it is
    // the valid member.
    const SDL_TouchFingerEvent& touch = event.tfinger;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::PostDown(kMouseFinger, mouseAt(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            // Hovering is dropped, as a finger that is not down has no place.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
            return Input::PostMove(kMouseFinger, mouseAt(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::PostUp(kMouseFinger);
        case SDL_FINGERDOWN:
            return Input::PostDown(static_cast<int>(touch.fingerId), ToScreen({touch.x, touch.y}));
        case SDL_FINGERMOTION:
            return Input::PostMove(static_cast<int>(touch.fingerId), ToScreen({touch.x, touch.y}));
        case SDL_FINGERUP: return Input::PostUp(static_cast<int>(touch.fingerId));
    }
}

void Window::SetSuspended(bool suspended) {
    // Several events can report the same change, such as restored after maximized. Only a real
    // change passes, so `App::Suspend` is called once for each suspension.
    if (std::exchange(isSuspended_, suspended) == suspended) return;
    Audio::SetPaused(suspended);
    if (suspended) App::Suspend();
}

void Window::MeasureScreen() {
    glm::ivec2 size;
    // Measured in pixels, not in window units, as the two differ on a high-density display.
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    Screen::SetSize(size);
}

}  // namespace engine
