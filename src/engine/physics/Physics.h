#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// A shape that moving bodies run into; its object's components get `OnContact`. It follows the object's
/// world placement and scale. Colliders that belong to a body are never run into.
class Collider : public Enlisted<Collider> {
public:
    /// A disc is a cylinder along z; a capsule lies along z too.
    enum class Shape { box, sphere, disc, capsule };

    Shape shape = Shape::box;
    Vec3 center{0};
    Vec3 size{1};
    float radius = 0.5f;
    /// The whole length along z.
    float height = 1;
    bool trigger = false;
};

constexpr std::string_view NamesOf(Collider::Shape) {
    return "box sphere disc capsule";
}

/// Flies in a straight line, without gravity, drag or bounce. Its origin is its tip, as thick as its
/// collider. It meets each collider once, nearest first, and only a handler stops it.
class Body : public Enlisted<Body> {
public:
    float mass = 1;
    Vec3 velocity{0};
    bool detectCollisions = true;

    void AddVelocity(Vec3 change) { velocity += change; }
    void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }
    void Sleep() { velocity = Vec3(0); }

    /// For the frame loop.
    void Advance(float seconds);

private:
    std::vector<Ref<Collider>> touched_;
};

namespace Physics {

struct Hit {
    Ref<Collider> collider;
    float distance = 0;
    /// On the collider's surface.
    Vec3 point{0};
};

/// Everything, triggers included, that a capsule between `a` and `b` meets on its way, nearest first.
std::vector<Hit> CastCapsule(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance);

/// For the frame loop. Flight is linear, so bodies are swept by exactly the frame's time: they need no
/// interpolation between steps, and a camera that follows one cannot judder.
void MoveBodies(float seconds);

}  // namespace Physics
}  // namespace engine
