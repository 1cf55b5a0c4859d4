#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Looks along its object's z axis. The shown camera of the highest order draws the screen.
class Camera : public Enlisted<Camera> {
public:
    Camera();
    ~Camera() override;

    /// Vertical, in degrees.
    float fov = 60;
    float near = 0.05f;
    float far = 600;
    int order = 0;
    /// When set, this camera sees only that subtree, which no other camera sees, and draws only in a `View`.
    Ref<Object> stage;

    /// The camera that draws the screen, if any.
    static Ref<Camera> Main();
    /// The nearest stage of any camera, shown or not, that holds `object`; null in the open world.
    static const Object* StageOf(const Object& object);
    static bool IsStage(const Object& object);

    /// Pixels from the bottom left; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
};

}  // namespace engine
