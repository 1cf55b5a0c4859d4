#pragma once

#include "engine/core/Component.h"

namespace engine {

struct PointerEvent {
    int fingerId = 0;
    /// Screen pixels.
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The movement in this frame.
    Vec2 delta{0};
};

/// A second base for a component that wants the touches on its object and on that object's children.
class PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Always follows a down: wherever the finger ends, when a drag takes over, when the object is hidden.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, if the finger is still over the object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

/// As `PointerListener`, for drags. A drag cancels the click of the button on which it began.
class DragListener {
public:
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

namespace Pointer {

/// The topmost UI object that takes a touch at that pixel.
Ref<Object> HitTest(Vec2 position);
/// `hit` or its nearest ancestor that listens to presses.
Ref<Object> ListenerOf(Ref<Object> hit);

/// For the frame loop: turns this frame's touches into events, without consuming them.
void Dispatch();
/// Ends every press and drag, without a click.
void ReleaseAll();

}  // namespace Pointer
}  // namespace engine
