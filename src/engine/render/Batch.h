#pragma once

#include <array>
#include <optional>

#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Gathers tinted, textured, see-through quadrilaterals and draws them in order, in as few calls as it can.
/// What an opaque rectangle drawn later covers is not drawn: a quadrilateral wholly beneath one is dropped,
/// and a rectangle is drawn only round the large ones that lie on it, in whole pixels, each exactly as it
/// would be drawn whole.
class Batch {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Texel color;

        bool operator==(const Vertex&) const = default;
    };
    /// Quadrilaterals in order, by runs that share a texture and a clip.
    struct Content {
        struct Run {
            GLuint texture;
            std::optional<glm::ivec4> scissor;
            int count = 0;

            bool operator==(const Run&) const = default;
        };
        std::vector<Vertex> vertices;
        std::vector<Run> runs;

        bool operator==(const Content&) const = default;
    };

    /// Off, everything is drawn as it was added, to compare pictures with.
    static inline bool hidesCovered = true;

    /// With premultiplied colours, added light is just colour without alpha, and needs no batch of its own.
    static Texel Tint(Color color, bool additive);

    Batch();

    /// Limits what is added from now on to those pixels.
    void SetClip(std::optional<Rect> clip) { clip_ = clip; }
    /// The corners go round it, either way. `isOpaque` says that every pixel it covers will be opaque.
    void Add(GLuint texture, const std::array<Vertex, 4>& corners, bool isOpaque = false);
    /// Draws everything and starts afresh.
    void Submit(const Mat4& toClipSpace, Renderer::Stats& stats);
    /// Gives what was added, undrawn, and starts afresh.
    Content Take() {
        quads_.clear();
        return std::exchange(content_, {});
    }
    /// Draws what was taken.
    void Submit(const Content& content, const Mat4& toClipSpace, Renderer::Stats& stats);

private:
    struct Quad {
        /// Its area, if it is a rectangle on the screen.
        std::optional<Rect> area;
        /// What it is sure to hide: its area within its clip, if it is opaque.
        std::optional<Rect> cover;
        std::optional<glm::ivec4> scissor;
    };

    /// The corners as a rectangle, if they make one.
    static std::optional<Rect> AreaOf(const std::array<Vertex, 4>& corners);
    /// Drops and cuts what lies under opaque rectangles drawn later.
    void HideCovered();

    gl::Program program_;
    gl::VertexArray layout_;
    gl::Buffer buffer_;
    Content content_;
    /// One for every six vertices of the content.
    std::vector<Quad> quads_;
    std::optional<Rect> clip_;
};

}  // namespace engine
