#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

/// What touched a collider. The moving object stands at the point of contact.
struct Contact {
    Object& other;
    bool isTrigger;
};

/// Behaviour on an object. To name one in files, declare it with `COMPONENT` (scene/Schema.h).
class Component : public Tracked {
public:
    /// Not yet available in the constructor.
    Object& object() const { return *object_; }

    /// A disabled component gets no callbacks but `OnCreated` and `OnDestroyed`; its routines run on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return isEnabled_; }

    /// Runs `routine` up to its first wait. Hiding or destroying the object ends it for good; on a
    /// hidden object it does not start.
    RoutineId Run(Routine routine);
    /// A routine of one step: waits `delay` game seconds, then acts.
    RoutineId After(float delay, std::function<void()> action);
    void Stop(RoutineId routine);
    void StopRoutines();

    /// Calls a declared handler after `delay` game seconds, hidden or not. Calls stack.
    void CallLater(std::string_view handler, float delay);
    void CancelCalls(std::string_view handler);
    /// Calls a declared handler now; false when there is none of that name.
    bool Call(std::string_view handler, std::string_view argument = {});

    /// The fields have been read from a file or copied. Runs on hidden objects too, before any `OnCreated`.
    virtual void OnLoaded() {}
    /// Once, when the object is first active.
    virtual void OnCreated() {}
    virtual void OnShown() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    // A component that has none of these is left out of their passes after its first.
    virtual void OnUpdate() { idlePasses_ |= kIdleInUpdate; }
    virtual void OnPhysicsStep() { idlePasses_ |= kIdleInPhysicsStep; }
    /// After updates, routines and tweens.
    virtual void OnAfterFrame() { idlePasses_ |= kIdleInAfterFrame; }
    /// A moving body has reached a collider of this object.
    virtual void OnContact(const Contact&) {}
    virtual void OnHidden() {}
    /// Only if it was created. The tree is still whole.
    virtual void OnDestroyed() {}
    /// The application gained or lost the focus.
    virtual void OnFocus(bool /*hasFocus*/) {}

private:
    friend class World;
    friend class Scheduler;

    static constexpr uint8_t kIdleInUpdate = 1, kIdleInPhysicsStep = 2, kIdleInAfterFrame = 4;

    Object* object_ = nullptr;
    uint64_t serial_ = 0;
    uint64_t shownInPass_ = 0;
    bool isEnabled_ = true;
    bool isCreated_ = false;
    bool isShown_ = false;
    bool isStarted_ = false;
    bool isListed_ = false;
    bool hasRunRoutines_ = false;
    /// The passes whose callback this component does not have.
    uint8_t idlePasses_ = 0;
};

/// The base of a component whose shown instances a system walks each frame. A subclass that overrides
/// `OnShown` or `OnHidden` calls these first.
template <class T, class Base = Component>
class Enlisted : public Base {
public:
    /// In the order in which they were shown.
    static const std::vector<T*>& Shown() { return shown_; }

    void OnShown() override { shown_.push_back(static_cast<T*>(this)); }
    void OnHidden() override { std::erase(shown_, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> shown_;
};

}  // namespace engine
