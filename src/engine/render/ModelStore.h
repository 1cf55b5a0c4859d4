#pragma once

#include <unordered_map>

#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"

namespace engine {

/// The graphics device's copies of meshes and their textures, each made when it is first drawn.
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

    /// A damaged mesh is logged, once, and has no parts.
    const std::vector<Part>& PartsOf(const Mesh& mesh);
    GLuint TextureOf(const Sprite& sprite);

private:
    std::unordered_map<const Mesh*, std::vector<Part>> meshes_;
    std::unordered_map<uint64_t, gl::Texture> textures_;
};

}  // namespace engine
