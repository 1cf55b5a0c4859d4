#pragma once

#include <unordered_map>

#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"

namespace engine {

/// The graphics device's copies of meshes and their textures, each made when it is first drawn, and dropped
/// once it has gone unshown for a while: a range's scenery is not kept through the menus and the next range.
class ModelStore {
public:
    /// A surface, ready to draw.
    struct Part {
        explicit Part(const Surface& surface);

        /// Readies the index buffer to draw the triangles of these cells, in the surface's own order, and
        /// gives how many indices that is. `inView` is empty or has a flag for each cell. Given the eye, in
        /// the surface's own units, it also leaves out the triangles that plainly turn their backs on it.
        int Show(const std::vector<bool>& inView, std::optional<Vec3> eye) const;

        gl::VertexArray layout;
        gl::Buffer vertices, indices;
        int indexCount;
        Bounds bounds;
        Material material;
        /// A large surface is cut into cells of neighbouring triangles, each with bounds of its own, so that
        /// only the triangles of those in view are drawn. A small one has none.
        std::vector<Bounds> cells;

        /// Of one triangle of a large surface, what tells whether it may be seen.
        struct Facet {
            /// The plane that it lies in, its front up.
            Vec4 plane;
            Vec3 corner;
            uint32_t cell;
        };

    private:
        std::vector<Facet> facets_;
        std::vector<uint32_t> corners_;
        /// What the index buffer holds now: the triangles of these cells, or all when it is empty, as seen
        /// from that eye.
        mutable std::vector<bool> shown_;
        mutable std::optional<Vec3> shownFrom_;
        mutable int shownCount_;
    };

    /// In unscaled seconds. Before anything is drawn in a frame. Now and then it drops what no shown mesh has
    /// needed for a while.
    void BeginFrame(float now);
    /// A damaged mesh is logged, once, and has no parts.
    const std::vector<Part>& PartsOf(const Mesh& mesh);
    GLuint TextureOf(const Sprite& sprite);

private:
    template <class T>
    struct Kept {
        T value;
        float lastUsed;
    };

    /// Keeps what a shown mesh needs, in sight or not.
    void Keep(const Mesh& mesh, const Material* material);
    void Keep(const Sprite& texture);

    std::unordered_map<const Mesh*, Kept<std::vector<Part>>> meshes_;
    std::unordered_map<uint64_t, Kept<gl::Texture>> textures_;
    float now_ = 0, nextSweep_ = 0;
};

}  // namespace engine
