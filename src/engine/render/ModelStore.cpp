#include "engine/render/ModelStore.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteSource.h"

namespace engine {
namespace {

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& values) {
    glBindBuffer(target, buffer);
    glBufferData(target, values.size() * sizeof(T), values.data(), GL_STATIC_DRAW);
}

}  // namespace

ModelStore::Part::Part(const Surface& surface)
    : indexCount(static_cast<int>(surface.indices.size())),
      bounds(surface.bounds),
      material(surface.material) {
    using Vertex = Surface::Vertex;
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, vertices, surface.vertices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, surface.indices);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

const std::vector<ModelStore::Part>& ModelStore::PartsOf(const Mesh& mesh) {
    const auto [entry, isNew] = meshes_.try_emplace(&mesh);
    if (isNew) {
        try {
            for (const Surface& surface : mesh.ReadSurfaces()) entry->second.emplace_back(surface);
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
        }
    }
    return entry->second;
}

GLuint ModelStore::TextureOf(const Sprite& sprite) {
    const Sprite::Source& source = *sprite.GetSource();
    if (const auto known = textures_.find(source.id); known != textures_.end()) return known->second;
    Bitmap bitmap(Pixels(1), Texel(255));
    try {
        bitmap = source.Rasterize(source.PixelsFor(source.size));
    } catch (const ContentError& error) {
        Log::Error("The texture \"{}\" is damaged: {}", source.path, error.what());
    }
    return textures_.emplace(source.id, gl::MakeTiledTexture(std::move(bitmap))).first->second;
}

}  // namespace engine
