#pragma once

#include "engine/render/Gl.h"

namespace engine {

/// A multisampled surface with depth and stencil, on which a 3D view is drawn.
class RenderTarget {
public:
    /// To be resolved to the screen, it must have the screen's `format`.
    explicit RenderTarget(Pixels size, GLenum format = GL_RGBA8);

    Pixels Size() const { return size_; }
    /// Directs all drawing here.
    void Bind() const;
    /// Blends the samples into a texture of its own, and returns that.
    GLuint Resolve();
    void ResolveToScreen() const { ResolveTo(0); }

private:
    struct Resolved {
        gl::Texture texture;
        gl::Framebuffer framebuffer;
    };

    void ResolveTo(GLuint framebuffer) const;

    Pixels size_;
    gl::Renderbuffer color_, depth_;
    gl::Framebuffer framebuffer_;
    std::optional<Resolved> resolved_;
};

}  // namespace engine
