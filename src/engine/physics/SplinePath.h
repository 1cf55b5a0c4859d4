#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// A path through points in its object's space, travelled at an even speed.
class SplinePath : public Component {
public:
    std::vector<Vec3> points;
    bool closed = false;
    /// Curves through the points; otherwise it has corners.
    bool smooth = true;

    /// The world position at `fraction` (0 to 1) of the length.
    Vec3 PositionAt(float fraction) const;

    void OnLoaded() override;

private:
    Vec3 Interpolate(int segment, float t) const;

    std::vector<Vec3> samples_;
    std::vector<float> distances_;
};

/// Moves its object along a path, without turning it.
class SplineFollower : public Component {
public:
    enum class Wrap { loop, pingPong };

    Ref<SplinePath> path;
    /// In path lengths per second.
    float speed = 1;
    float offset = 0;
    Wrap wrap = Wrap::loop;
    /// Path lengths travelled so far.
    float passedTime = 0;

    /// Puts the object where `passedTime` says.
    void Place();

    void OnUpdate() override;
};

constexpr std::string_view NamesOf(SplineFollower::Wrap) {
    return "loop pingPong";
}

}  // namespace engine
