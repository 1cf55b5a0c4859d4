#pragma once

#include "engine/render/Gl.h"

namespace engine {

/// A multisampled surface with depth and stencil, on which a 3D view within the UI is drawn.
class RenderTarget {
public:
    explicit RenderTarget(Pixels size);

    Pixels Size() const { return size_; }
    /// Directs all drawing here.
    void Bind() const;
    /// Blends the samples into a texture of its own, and returns that. Only the pixels of that box change.
    GLuint Resolve(Pixels from, Pixels size);
    GLuint Resolve() { return Resolve(Pixels(0), size_); }

private:
    struct Resolved {
        gl::Texture texture;
        gl::Framebuffer framebuffer;
    };

    Pixels size_;
    gl::Renderbuffer color_, depth_;
    gl::Framebuffer framebuffer_;
    std::optional<Resolved> resolved_;
};

}  // namespace engine
