#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Resolution.h"

namespace engine {

/// Shows what a staged camera sees, in studio light and on a transparent background.
class View : public Graphic {
public:
    Ref<Camera> camera;

    void Paint(Painter& painter, const Mat4& world) override;

private:
    Resolution resolution_;
};

}  // namespace engine
