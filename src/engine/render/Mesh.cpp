/*
 * Turns binary glTF files into surfaces in the game's coordinates, in two stages. Loading parses a
 * file and finds the wanted mesh in it, but unpacks no geometry; both results stay in static maps.
 * Reading the surfaces then walks the mesh's primitives, and for each one reads vertices, indices,
 * bounds and material, decoding its picture only then. Arrays pass through one accessor class that
 * checks their extent, and what goes wrong in this stage surfaces as a `ContentError` naming the
 * mesh.
 */
#include "engine/render/Mesh.h"

#include <tiny_gltf.h>

#include <cstring>
#include <numeric>

#include "engine/host/Files.h"
#include "engine/host/UntrustedPicture.h"

namespace engine {
namespace {

constexpr int kLargestTexture = 4096;
/// glTF is right-handed. Mirroring it into our left-handed world leaves its look, and its winding, as it was.
const Vec3 kMirror{-1, 1, 1};

// Stores the picture's file bytes where tinygltf expects pixels, and reports success.
// `ReadTexture` decodes them later, so a damaged picture fails in `ReadSurfaces`, not while the
// model is opened.
bool KeepImageEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                      const unsigned char* bytes, int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

// Meshes of the same file share one parsed model. A failure throws before anything is stored, so
// the next call tries the file again.
std::shared_ptr<const tinygltf::Model> OpenModel(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const tinygltf::Model>> opened;
    if (const auto known = opened.find(path); known != opened.end()) return known->second;

    const std::optional<std::string> bytes = Files::Read(path + ".glb");
    if (!bytes) throw ContentError(fmt::format("there is no model \"{}\"", path));
    tinygltf::TinyGLTF reader;
    reader.SetImageLoader(KeepImageEncoded, nullptr);
    auto model = std::make_shared<tinygltf::Model>();
    std::string error, warning;
    if (!reader.LoadBinaryFromMemory(model.get(), &error, &warning,
                                     reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size())) {
        throw ContentError(fmt::format("the model \"{}\" is damaged: {}", path, Trim(error)));
    }
    return opened[path] = model;
}

/// One of a file's typed arrays.
class Accessor {
public:
    Accessor(const tinygltf::Model& model, int index) : accessor_(model.accessors.at(index)) {
        const tinygltf::BufferView& view = model.bufferViews.at(accessor_.bufferView);
        const std::vector<unsigned char>& buffer = model.buffers.at(view.buffer).data;
        const size_t start = view.byteOffset + accessor_.byteOffset;
        const int elementSize = width_ * tinygltf::GetComponentSizeInBytes(accessor_.componentType);
        stride_ = accessor_.ByteStride(view);
        // The last element needs only its own bytes, not a whole stride: ten elements of 12 bytes,
        // 32 apart, end 9 * 32 + 12 = 300 bytes after the start. An empty array is refused before
        // `Count() - 1` could wrap.
        if (stride_ <= 0 || Count() == 0 || start + (Count() - 1) * stride_ + elementSize > buffer.size()) {
            throw ContentError("an array lies outside its buffer");
        }
        data_ = buffer.data() + start;
    }

    size_t Count() const { return accessor_.count; }

    /// What the element lacks is 1.
    Vec4 operator[](size_t index) const {
        // An attribute with fewer elements than there are positions ends here; surplus elements
        // are ignored.
        if (index >= Count()) throw ContentError("an array is too short");
        switch (accessor_.componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Element<uint8_t>(index);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Element<uint16_t>(index);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Element<uint32_t>(index);
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Element<float>(index);
            default: throw ContentError("an array holds signed integers");
        }
    }

private:
    template <class T>
    Vec4 Element(size_t index) const {
        // Normalized integers map their full range to 0 to 1: a byte of 51 becomes 51 / 255 = 0.2.
        const float unit = accessor_.normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1;
        Vec4 element(1);
        for (int i = 0; i < std::min(width_, 4); ++i) {
            T value;
            // Copied bytewise, since the file may place a value at an address not aligned for its
            // type.
            std::memcpy(&value, data_ + index * stride_ + i * sizeof(T), sizeof(T));
            element[i] = value / unit;
        }
        return element;
    }

    // Must stay declared before `width_`, whose initialiser reads it. Like `data_`, it points into
    // the model, which has to outlive the accessor.
    const tinygltf::Accessor& accessor_;
    int width_ = tinygltf::GetNumComponentsInType(accessor_.type);
    int stride_ = 0;
    const unsigned char* data_ = nullptr;
};

/// glTF's colours are linear.
Vec4 AsDisplayed(Vec4 color) {
    for (int i = 0; i < 3; ++i) {
        // The sRGB curve, with its straight piece near black: 0.5 becomes about 0.735. The loop
        // stops before alpha, which is not a colour and is only clamped.
        color[i] =
            color[i] <= 0.0031308f ? color[i] * 12.92f : 1.055f * std::pow(color[i], 1 / 2.4f) - 0.055f;
    }
    return glm::clamp(color, 0.0f, 1.0f);
}

Sprite ReadTexture(const tinygltf::Model& model, int index) {
    if (index < 0) return {};
    const std::vector<unsigned char>& file = model.images.at(model.textures.at(index).source).image;
    return Sprite(std::make_shared<Picture>(
        DecodeUntrustedPicture({reinterpret_cast<const char*>(file.data()), file.size()}, kLargestTexture)));
}

Material ReadMaterial(const tinygltf::Model& model, int index) {
    if (index < 0) return {};
    const tinygltf::Material& material = model.materials.at(index);
    const tinygltf::PbrMetallicRoughness& pbr = material.pbrMetallicRoughness;
    const std::vector<double>& base = pbr.baseColorFactor;
    const Vec4 color = AsDisplayed(Vec4(base.at(0), base.at(1), base.at(2), base.at(3)));
    // Gloss is the reverse of roughness, so 0.3 gives 0.7. Any alpha mode but OPAQUE counts as
    // transparent, MASK as well as BLEND.
    return {.color = {color.x, color.y, color.z, color.w},
            .texture = ReadTexture(model, pbr.baseColorTexture.index),
            .gloss = static_cast<float>(1 - pbr.roughnessFactor),
            .metal = static_cast<float>(pbr.metallicFactor),
            .unlit = material.extensions.contains("KHR_materials_unlit"),
            .transparent = material.alphaMode != "OPAQUE",
            .doubleSided = material.doubleSided};
}

std::vector<Surface::Vertex> ReadVertices(const tinygltf::Model& model,
                                          const tinygltf::Primitive& primitive) {
    std::vector<Surface::Vertex> vertices(Accessor(model, primitive.attributes.at("POSITION")).Count());
    // A missing attribute leaves the vertices with their defaults. Positions are not optional:
    // without them `at` has already thrown above.
    const auto read = [&](const char* attribute, auto store) {
        const auto found = primitive.attributes.find(attribute);
        if (found == primitive.attributes.end()) return;
        const Accessor values(model, found->second);
        for (size_t i = 0; i < vertices.size(); ++i) store(vertices[i], values[i]);
    };
    read("POSITION", [](auto& vertex, Vec3 position) { vertex.position = position * kMirror; });
    read("NORMAL", [](auto& vertex, Vec3 normal) { vertex.normal = normal * kMirror; });
    read("TEXCOORD_0", [](auto& vertex, Vec2 uv) { vertex.uv = uv; });
    // Conversion to bytes truncates, so the half rounds to nearest. The clamp in `AsDisplayed`
    // caps the sum at 255.5, which still fits as 255.
    read("COLOR_0", [](auto& vertex, Vec4 color) { vertex.color = AsDisplayed(color) * 255.0f + 0.5f; });
    return vertices;
}

std::vector<uint32_t> ReadIndices(const tinygltf::Model& model, int accessor, size_t vertexCount) {
    std::vector<uint32_t> indices;
    // Without an index array, the vertices form triangles in the order in which they are stored.
    if (accessor < 0) {
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
        return indices;
    }
    const Accessor values(model, accessor);
    for (size_t i = 0; i < values.Count(); ++i) {
        indices.push_back(static_cast<uint32_t>(values[i].x));
        // `ModelStore::Part` looks up vertices by these indices without checking them again. With
        // 24 vertices, 23 is the last that passes.
        if (indices.back() >= vertexCount) throw ContentError("a triangle has a corner that does not exist");
    }
    return indices;
}

Surface ReadSurface(const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw ContentError("it is not made of triangles");
    Surface surface{.vertices = ReadVertices(model, primitive),
                    .material = ReadMaterial(model, primitive.material)};
    surface.indices = ReadIndices(model, primitive.indices, surface.vertices.size());
    // There is a first vertex, because `Accessor` refuses an empty array. Starting from it keeps
    // the origin out of the bounds of a mesh that lies elsewhere.
    Bounds& bounds = surface.bounds = {surface.vertices[0].position, surface.vertices[0].position};
    for (const Surface::Vertex& vertex : surface.vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    return surface;
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Load(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> loaded;
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;

    const size_t mark = name.find('#');
    Mesh mesh{std::string(name), OpenModel(std::string(name.substr(0, mark)))};
    const std::vector<tinygltf::Mesh>& meshes = mesh.file->meshes;
    if (mark != name.npos) {
        // "hall#door" looks for "door" in hall.glb, and plain "hall" keeps index 0. A name not
        // found yields the count of meshes, which the check below rejects, as it does a file
        // without meshes.
        mesh.index = std::ranges::find(meshes, name.substr(mark + 1), &tinygltf::Mesh::name) - meshes.begin();
    }
    if (mesh.index >= meshes.size()) throw ContentError(fmt::format("there is no mesh \"{}\"", name));
    // Entries are never removed, so `ModelStore` can key its parts by the mesh's address.
    return loaded[mesh.name] = std::make_shared<Mesh>(mesh);
}

// The handler spans the whole body, so that even an `std::out_of_range` from `at` leaves as a
// `ContentError`, the one kind that `ModelStore::PartsOf` catches.
std::vector<Surface> Mesh::ReadSurfaces() const try {
    std::vector<Surface> surfaces;
    for (const tinygltf::Primitive& primitive : file->meshes[index].primitives) {
        surfaces.push_back(ReadSurface(*file, primitive));
    }
    return surfaces;
} catch (const std::exception& error) {
    throw ContentError(fmt::format("The mesh \"{}\" is damaged: {}", name, error.what()));
}

}  // namespace engine
