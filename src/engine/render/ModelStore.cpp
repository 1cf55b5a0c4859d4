#include "engine/render/ModelStore.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteSource.h"

namespace engine {
namespace {

constexpr float kKeptSeconds = 30, kSweepSeconds = 5;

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

void ModelStore::BeginFrame(float now) {
    now_ = now;
    if (now_ < nextSweep_) return;
    nextSweep_ = now_ + kSweepSeconds;
    // What is shown but behind the eye now is ready when it comes into view.
    for (const MeshRenderer* renderer : MeshRenderer::Shown()) {
        if (renderer->mesh) Keep(*renderer->mesh, renderer->material.get());
    }
    // A damaged mesh holds nothing, and stays so that it is logged only once.
    std::erase_if(meshes_, [&](const auto& entry) {
        return !entry.second.value.empty() && entry.second.lastUsed < now_ - kKeptSeconds;
    });
    std::erase_if(textures_, [&](const auto& entry) { return entry.second.lastUsed < now_ - kKeptSeconds; });
}

void ModelStore::Keep(const Mesh& mesh, const Material* material) {
    if (material) Keep(material->texture);
    const auto known = meshes_.find(&mesh);
    if (known == meshes_.end()) return;
    known->second.lastUsed = now_;
    for (const Part& part : known->second.value) Keep(part.material.texture);
}

void ModelStore::Keep(const Sprite& texture) {
    if (!texture) return;
    if (const auto known = textures_.find(texture.GetSource()->id); known != textures_.end())
        known->second.lastUsed = now_;
}

const std::vector<ModelStore::Part>& ModelStore::PartsOf(const Mesh& mesh) {
    const auto [entry, isNew] = meshes_.try_emplace(&mesh);
    entry->second.lastUsed = now_;
    if (isNew) {
        try {
            for (const Surface& surface : mesh.ReadSurfaces()) entry->second.value.emplace_back(surface);
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
        }
    }
    return entry->second.value;
}

GLuint ModelStore::TextureOf(const Sprite& sprite) {
    const Sprite::Source& source = *sprite.GetSource();
    if (const auto known = textures_.find(source.id); known != textures_.end()) {
        known->second.lastUsed = now_;
        return known->second.value;
    }
    Bitmap bitmap(Pixels(1), Texel(255));
    try {
        bitmap = source.Rasterize(source.PixelsFor(source.size));
    } catch (const ContentError& error) {
        Log::Error("The texture \"{}\" is damaged: {}", source.path, error.what());
    }
    return textures_.emplace(source.id, Kept{gl::MakeTiledTexture(std::move(bitmap)), now_})
        .first->second.value;
}

}  // namespace engine
