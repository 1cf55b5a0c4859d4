/*
 * Computes all curves from their ease-in form: `Eased` splits the enum value into a family and a
 * direction, then mirrors or halves the result of `EaseIn`.
 */
#include <cmath>

#include "engine/core/Tween.h"

namespace engine {
namespace {

// In the order of `Ease`, where each comes as in, out and in-out.
enum class Family { sine, quad, cubic, quart, quint, expo, circ, back, elastic, bounce };

// Four arcs of one parabola. As 7.5625 is 2.75 squared, each arc meets the next at a height of 1:
// the second starts at 0.25 + 0.75.
float BounceOut(float t) {
    const auto arc = [t](float middle, float floor) {
        return 7.5625f * std::pow(t - middle / 2.75f, 2.0f) + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::sine: return 1 - std::cos(t * kPi / 2);
        case Family::quad: return t * t;
        case Family::cubic: return t * t * t;
        case Family::quart: return t * t * t * t;
        case Family::quint: return t * t * t * t * t;
        case Family::expo: return std::exp2(10 * t - 10);
        case Family::circ: return 1 - std::sqrt(1 - t * t);
        // Below 0 until t passes overshoot / (overshoot + 1), about 0.63 for 1.70158.
        case Family::back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::elastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
        case Family::bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are returned exactly; the expo formula, for one, gives 2^-10 at 0 instead of 0.
    if (t <= 0 || t >= 1 || ease == Ease::linear) return Clamp01(t);
    constexpr float kOvershoot = 1.70158f;
    constexpr float kHalfOvershoot = kOvershoot * 1.525f;
    // Value 5 becomes index 4: family 1, `quad`, and remainder 1, out.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0: return EaseIn(family, t, kOvershoot);
        // Ease-out is ease-in played backwards and turned upside down.
        case 1: return 1 - EaseIn(family, 1 - t, kOvershoot);
        default:
            // Each half is an ease-in at double speed and half height: `quad` gives 0.125 at 0.25
            // and 0.875 at 0.75.
            return t < 0.5f ? EaseIn(family, 2 * t, kHalfOvershoot) / 2
                            : 1 - EaseIn(family, 2 - 2 * t, kHalfOvershoot) / 2;
    }
}

}  // namespace engine
