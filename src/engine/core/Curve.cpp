/*
 * Wraps the time if the curve repeats, answers with an end key's value outside the keys, and
 * otherwise blends the two keys around the time.
 */
#include "engine/core/Curve.h"

#include "engine/core/Math.h"

namespace engine {

Curve::Curve(std::vector<Key> keys, Wrap wrap, Join join)
    : keys_(std::move(keys)), wrap_(wrap), join_(join) {}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const Key first = keys_.front();
    const Key last = keys_.back();
    // A single key spans no time, and there would be no length to wrap by.
    if (wrap_ == Wrap::repeat && keys_.size() > 1) {
        time = first.time + Repeat(time - first.time, last.time - first.time);
    }
    // Written as a negation so that a NaN time also ends here instead of reaching the search.
    if (!(time > first.time)) return first.value;
    if (time >= last.time) return last.value;

    // Time now lies strictly between the end keys, so both `next - 1` and `next` are valid and
    // there are at least two keys, as `SlopeAt` requires.
    const size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
    const Key a = keys_[next - 1];
    const Key b = keys_[next];
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    if (join_ == Join::linear) return Lerp(a.value, b.value, t);

    // A cubic Hermite segment.
    const float u = 1 - t;
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) +
           span * t * u * (SlopeAt(next - 1) * u - SlopeAt(next) * t);
}

// The harmonic mean of the slopes on either side is flat at a turning point and never overshoots.
float Curve::SlopeAt(size_t index) const {
    const size_t lastSegment = keys_.size() - 2;
    const auto slope = [&](size_t i) {
        return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
    };
    // When the ends meet in value, the first and last key share their neighbours across the seam,
    // and the loop has no kink.
    const bool wraps = wrap_ == Wrap::repeat && keys_.front().value == keys_.back().value;
    const float before = slope(index > 0 ? index - 1 : wraps ? lastSegment : 0);
    const float after = slope(index <= lastSegment ? index : wraps ? 0 : lastSegment);
    // Slopes of 1 and 3 give 1.5. The test also keeps two zero slopes from dividing 0 by 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace engine
