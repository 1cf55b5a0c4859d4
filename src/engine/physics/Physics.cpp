/*
 * Moves bodies along straight lines and reports the colliders they run into, using Bullet for
 * single casts of one shape against another without keeping a Bullet world. A frame's step goes
 * from MoveBodies through Body::Advance to CastCapsule, which tries the shown colliders one by one
 * and sorts the hits by distance. Advance then walks those hits, placing the object at a contact
 * before the handlers run, so that a handler can end the flight there.
 */
#include "engine/physics/Physics.h"

#include <btBulletCollisionCommon.h>

#include <optional>

#include "engine/core/Guard.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

/// The least half-width of a shape; a collider scaled to less is not there.
constexpr float kThinnest = 1e-4f;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
btTransform ToBullet(Quat q, Vec3 position) {
    return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position));
}

/// Half the collider's extent along its own axes, in world units.
Vec3 HalfExtents(const Collider& collider) {
    // A mirrored object has a negative scale, which would otherwise give negative extents and pass
    // for a collider too thin to hit.
    const Vec3 scale = glm::abs(collider.object().WorldScale());
    if (collider.shape == Collider::Shape::box) return collider.size * scale * 0.5f;
    if (collider.shape == Collider::Shape::sphere)
        return Vec3(collider.radius * std::max({scale.x, scale.y, scale.z}));
    // Discs and capsules stay round about z, so the larger of the x and y scales sets the radius.
    // Radius 0.5 and height 2 at scale (1, 3, 2) give (1.5, 1.5, 2).
    const float radius = collider.radius * std::max(scale.x, scale.y);
    return {radius, radius, collider.height * scale.z * 0.5f};
}

std::unique_ptr<btConvexShape> MakeShape(Collider::Shape kind, Vec3 half) {
    // Bullet counts the radius of a sphere or capsule as its margin, so these two return before
    // the margin is zeroed.
    if (kind == Collider::Shape::sphere) return std::make_unique<btSphereShape>(half.x);
    // Bullet measures a capsule between the centres of its caps: half extents (0.5, 0.5, 1) give
    // 1, which the caps bring to 2. One shorter than its width becomes a sphere.
    if (kind == Collider::Shape::capsule)
        return std::make_unique<btCapsuleShapeZ>(half.x, 2 * std::max(half.z - half.x, 0.0f));
    std::unique_ptr<btConvexShape> shape;
    if (kind == Collider::Shape::box) {
        shape = std::make_unique<btBoxShape>(ToBullet(half));
    } else {
        shape = std::make_unique<btCylinderShapeZ>(ToBullet(half));
    }
    shape->setMargin(0);  // A margin would round the edges of a thin board.
    return shape;
}

/// The stretch of a ray, as distances along it, that lies inside a box around the origin.
std::optional<Vec2> ClipToBox(Vec3 origin, Vec3 direction, float length, Vec3 half) {
    // Each axis narrows the stretch to the part between its two faces. From x = -5 heading along
    // +x, a half-width of 1 leaves 4 to 6; a length of 3 would leave 4 to 3, which is a miss.
    Vec2 stretch{0, length};
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float a = (-half[axis] - origin[axis]) / direction[axis];
        const float b = (half[axis] - origin[axis]) / direction[axis];
        stretch = {std::max(stretch.x, std::min(a, b)), std::min(stretch.y, std::max(a, b))};
    }
    return stretch.x <= stretch.y ? std::optional(stretch) : std::nullopt;
}

// The moving capsule, tested against one collider at a time. The direction has unit length, so
// that distances along it are world units. CastCapsule fills the members by position, so their
// order matters.
struct Sweep {
    btCapsuleShapeZ shape;
    Quat rotation;
    Vec3 start, direction;
    float distance;
    /// Of a sphere around the whole capsule.
    float reach;

    std::optional<Physics::Hit> Against(Collider& collider) const {
        Vec3 half = HalfExtents(collider);
        if (std::min({half.x, half.y, half.z}) < kThinnest) return std::nullopt;
        const Quat turn = collider.object().Rotation();
        // The conjugate undoes the collider's rotation. Its scale is already in the half extents,
        // so lengths are the same in both frames.
        const Quat back = glm::conjugate(turn);
        Vec3 center = collider.object().ToWorld(collider.center);
        const Vec3 origin = back * (start - center);
        const Vec3 heading = back * direction;
        constexpr float kSlack = 0.05f;
        // Growing the box by the reach lets the capsule's middle stand in for all of it, and the
        // slack starts a sweep from outside a little short of contact.
        const std::optional<Vec2> stretch = ClipToBox(origin, heading, distance, half + reach + kSlack);
        if (!stretch) return std::nullopt;

        // Single precision cannot find a centimetre on a field-sized box, so only the part near the path is
        // tested.
        Vec3 middle{0};
        const Vec3 from = origin + heading * stretch->x;
        const Vec3 to = origin + heading * stretch->y;
        if (collider.shape == Collider::Shape::box) {
            // The faces made by this cut lie a whole unit beyond the capsule's reach, so it cannot
            // hit them. With a half-width of 50, a path at x = 10 and a reach of 0.5, the part
            // kept runs from 8.5 to 11.5.
            const Vec3 low = glm::max(-half, glm::min(from, to) - reach - 1.0f);
            const Vec3 high = glm::min(half, glm::max(from, to) + reach + 1.0f);
            middle = (low + high) * 0.5f;
            half = (high - low) * 0.5f;
        }
        const std::unique_ptr<btConvexShape> target = MakeShape(collider.shape, half);
        btCollisionObject holder;
        btCollisionWorld::ClosestConvexResultCallback result(ToBullet(from), ToBullet(to));
        btCollisionWorld::objectQuerySingle(&shape, ToBullet(back * rotation, from - middle),
                                            ToBullet(back * rotation, to - middle), &holder, target.get(),
                                            btTransform::getIdentity(), result, 0);
        if (!result.hasHit()) return std::nullopt;
        const btVector3& point = result.m_hitPointWorld;
        // Bullet's fraction covers only the clipped stretch: 0.25 of 4 to 6 is a distance of 4.5.
        return Physics::Hit{collider, Lerp(stretch->x, stretch->y, result.m_closestHitFraction),
                            center + turn * (middle + Vec3(point.x(), point.y(), point.z()))};
    }
};

void Deliver(Collider& collider, Object& mover) {
    const Object& object = collider.object();
    // The size is read anew each time round, since a handler may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (component.IsEnabled())
            Guarded(component, [&] { component.OnContact({mover, collider.trigger}); });
    }
}

}  // namespace

COMPONENT(Collider, Component) {
    FIELDS(shape, center, size, radius, height, trigger);
}

COMPONENT(Body, Component) {
    FIELDS(mass);
}

void Body::Advance(float seconds) {
    const float distance = glm::length(velocity) * seconds;
    // Written this way round it also turns away a distance that is not a number, and a body at
    // rest has no direction to normalize.
    if (!(distance > 0)) return;
    const Vec3 direction = glm::normalize(velocity);
    const Vec3 start = object().Position();
    const Ref<Collider> own = object().Get<Collider>();

    if (own && detectCollisions) {
        const float radius = std::max(HalfExtents(*own).x, kThinnest);
        // The ball trails by its radius so that its front, not its centre, starts at the object's
        // position.
        const Vec3 ball = start - direction * radius;
        for (const Physics::Hit& hit : Physics::CastCapsule(ball, ball, radius, direction, distance)) {
            // An earlier contact of this sweep may have hidden or switched off the collider.
            const bool isThere = hit.collider->IsEnabled() && hit.collider->object().IsActive();
            if (!isThere || std::ranges::count(touched_, hit.collider) > 0) continue;
            touched_.push_back(hit.collider);
            object().SetPosition(start + direction * hit.distance);
            Deliver(*hit.collider, object());
            // The direction and the hits are fixed before the first handler runs, so a changed
            // velocity counts from the next step; only zero velocity or hiding the object ends
            // this one at the contact.
            if (velocity == Vec3(0) || !object().IsActive()) return;
            if (!detectCollisions) break;
        }
    }
    object().SetPosition(start + direction * distance);
}

std::vector<Physics::Hit> Physics::CastCapsule(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance) {
    const float length = glm::distance(a, b);
    const Sweep sweep{{radius, length}, LookRotation(b - a), (a + b) * 0.5f, Normalized(direction),
                      distance,         radius + length / 2};
    std::vector<Hit> hits;
    for (Collider* collider : Collider::Shown()) {
        if (collider->object().Get<Body>()) continue;
        if (const std::optional<Hit> hit = sweep.Against(*collider)) hits.push_back(*hit);
    }
    // Colliders at equal distances keep the order in which they were tried.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

void Physics::MoveBodies(float seconds) {
    // A copy, since a contact may show or hide bodies.
    for (Body* body : std::vector(Body::Shown())) {
        // A contact of an earlier body may have hidden this one since the copy was made.
        if (body->object().IsActive()) body->Advance(seconds);
    }
}

}  // namespace engine
