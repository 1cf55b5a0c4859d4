#pragma once

#include <array>
#include <optional>

#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Gathers tinted, textured, see-through quadrilaterals and draws them in order, in as few calls as it can.
class Batch {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Texel color;
    };

    /// With premultiplied colours, added light is just colour without alpha, and needs no batch of its own.
    static Texel Tint(Color color, bool additive);

    Batch();

    /// Limits what is added from now on to those pixels.
    void SetClip(std::optional<Rect> clip) { clip_ = clip; }
    /// The corners go round it, either way.
    void Add(GLuint texture, const std::array<Vertex, 4>& corners);
    /// Draws everything and starts afresh.
    void Submit(const Mat4& toClipSpace, Renderer::Stats& stats);

private:
    struct Run {
        GLuint texture;
        std::optional<glm::ivec4> scissor;
        int count = 0;
    };

    gl::Program program_;
    gl::VertexArray layout_;
    gl::Buffer buffer_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    std::optional<Rect> clip_;
};

}  // namespace engine
