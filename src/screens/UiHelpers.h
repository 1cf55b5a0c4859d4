#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/Game.h"

// Small tools for what recurs in screens.
namespace game {

/// An object as a parameter: callers may name it by itself or by any of its components.
class Widget : public Ref<Object> {
public:
    Widget() = default;
    Widget(std::nullptr_t) {}
    Widget(Object& object) : Ref(object) {}
    Widget(Ref<Object> object) : Ref(object) {}
    Widget(const Component* component) : Ref(component ? &component->object() : nullptr) {}
    template <std::derived_from<Component> T>
    Widget(Ref<T> component) : Widget(component.Get()) {}
};

/// The descendant at `path` ("a/b"), which may begin at any depth, so layouts are free to group things.
/// Throws when there is none.
Ref<Object> ChildOf(Widget root, std::string_view path);
template <class T>
Ref<T> ChildOf(Widget root, std::string_view path) {
    return ChildOf(root, path)->Get<T>();
}

// Each acts on `ChildOf(root, path)`.
void SetText(Widget root, std::string_view path, std::string text);
void SetText(Widget root, std::string_view path, int number);
void SetSprite(Widget root, std::string_view path, std::string_view uiName);
void SetShown(Widget root, std::string_view path, bool isShown);

void SetShown(Widget widget, bool isShown);
void DestroyChildren(Widget parent);
/// Fades every image and text of a tree, linearly.
void FadeAll(Widget root, float alpha, float duration);
/// The sprite of that name below the UI's sprite root; absent when there is none.
Sprite UiSprite(std::string_view uiName);

/// Takes `step` after `firstDelay`, and again every `period`, until the object that runs it is hidden.
Routine Poll(float firstDelay, float period, std::function<void()> step);

/// Makes a pointing hint bob for ever.
Tween BobHint(Widget hint, float riseTime = 0.5f, float fallTime = 1.5f);

/// Brings on stage what waits its own width away.
void SlideByWidth(Widget widget, Vec3 direction);
/// Draws it over its siblings.
void BringToFront(Widget widget);

/// Keeps a handler from acting twice: `if (!lock.Take(1.5f)) return;`.
class ClickLock {
public:
    /// False while it is held; otherwise holds it for that many game seconds.
    bool Take(float seconds);
    bool IsHeld() const { return Clock::Now() < heldUntil; }
    void Release() { heldUntil = 0; }

private:
    float heldUntil = 0;
};

}  // namespace game
