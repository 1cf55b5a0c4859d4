/*
 * Keeps for each particle only how it was born, and works out its place, size and colour from its
 * age at the moment of drawing. Showing the component resets its clock; after each frame the clock
 * moves on, births that have come due are added and the dead are swept out. Both ways of painting,
 * flat on a canvas and as cards in a 3D view, share one calculation and differ in the space and
 * the picture size that they hand it. Painting changes nothing in the component.
 */
#include "engine/render/Particles.h"

#include "engine/core/Clock.h"
#include "engine/render/EffectPainter.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Births that come due while the list holds this many are dropped, not put off, as the counters in
// `EmitUntil` move on regardless.
constexpr size_t kMostParticles = 1000;
/// In a 3D view they come in every size at once, so one picture has to serve.
constexpr float kPixelsInWorld = 64;

/// Seeds the effects, so that two alike do not play alike, and yet every run is the same.
std::mt19937 seeds;

/// The sprite's shape, with a longer side of 1.
Vec2 ShapeOf(const Sprite& sprite) {
    // A sprite of 200 by 100 gives (1, 0.5), so multiplying by a particle's size sets its longer
    // side.
    return sprite ? sprite.Size() / std::max(sprite.Size().x, sprite.Size().y) : Vec2(1);
}

float FactorAt(const Curve& curve, float time) {
    // A curve left empty changes nothing.
    return curve.IsEmpty() ? 1 : curve.Evaluate(time);
}

}  // namespace

COMPONENT(Particles, Graphic) {
    FIELDS(sprite, burst, rate, duration, loop, prewarm, life, speed, direction, spread, area, gravity, drag,
           particleSize, grow, fade, colors, spin, additive, world);
}

void Read(Particles::Range& value, std::string_view text) {
    Vec2 ends;
    Read(ends, text);
    value = {ends.x, ends.y};
}

void Read(Particles::Pull& value, std::string_view text) {
    if (const std::optional<float> down = ParseFloat(text)) {
        // A number of 9.8 becomes 9.8 against `kUp`; a negative one lifts.
        value.acceleration = -kUp * *down;
    } else {
        Read(value.acceleration, text);
    }
}

void Particles::OnShown() {
    Enlisted::OnShown();
    isOnStage_ = Camera::StageOf(object()) != nullptr;
    // A stage counts as 3D even inside a canvas, so `PickDirection` scatters in depth there.
    isInCanvas_ = !isOnStage_ && object().GetAbove<Canvas>();
    random_.seed(seeds());
    particles_.clear();
    bursts_ = singles_ = 0;
    // Nothing is born before the end of this frame: whoever shows it may be about to put it in its place.
    time_ = loop && prewarm ? life.max : 0;
}

void Particles::OnAfterFrame() {
    time_ += Clock::FrameTime();
    // Emitting comes before the sweep, so births that a long frame or a prewarm has already
    // outlived are gone before anything is drawn.
    EmitUntil(time_);
    std::erase_if(particles_,
                  [&](const Particle& particle) { return particle.birth + particle.life <= time_; });
}

void Particles::EmitUntil(double time) {
    const bool repeats = loop && duration > 0;
    // The first burst is due whatever the duration. Repeats need one above 0: otherwise each would
    // be due at once and this would never end.
    for (; bursts_ == 0 || (repeats && bursts_ * double{duration} <= time); ++bursts_) {
        for (int i = 0; i < burst; ++i) Emit(bursts_ * double{duration});
    }
    const double end = loop ? time : std::min<double>(time, duration);
    // Births fall at multiples of 1 / rate, however long the frames: at a rate of 10 and a time of
    // 0.25, numbers 0, 1 and 2 are born at 0, 0.1 and 0.2. A rate of 0 lets none through, so it
    // never divides.
    for (; singles_ < end * rate; ++singles_) Emit(singles_ / double{rate});
}

void Particles::Emit(double birth) {
    if (particles_.size() >= kMostParticles) return;
    constexpr Range kAcross{-0.5f, 0.5f};
    const bool spins = spin.min != 0 || spin.max != 0;
    const Vec3 way = PickDirection();
    particles_.push_back({.birth = birth,
                          .life = Pick(life),
                          .start = area * Vec3{Pick(kAcross), Pick(kAcross), Pick(kAcross)},
                          .velocity = way * Pick(speed),
                          .size = Pick(particleSize),
                          .angle = spins ? Pick({0, 360}) : 0,
                          .spin = Pick(spin),
                          .color = colors.empty() ? Color{} : colors[random_() % colors.size()],
                          .origin = world ? object().Position() : Vec3(0),
                          .heading = world ? object().Rotation() : Quat()});
}

float Particles::Pick(Range range) {
    return Lerp(range.min, range.max, static_cast<float>(random_()) / static_cast<float>(random_.max()));
}

Vec3 Particles::PickDirection() {
    const float widest = std::min(spread, 180.0f);
    if (isInCanvas_) return AngleAxis(Pick({-widest, widest}), kForward) * Normalized(direction);
    // Evenly over the cap of a sphere.
    const float along = Pick({std::cos(glm::radians(widest)), 1}), around = Pick({0, 2 * kPi});
    const float aside = std::sqrt(std::max(1 - along * along, 0.0f));
    return LookRotation(direction) * Vec3(aside * std::cos(around), aside * std::sin(around), along);
}

struct Particles::Look {
    Vec3 center;
    /// From the centre.
    Corners corners;
    Color color;
};

template <class Draw>
void Particles::ForEachLook(const Mat4& placed, Draw draw) const {
    const float scale = glm::length(Vec3(placed[0]));
    const Vec2 shape = ShapeOf(sprite);
    for (const Particle& particle : particles_) {
        const float age = static_cast<float>(time_ - particle.birth), progress = age / particle.life;
        // How far a unit of speed, and a unit of acceleration, have carried it against the drag.
        const bool drags = drag > 0.01f;
        // Speed fades as exp(-drag * age), and these are its integrals. With a drag of 2 at age 1,
        // `coasted` is about 0.43 and `fallen` about 0.28, against 1 and 0.5 without drag. A drag
        // near 0 takes the plain formulas, as dividing by it would lose precision.
        const float coasted = drags ? (1 - std::exp(-drag * age)) / drag : age;
        const float fallen = drags ? (age - coasted) / drag : age * age / 2;
        const Vec3 local = particle.start + particle.velocity * coasted;
        // Particles left behind use the pose stored at birth, but still the object's present
        // scale.
        const Vec3 flown = world && !isOnStage_ ? particle.origin + particle.heading * local * scale
                                                : Vec3(placed * Vec4(local, 1));

        const float angle = glm::radians(particle.angle + particle.spin * age);
        const Vec2 half = shape * (particle.size * FactorAt(grow, progress) * scale / 2);
        const Vec2 right = half.x * Vec2(std::cos(angle), std::sin(angle));
        const Vec2 up = half.y * Vec2(-std::sin(angle), std::cos(angle));
        const Color tint = particle.color * color * Color{}.WithAlpha(FactorAt(fade, progress));
        if (tint.a <= 0 || half.x <= 0) continue;
        // Gravity is added after the turning, so it pulls the same way however the object is
        // rotated. The corners run in the order of `CornersOf`, which the canvas painting relies
        // on to match them with the picture.
        draw(Look{flown + gravity.acceleration * (fallen * scale),
                  {-right - up, right - up, right + up, up - right},
                  tint});
    }
}

void Particles::Paint(Painter& painter, const Mat4& placed) {
    if (particles_.empty()) return;
    const Patch patch = painter.GetAtlas().Get(sprite, ShapeOf(sprite) * particleSize.max * Canvas::Scale());
    // `placed` has already been applied to the looks, so nothing may be transformed twice.
    const Placement screen{Mat4(1)};
    ForEachLook(placed, [&](Look look) {
        for (Vec2& corner : look.corners) corner += Vec2(look.center);
        painter.Fill({patch, look.color, additive}, screen, look.corners, CornersOf(kWhole));
    });
}

void Particles::Paint(EffectPainter& painter) const {
    if (particles_.empty()) return;
    const Patch patch = painter.GetAtlas().Get(sprite, ShapeOf(sprite) * kPixelsInWorld);
    ForEachLook(painter.GetView().Place(object()), [&](const Look& look) {
        painter.Card({patch, look.color, additive}, look.center, look.corners);
    });
}

}  // namespace engine
