#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>

namespace engine {

/// Names one life of a `Tracked`. The default names none.
struct Life {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const;
    bool operator==(const Life&) const = default;
};

/// The base of everything that a `Ref` can point to.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

private:
    template <class>
    friend class Ref;
    Life life_;
};

[[noreturn]] void ThrowAbsent(const std::type_info& pointerType);

/// A weak reference: it tests false when empty and once its target is gone. Following it then throws;
/// the frame loop logs that as an error and abandons the one callback, so a slip never ends the game.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? static_cast<const Tracked*>(target)->life_ : Life{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    /// Null when absent. Not to be kept across a frame or a wait.
    T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
    explicit operator bool() const { return life_.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life_.IsAlive()) ThrowAbsent(typeid(T*));
        return target_;
    }

    /// The target as a `U`; absent when it is something else.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target_ = nullptr;
    Life life_;
};

}  // namespace engine
