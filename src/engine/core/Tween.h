#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace engine {

// clang-format off
enum class Ease {
    linear,
    inSine, outSine, inOutSine,
    inQuad, outQuad, inOutQuad,
    inCubic, outCubic, inOutCubic,
    inQuart, outQuart, inOutQuart,
    inQuint, outQuint, inOutQuint,
    inExpo, outExpo, inOutExpo,
    inCirc, outCirc, inOutCirc,
    inBack, outBack, inOutBack,
    inElastic, outElastic, inOutElastic,
    inBounce, outBounce, inOutBounce,
};
// clang-format on

float Eased(Ease ease, float t);

/// A change over time, or a sequence of them. It plays from the moment it is made, on hidden objects
/// too, and ends silently when its target dies. The value is only a handle and may be dropped.
///
///     Tween::Scale(panel, 1, 0.3f).With(Ease::outBack).Unscaled();
///     Tween::Sequence().Append(Tween::LocalMoveY(panel, 0, 0.5f)).Join(image->FadeTo(1, 0.5f)).Wait(1);
class Tween {
public:
    enum class Loop { restart, yoyo };
    static constexpr int kForever = -1;

    /// One that has already ended.
    Tween() = default;

    static Tween Move(Ref<Object> target, Vec3 to, float duration);
    static Tween MoveX(Ref<Object> target, float to, float duration);
    static Tween MoveY(Ref<Object> target, float to, float duration);
    static Tween LocalMove(Ref<Object> target, Vec3 to, float duration);
    static Tween LocalMoveX(Ref<Object> target, float to, float duration);
    static Tween LocalMoveY(Ref<Object> target, float to, float duration);
    static Tween Scale(Ref<Object> target, Vec3 to, float duration);
    static Tween Scale(Ref<Object> target, float to, float duration);
    static Tween ScaleX(Ref<Object> target, float to, float duration);
    static Tween ScaleY(Ref<Object> target, float to, float duration);
    /// To those angles, each by the shortest way.
    static Tween Rotate(Ref<Object> target, Vec3 to, float duration);
    static Tween LocalRotate(Ref<Object> target, Vec3 to, float duration);
    /// By those angles about the object's own axes, full turns included.
    static Tween Spin(Ref<Object> target, Vec3 by, float duration);
    /// Any number that belongs to `target`. `get` is asked when the step begins.
    static Tween Value(Ref<Object> target, std::function<float()> get, std::function<void(float)> set,
                       float to, float duration);
    /// The general form: `begin` runs when the step begins and returns what applies the eased progress.
    using Apply = std::function<void(float)>;
    static Tween Custom(Ref<Object> target, float duration, std::function<Apply()> begin);

    static Tween Sequence();
    /// Plays `step` after everything so far.
    Tween Append(Tween step) const;
    /// Plays `step` together with the one appended last.
    Tween Join(Tween step) const;
    Tween Insert(float time, Tween step) const;
    Tween Wait(float seconds) const;
    /// Acts after everything so far, if `owner` is still there.
    Tween Call(Ref<Component> owner, std::function<void()> action) const;

    /// Out-quad unless set; a sequence as a whole is linear.
    Tween With(Ease ease) const;
    Tween Delayed(float seconds) const;
    /// Plays `count` times in all.
    Tween Loops(int count, Loop loop = Loop::restart) const;
    /// Ignores the time scale. Inside a sequence, the sequence's setting holds.
    Tween Unscaled() const;
    /// Acts when it has played to its end, if `owner` is still there.
    Tween Then(Ref<Component> owner, std::function<void()> action) const;

    /// Leaves the values where they are.
    void Stop() const;
    /// Stops every tween of `target`, and every sequence that holds one.
    static void StopAll(Ref<Object> target);
    bool HasEnded() const;

    /// For the frame loop.
    static void AdvanceAll();

    struct State;

private:
    explicit Tween(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

}  // namespace engine
