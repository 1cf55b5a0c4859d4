#pragma once

#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Viewpoint.h"

namespace tinygltf {
class Model;
}

namespace engine {

/// How a surface looks. Its colour and its texture multiply the colours of the vertices.
struct Material {
    Color color;
    Sprite texture;
    /// From 0, matt, to 1, a small bright highlight. On metal the highlight takes on the surface's colour.
    float gloss = 0;
    float metal = 0;
    bool unlit = false;
    bool transparent = false;
    bool doubleSided = false;
};

/// Triangles that share a material. Seen from the front, their corners run anticlockwise.
struct Surface {
    struct Vertex {
        Vec3 position;
        Vec3 normal{0, 1, 0};
        Vec2 uv;
        /// As displayed, and not premultiplied.
        glm::u8vec4 color{255};
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Bounds bounds;
    Material material;
};

/// One mesh of a glTF file. Once loaded, it stays for good.
struct Mesh {
    /// `name` is "path#mesh", or just the path for the file's first mesh. Throws `ContentError`.
    static std::shared_ptr<const Mesh> Load(std::string_view name);

    /// Unpacks it into the game's coordinates, which only drawing needs. Throws `ContentError`.
    std::vector<Surface> ReadSurfaces() const;

    std::string name;
    std::shared_ptr<const tinygltf::Model> file;
    size_t index = 0;
};

}  // namespace engine
