#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are done here.
std::mt19937_64 generator;
bool isPinned = false;

int Offset(int min, int64_t count) {
    return count <= 0 ? min : static_cast<int>(min + static_cast<int64_t>(generator() % count));
}

}  // namespace

void Seed(uint64_t seed) {
    if (!isPinned) generator.seed(seed);
}

void Pin(uint64_t seed) {
    generator.seed(seed);
    isPinned = true;
}

int Range(int min, int max) {
    return Offset(min, int64_t{max} - min);
}
int Between(int min, int max) {
    return Offset(min, int64_t{max} - min + 1);
}

float Float(float min, float max) {
    constexpr float kLargest = (1 << 24) - 1;
    return Lerp(min, max, static_cast<float>(generator() >> 40) / kLargest);
}

Vec2 InUnitCircle() {
    const float radius = std::sqrt(Float());
    const float angle = Float(0, 2 * kPi);
    return radius * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace engine::Random
