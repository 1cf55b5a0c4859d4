/*
 * Changes properties of objects over time, singly or as steps of a sequence. The factories put a
 * shared state into one list, and a `Tween` is a handle to it, so the chained setters alter that
 * state even though they are const. Once a frame `AdvanceAll` seeks the outermost tweens; `Seek`
 * takes off the delay, `PlayLoops` finds the pass, and `PlayPass` applies a value or seeks the
 * steps in turn. A single change reads its starting value when it first plays, not when it is
 * made.
 */
#include "engine/core/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"

namespace engine {

/// A single change has `begin`; a sequence has `steps`.
struct Tween::State {
    struct Step {
        float start;
        std::shared_ptr<State> tween;
    };

    Ref<Object> target;
    // Called once, at the first play, to read the starting value; the `Apply` it returns is kept,
    // so later passes start from the same value.
    std::function<Apply()> begin;
    Apply apply;
    std::vector<Step> steps;
    // Where `Join` puts its step: the start of the latest appended step or wait.
    float lastAppendStart = 0;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::linear;
    int loops = 1;
    Loop loop = Loop::restart;
    bool isUnscaled = false;
    Signal completed;

    /// Seconds since it was made or, for a step, since its start. Negative until it is first played.
    float time = -1;
    int pass = 0;
    bool isStep = false;
    bool isStopped = false;

    // The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7.
    float Length() const {
        return loops == kForever ? std::numeric_limits<float>::infinity() : delay + duration * loops;
    }

    // With null it asks whether the target of a change in here has gone.
    bool Moves(const Object* object) const {
        if (begin) return target.Get() == object;
        return std::ranges::any_of(steps, [&](const Step& step) { return step.tween->Moves(object); });
    }

    bool HasLiveTarget() const {
        return target ||
               std::ranges::any_of(steps, [](const Step& step) { return step.tween->HasLiveTarget(); });
    }

    // A sequence of nothing but waits and calls has no target to lose, so it is no orphan. One
    // with several targets plays on while one of them lives.
    bool IsOrphan() const { return Moves(nullptr) && !HasLiveTarget(); }

    /// Plays forwards or backwards to that time.
    void Seek(float to) {
        to = std::min(to, Length());
        // A fresh tween has time -1, so even a seek to 0 plays it, which is how steps of no length
        // get their turn.
        if (to == time || isStopped || IsOrphan()) return;
        const bool isBackwards = to < time;
        time = to;
        // Going back into the delay still applies position 0, so that a single change returns to
        // its starting value.
        if (to >= delay || (isBackwards && apply)) PlayLoops(std::max(to - delay, 0.0f), isBackwards);
        // Reached only forwards, since a backward seek ends before the old time. A callback during
        // the play may have stopped the tween.
        if (to == Length() && !isStopped) completed.Emit();
    }

    void PlayLoops(float played, bool isBackwards) {
        int newPass = duration > 0 ? static_cast<int>(played / duration) : 0;
        // With duration 2 and 3 loops, time 6 would be pass 3; it is held at pass 2, which then
        // plays to its end.
        if (loops != kForever) newPass = std::min(newPass, loops - 1);
        // Plays out the passes that a long frame jumped over, so that their steps and calls are
        // not lost.
        for (; pass < newPass; ++pass) {
            PlayPass(duration, false);
            if (loop == Loop::restart) Rewind();
        }
        pass = newPass;
        // A sequence with an endless step lasts for ever, and 0 times that is not a number.
        const float passStart = pass > 0 ? pass * duration : 0;
        PlayPass(time == Length() ? duration : played - passStart, isBackwards);
    }

    void PlayPass(float position, bool isBackwards) {
        // Odd passes run mirrored: with duration 2, position 0.5 becomes 1.5 and the direction
        // flips.
        if (loop == Loop::yoyo && pass % 2 == 1) {
            position = duration - position;
            isBackwards = !isBackwards;
        }
        const float progress = duration > 0 ? Eased(ease, position / duration) : 1;
        if (begin) {
            if (!apply) apply = begin();
            return apply(progress);
        }
        // Easing a sequence bends its clock. A linear one keeps its position as it is, which also
        // avoids 0 times infinity when a step is endless.
        if (ease != Ease::linear) position = progress * duration;
        // Backwards, the last step goes first, so that of two steps on one property the earlier
        // has the final say. A step's callback may stop the sequence midway.
        for (size_t i = 0; i < steps.size() && !isStopped; ++i) {
            // A copy, since a callback may insert steps and move the list.
            const Step step = steps[isBackwards ? steps.size() - 1 - i : i];
            // A step not yet begun is left alone before its start; one that has begun is taken
            // back to 0.
            if (position < step.start && step.tween->time < 0) continue;
            // At the very end, rounding must not leave a step a hair short of its own end.
            step.tween->Seek(position >= duration ? step.tween->Length()
                                                  : std::max(position - step.start, 0.0f));
        }
    }

    /// Puts the steps' values back, so that they can play again from the same start.
    void Rewind() {
        // From last to first, so that a property changed by several steps ends at the value it had
        // before the first. `Seek` is not used, so nothing is reported as completed.
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            State& tween = *step->tween;
            if (tween.apply && tween.target) tween.apply(0);
            tween.Rewind();
            // Makes the step count as not begun, so its calls are made again in the next pass.
            tween.time = -1;
            tween.pass = 0;
        }
    }

    bool HasEnded() const { return isStopped || time >= Length() || IsOrphan(); }
};

namespace {

// In the order in which they were made, so that the later of two wins.
auto& playing = *new std::vector<std::shared_ptr<Tween::State>>;

// Steps enter the list too; `Insert` marks them, and the next `AdvanceAll` drops them while their
// sequence keeps them alive.
std::shared_ptr<Tween::State> NewState() {
    return playing.emplace_back(std::make_shared<Tween::State>());
}

/// Moves the property that `get` and `set` reach from what it is when the step begins.
template <class Value, class Get, class Set>
Tween Towards(Ref<Object> target, Value to, float duration, Get get, Set set) {
    return Tween::Custom(target, duration, [=]() -> Tween::Apply {
        return [=, from = Value(std::invoke(get, *target))](float t) {
            // At the end `to` itself is set, free of rounding.
            std::invoke(set, *target, t == 1 ? to : from + (to - from) * t);
        };
    });
}

/// The same, for one axis of a vector.
template <class Get, class Set>
Tween AxisTowards(Ref<Object> target, int axis, float to, float duration, Get get, Set set) {
    const auto setAxis = [=](Object& object, float value) {
        // Reads the whole vector afresh each time, so tweens of other axes of the same property
        // can run alongside.
        Vec3 vector = std::invoke(get, object);
        vector[axis] = value;
        std::invoke(set, object, vector);
    };
    return Towards(
        target, to, duration, [=](Object& object) { return std::invoke(get, object)[axis]; }, setAxis);
}

template <class Get, class Set>
Tween TurnTowards(Ref<Object> target, Vec3 to, float duration, Get get, Set set) {
    return Tween::Custom(target, duration, [=]() -> Tween::Apply {
        const Vec3 from = std::invoke(get, *target);
        Vec3 turn = to - from;
        for (int axis = 0; axis < 3; ++axis) {
            // Takes the shorter way round: from 10 to 350 is 340, which becomes -20, so the turn
            // ends at -10, the same direction as 350.
            turn[axis] = std::remainder(turn[axis], 360.0f);
            // Both ways round a half turn are equally short: the target's sign picks one.
            if (std::abs(turn[axis]) > 179.99f) turn[axis] = std::copysign(180.0f, to[axis] - from[axis]);
        }
        return [=](float t) { std::invoke(set, *target, from + turn * t); };
    });
}

// Picks one of the two overloads, which a template could not do from the bare name.
constexpr void (Object::*kSetScale)(Vec3) = &Object::SetLocalScale;

}  // namespace

Tween Tween::Custom(Ref<Object> target, float duration, std::function<Apply()> begin) {
    const auto state = NewState();
    state->target = target;
    state->duration = std::max(duration, 0.0f);
    state->begin = std::move(begin);
    // Single changes slow down towards their end by default; sequences stay linear.
    state->ease = Ease::outQuad;
    return Tween(state);
}

Tween Tween::Value(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float to,
                   float duration) {
    // The target is not touched here: it only ties the tween to a life and lets `StopAll` find it.
    return Towards(
        target, to, duration, [get](Object&) { return get(); }, [set](Object&, float value) { set(value); });
}

Tween Tween::Move(Ref<Object> target, Vec3 to, float duration) {
    return Towards(target, to, duration, &Object::Position, &Object::SetPosition);
}

Tween Tween::MoveX(Ref<Object> target, float to, float duration) {
    return AxisTowards(target, 0, to, duration, &Object::Position, &Object::SetPosition);
}

Tween Tween::MoveY(Ref<Object> target, float to, float duration) {
    return AxisTowards(target, 1, to, duration, &Object::Position, &Object::SetPosition);
}

Tween Tween::LocalMove(Ref<Object> target, Vec3 to, float duration) {
    return Towards(target, to, duration, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween Tween::LocalMoveX(Ref<Object> target, float to, float duration) {
    return AxisTowards(target, 0, to, duration, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween Tween::LocalMoveY(Ref<Object> target, float to, float duration) {
    return AxisTowards(target, 1, to, duration, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween Tween::Scale(Ref<Object> target, Vec3 to, float duration) {
    return Towards(target, to, duration, &Object::LocalScale, kSetScale);
}

Tween Tween::Scale(Ref<Object> target, float to, float duration) {
    return Scale(target, Vec3(to), duration);
}

Tween Tween::ScaleX(Ref<Object> target, float to, float duration) {
    return AxisTowards(target, 0, to, duration, &Object::LocalScale, kSetScale);
}

Tween Tween::ScaleY(Ref<Object> target, float to, float duration) {
    return AxisTowards(target, 1, to, duration, &Object::LocalScale, kSetScale);
}

Tween Tween::Rotate(Ref<Object> target, Vec3 to, float duration) {
    return TurnTowards(target, to, duration, &Object::EulerAngles, &Object::SetEulerAngles);
}

Tween Tween::LocalRotate(Ref<Object> target, Vec3 to, float duration) {
    return TurnTowards(target, to, duration, &Object::LocalEuler, &Object::SetLocalEuler);
}

Tween Tween::Spin(Ref<Object> target, Vec3 by, float duration) {
    return Custom(target, duration, [=]() -> Apply {
        // Computed from the starting rotation each time, so no error builds up. The angles are not
        // shortened as in `Rotate`: 720 makes two full turns.
        return
            [=, from = target->LocalRotation()](float t) { target->SetLocalRotation(from * Euler(by * t)); };
    });
}

Tween Tween::Sequence() {
    return Tween(NewState());
}

Tween Tween::Insert(float time, Tween step) const {
    // From now on only the sequence drives this tween.
    step.state_->isStep = true;
    // Goes after steps with the same start, so those play in the order of insertion.
    const auto later = std::ranges::upper_bound(state_->steps, time, {}, &State::Step::start);
    state_->steps.insert(later, {time, step.state_});
    // The step's length is read now, so set its delay and loops before inserting it. A step of
    // length 2 at 0.5 stretches a sequence of 1 to 2.5.
    state_->duration = std::max(state_->duration, time + step.state_->Length());
    return *this;
}

Tween Tween::Append(Tween step) const {
    // After steps of 1 and 2 seconds this is 1, so a joined step starts together with the second.
    state_->lastAppendStart = state_->duration;
    return Join(step);
}

Tween Tween::Join(Tween step) const {
    return Insert(state_->lastAppendStart, step);
}

Tween Tween::Wait(float seconds) const {
    // A `Join` after a wait starts where the wait began, not where it ends.
    state_->lastAppendStart = state_->duration;
    state_->duration += seconds;
    return *this;
}

Tween Tween::Call(Ref<Component> owner, std::function<void()> action) const {
    // An empty sequence has length 0 and completes as soon as it is reached. Seeking it to 0 again
    // does nothing, so the action runs once until a `Rewind`.
    return Append(Sequence().Then(owner, std::move(action)));
}

Tween Tween::With(Ease ease) const {
    state_->ease = ease;
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    state_->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
    // A negative count means for ever, and 0 counts as 1.
    state_->loops = count < 0 ? kForever : std::max(count, 1);
    state_->loop = loop;
    return *this;
}

Tween Tween::Unscaled() const {
    // Has an effect only on the outermost tween, as steps get their time from their sequence.
    state_->isUnscaled = true;
    return *this;
}

Tween Tween::Then(Ref<Component> owner, std::function<void()> action) const {
    state_->completed.Connect(owner, std::move(action));
    return *this;
}

void Tween::Stop() const {
    // Values stay where they are, and `completed` is not emitted.
    if (state_) state_->isStopped = true;
}

void Tween::StopAll(Ref<Object> target) {
    // An absent target would otherwise match the tweens whose own target has gone.
    if (!target) return;
    // A sequence stops as a whole if one of its steps moves the target.
    for (const auto& state : playing) state->isStopped |= state->Moves(target.Get());
}

bool Tween::HasEnded() const {
    return !state_ || state_->HasEnded();
}

void Tween::AdvanceAll() {
    // Those that callbacks make meanwhile begin with the next frame.
    for (size_t i = 0, count = playing.size(); i < count; ++i) {
        State& state = *playing[i];
        if (state.isStep) continue;
        try {
            // The -1 of a fresh tween counts as 0, so its first frame already moves it by the
            // frame time.
            state.Seek(std::max(state.time, 0.0f) +
                       (state.isUnscaled ? Clock::UnscaledFrameTime() : Clock::FrameTime()));
        } catch (const std::exception& failure) {
            // One failing tween ends here without holding up the others.
            state.isStopped = true;
            Log::Error("a tween was stopped: {}", failure.what());
        }
    }
    // Removed only after the loop, so that its indexes hold while callbacks run.
    std::erase_if(playing, [](const auto& state) { return state->isStep || state->HasEnded(); });
}

}  // namespace engine
