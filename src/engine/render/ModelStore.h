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

        gl::VertexArray layout;
        gl::Buffer vertices, indices;
        int indexCount;
        Bounds bounds;
        Material material;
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
