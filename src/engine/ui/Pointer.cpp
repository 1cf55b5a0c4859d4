/*
 * Turns each frame's touches into pointer and drag events for the UI. Dispatch keeps one Finger
 * per touch id in a shared map, from press to lift. A press asks HitTest for the topmost object
 * under the pixel and remembers its nearest press and drag listeners, which get the later events
 * wherever the finger goes. HitTest walks the canvases from the front, and in each the lifted
 * objects before the tree. A drag releases the press first, so no click follows it.
 */
#include "engine/ui/Pointer.h"

#include <map>

#include "engine/core/Guard.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace engine::Pointer {
namespace {

/// How far a finger moves, in design units, before it is a drag.
constexpr float kDragThreshold = 12;

/// Searches the UI from the top down for what lies under one pixel.
struct Probe {
    Vec2 pixel;
    Object* hit = nullptr;
    /// The nearest small button above `hit` whose padding takes the pixel.
    Object* padded = nullptr;
    float paddedGap = 0;

    // Goes through the children from last to first, then asks the object's own graphic; the first
    // face found ends the search. A clip turns the pixel away from its whole subtree. Lifted
    // children are left to HitTest, which visits them apart, so the clips above them do not apply.
    void Visit(Object& object, const Mat4& parentWorld) {
        if (!object.IsActive() || object.IsOutOfSight()) return;
        const Mat4 world = parentWorld * object.LocalMatrix();
        const glm::mat2 plane{Vec2(world[0]), Vec2(world[1])};
        // An object scaled to nothing has no inverse to bring the pixel into its units.
        if (std::abs(glm::determinant(plane)) < 1e-8f) return;
        const Vec2 point = glm::inverse(plane) * (pixel - Vec2(world[3]));
        const Rect rect = object.LocalRect();
        if (object.Get<Clip>() && !rect.Contains(point)) return;

        const auto& children = object.ChildList();
        for (auto child = children.rbegin(); child != children.rend() && !hit; ++child) {
            if (!Lift::Of(**child)) Visit(**child, world);
        }
        const Ref<Graphic> graphic = object.Get<Graphic>();
        if (hit || !graphic || !graphic->blocks || !graphic->IsEnabled()) return;
        if (rect.Contains(point)) {
            hit = &object;
        } else if (object.Get<Button>()) {
            TryPadding(object, rect, point);
        }
    }

    void TryPadding(Object& button, const Rect& rect, Vec2 point) {
        // Half of what is missing to the touch size goes on each side: a button of 50 by 100 units
        // gets 15 left and right, and none above or below.
        const Vec2 padding = glm::max(Button::kTouchSize - rect.Size(), 0.0f) * 0.5f;
        const float gap = glm::distance(point, glm::clamp(point, rect.min, rect.max));
        // On equal gaps the button found first stays.
        if (!Rect{rect.min - padding, rect.max + padding}.Contains(point) || (padded && gap >= paddedGap))
            return;
        padded = &button;
        paddedGap = gap;
    }
};

struct Lifted {
    Object* object;
    Mat4 parentWorld;
    int order;
};

/// The lifted objects of a tree in the order that they are drawn.
void CollectLifted(Object& object, const Mat4& world, std::vector<Lifted>& lifted) {
    // Parents come before children and siblings keep their order, so that the stable sort in
    // HitTest leaves ties as they lie in the tree. Lifted children are searched too, since Visit
    // passes over a lift nested in another.
    for (const auto& child : object.ChildList()) {
        if (!child->IsActiveSelf() || child->IsOutOfSight()) continue;
        if (const Lift* lift = Lift::Of(*child)) lifted.push_back({child.get(), world, lift->order});
        CollectLifted(*child, world * child->LocalMatrix(), lifted);
    }
}

template <class Listener>
Ref<Object> NearestWith(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsEnabled() && dynamic_cast<Listener*>(component.get())) return object;
        }
    }
    return {};
}

template <class Listener>
void Send(Ref<Object> object, void (Listener::*handler)(const PointerEvent&), const PointerEvent& event) {
    // By index, since a handler may add a component.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (auto* listener = dynamic_cast<Listener*>(&component)) {
            Guarded(component, [&] { (listener->*handler)(event); });
        }
    }
}

/// One finger, from its press to its release.
struct Finger {
    PointerEvent event;
    Ref<Object> pressed, draggable;
    bool isDragging = false;

    void Press(const Touch& touch) {
        event = {touch.fingerId, touch.position, touch.position};
        const Ref<Object> hit = HitTest(touch.position);
        pressed = ListenerOf(hit);
        draggable = NearestWith<DragListener>(hit);
        Send(pressed, &PointerListener::OnPointerDown, event);
    }

    void Move(Vec2 position) {
        event.delta = position - std::exchange(event.position, position);
        if (pressed && !pressed->IsActive()) Release();
        if (draggable && !draggable->IsActive()) EndDrag();
        // A resting finger sends no drag, but the checks above have run, so hiding an object still
        // ends its press.
        if (event.delta == Vec2(0)) return;

        // At a scale of 1.5 the finger must pass 18 pixels, measured from the press and not from
        // frame to frame, so that a slow drag counts too.
        const bool isFar = glm::distance(position, event.pressPosition) > kDragThreshold * Canvas::Scale();
        if (draggable && !isDragging && isFar) {
            isDragging = true;
            Release();
            Send(draggable, &DragListener::OnDragBegin, event);
        }
        if (isDragging) Send(draggable, &DragListener::OnDrag, event);
    }

    void Lift() {
        // Asked before the release, whose handlers may shrink the button from under the finger.
        const Ref<Object> clicked = ListenerOf(HitTest(event.position)) == pressed ? pressed : nullptr;
        Release();
        if (clicked && clicked->IsActive()) Send(clicked, &PointerListener::OnPointerClick, event);
        EndDrag();
    }

    // Clears `pressed` before the handlers run, so a second call, as when lifting after a drag,
    // sends no second up.
    void Release() { Send(std::exchange(pressed, nullptr), &PointerListener::OnPointerUp, event); }

    void EndDrag() {
        if (std::exchange(isDragging, false)) Send(draggable, &DragListener::OnDragEnd, event);
        draggable = nullptr;
    }
};

std::map<int, Finger> fingers;

}  // namespace

Ref<Object> HitTest(Vec2 position) {
    Probe probe{position};
    const std::vector<Canvas*> canvases = Canvas::InOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && !probe.hit; ++canvas) {
        Object& root = (*canvas)->object();
        const Ref<Object> parent = root.Parent();
        const Mat4 parentWorld = parent ? parent->WorldMatrix() : Mat4(1);
        std::vector<Lifted> lifted;
        if (root.IsActive()) CollectLifted(root, parentWorld * root.LocalMatrix(), lifted);
        // Drawn last, touched first.
        std::ranges::stable_sort(lifted, {}, &Lifted::order);
        for (auto over = lifted.rbegin(); over != lifted.rend() && !probe.hit; ++over) {
            probe.Visit(*over->object, over->parentWorld);
        }
        if (!probe.hit) probe.Visit(root, parentWorld);
    }
    if (!probe.padded) return probe.hit;
    // Padding never takes a tap from a neighbouring button's own face.
    const Ref<Object> listener = ListenerOf(probe.hit);
    // A padded button wins over a plain panel under the finger, but yields to another button hit
    // directly, unless it lies inside that one.
    const bool isNeighbour = listener && listener->Get<Button>() && !probe.padded->IsWithin(*listener);
    return isNeighbour ? probe.hit : probe.padded;
}

Ref<Object> ListenerOf(Ref<Object> hit) {
    return NearestWith<PointerListener>(hit);
}

void Dispatch() {
    for (const Touch& touch : Input::Touches()) {
        Finger& finger = fingers[touch.fingerId];
        if (touch.phase == Touch::Phase::began) {
            finger.Press(touch);
            continue;
        }
        finger.Move(touch.position);
        if (touch.phase == Touch::Phase::ended) {
            finger.Lift();
            fingers.erase(touch.fingerId);
        }
    }
}

void ReleaseAll() {
    // The entries stay, emptied, until their touches end: further moves find no listener, and the
    // lift makes no click.
    for (auto& [id, finger] : fingers) {
        finger.Release();
        finger.EndDrag();
    }
}

}  // namespace engine::Pointer
