#include "engine/render/ModelStore.h"

#include <numeric>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteSource.h"

namespace engine {
namespace {

constexpr float kKeptSeconds = 30, kSweepSeconds = 5;
/// A surface of more triangles than this is cut into cells of at most that many. A range's scenery is a few
/// meshes of thousands, each across the whole lane, and a view sees a part of each.
constexpr size_t kCellTriangles = 64;

/// Whether the eye lies behind the triangle's plane by more than a thousandth of its distance: seen so nearly
/// edge on, rounding could turn a face either way, and it is left to the graphics device.
bool TurnsAway(const ModelStore::Part::Facet& facet, Vec3 eye) {
    const float ahead = glm::dot(Vec3(facet.plane), eye) + facet.plane.w;
    const Vec3 away = eye - facet.corner;
    return (ahead < 0) & (ahead * ahead > 1e-6f * glm::dot(away, away));
}

/// Halves the triangles at the median of their middles along the longest side of where those lie, over and
/// over, so that each cell holds neighbours.
void Cut(const Surface& surface, const std::vector<Vec3>& middles, std::span<uint32_t> triangles,
         std::vector<ModelStore::Part::Facet>& facets, std::vector<Bounds>& cells) {
    if (triangles.size() > kCellTriangles) {
        Bounds spread{middles[triangles[0]], middles[triangles[0]]};
        for (const uint32_t triangle : triangles) {
            spread = {glm::min(spread.min, middles[triangle]), glm::max(spread.max, middles[triangle])};
        }
        const Vec3 size = spread.max - spread.min;
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
        const auto half = triangles.begin() + triangles.size() / 2;
        std::ranges::nth_element(triangles, half, {},
                                 [&](uint32_t triangle) { return middles[triangle][axis]; });
        Cut(surface, middles, {triangles.begin(), half}, facets, cells);
        Cut(surface, middles, {half, triangles.end()}, facets, cells);
        return;
    }
    const Vec3 first = surface.vertices[surface.indices[3 * triangles[0]]].position;
    Bounds& bounds = cells.emplace_back(Bounds{first, first});
    for (const uint32_t triangle : triangles) {
        facets[triangle].cell = static_cast<uint32_t>(cells.size() - 1);
        for (int corner = 0; corner < 3; ++corner) {
            const Vec3 point = surface.vertices[surface.indices[3 * triangle + corner]].position;
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        }
    }
}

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

    const size_t triangleCount = surface.indices.size() / 3;
    shownCount_ = indexCount;
    if (triangleCount <= kCellTriangles) return;
    std::vector<Vec3> middles(triangleCount);
    for (size_t triangle = 0; triangle < triangleCount; ++triangle) {
        for (int corner = 0; corner < 3; ++corner) {
            middles[triangle] += surface.vertices[surface.indices[3 * triangle + corner]].position;
        }
    }
    std::vector<uint32_t> triangles(triangleCount);
    std::iota(triangles.begin(), triangles.end(), 0);
    facets_.resize(triangleCount);
    Cut(surface, middles, triangles, facets_, cells);
    corners_ = surface.indices;
    for (size_t triangle = 0; triangle < triangleCount; ++triangle) {
        const auto corner = [&](int i) { return surface.vertices[corners_[3 * triangle + i]].position; };
        // Corners that run anticlockwise on the screen, in a left-handed world, turn this way.
        const Vec3 normal = glm::cross(corner(2) - corner(0), corner(1) - corner(0));
        const float length = glm::length(normal);
        const Vec3 up = length > 0 ? normal / length : Vec3(0);
        facets_[triangle].plane = Vec4(up, -glm::dot(up, corner(0)));
        facets_[triangle].corner = corner(0);
    }
}

int ModelStore::Part::Show(const std::vector<bool>& inView, std::optional<Vec3> eye) const {
    if (cells.empty() || (inView == shown_ && eye == shownFrom_)) return shownCount_;
    shown_ = inView;
    shownFrom_ = eye;
    std::vector<uint8_t> isShown(cells.size(), 1);
    std::ranges::copy(inView, isShown.begin());
    const bool culls = eye.has_value();
    const Vec3 from = eye.value_or(Vec3(0));
    // Each triangle is written, and the next one written over it unless it is kept: the choice is hard to
    // foretell, and this way it costs no branch.
    std::vector<uint32_t> drawn(corners_.size());
    uint32_t* next = drawn.data();
    for (size_t triangle = 0; triangle < facets_.size(); ++triangle) {
        const Facet& facet = facets_[triangle];
        std::copy_n(corners_.data() + 3 * triangle, 3, next);
        next += (isShown[facet.cell] != 0) & !(culls & TurnsAway(facet, from)) ? 3 : 0;
    }
    shownCount_ = static_cast<int>(next - drawn.data());
    // The vertex array holds the index buffer.
    glBindVertexArray(layout);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, shownCount_ * sizeof(uint32_t), drawn.data());
    return shownCount_;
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
