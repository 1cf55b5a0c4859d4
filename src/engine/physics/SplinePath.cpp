/*
 * Turns a list of points into a path measured by length and moves objects along it. OnLoaded
 * samples the curve once and notes the length up to each sample; PositionAt looks a fraction up in
 * that table, which keeps the speed even however the points are spaced.
 */
#include "engine/physics/SplinePath.h"

#include "engine/core/Clock.h"
#include "engine/scene/Schema.h"

namespace engine {

COMPONENT(SplinePath, Component) {
    FIELDS(points, closed, smooth);
}

void SplinePath::OnLoaded() {
    if (points.size() < 2) throw ContentError("a path needs two points at least");
    constexpr int kSamplesPerSegment = 24;
    // A closed path has one more segment, back to the first point: four points give 4 segments and
    // 97 samples, or 3 and 73 when open.
    const int segments = static_cast<int>(points.size()) - (closed ? 0 : 1);
    samples_ = {points.front()};
    distances_ = {0};
    for (int segment = 0; segment < segments; ++segment) {
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            const Vec3 sample = Interpolate(segment, static_cast<float>(i) / kSamplesPerSegment);
            distances_.push_back(distances_.back() + glm::distance(samples_.back(), sample));
            samples_.push_back(sample);
        }
    }
}

// Catmull-Rom.
Vec3 SplinePath::Interpolate(int segment, float t) const {
    const int count = static_cast<int>(points.size());
    // The curve needs a neighbour on either side of its segment. A closed path wraps round, while
    // an open one repeats its end point.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const Vec3 a = at(segment - 1), b = at(segment), c = at(segment + 1), d = at(segment + 2);
    if (!smooth) return Lerp(b, c, t);
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

Vec3 SplinePath::PositionAt(float fraction) const {
    if (samples_.empty()) return object().Position();
    const float distance = Clamp01(fraction) * distances_.back();
    // The first sample beyond the distance, so the divisor below is above zero even where points
    // coincide. With distances 0, 1 and 4, half way is 2, a third of the way from the second
    // sample to the third.
    const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    if (next == samples_.size()) return object().ToWorld(samples_.back());
    const float t = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return object().ToWorld(Lerp(samples_[next - 1], samples_[next], t));
}

COMPONENT(SplineFollower, Component) {
    FIELDS(path, speed, offset, wrap);
}

void SplineFollower::Place() {
    const float time = passedTime + offset;
    object().SetPosition(path->PositionAt(wrap == Wrap::loop ? Repeat(time, 1) : PingPong(time, 1)));
}

void SplineFollower::OnUpdate() {
    // Speed counts whole paths, so at 0.5 one takes two seconds whatever its length.
    passedTime += Clock::FrameTime() * speed;
    Place();
}

}  // namespace engine
