/*
 * Turns the text of a renderer's fields into shared meshes and materials. A material comes from an
 * XML file whose root's attributes are applied one by one over the defaults of `Material`; once
 * parsed, it is kept in a static map and shared by all who name it. Empty text means null, while a
 * name without a file is an error.
 */
#include "engine/render/MeshRenderer.h"

#include <pugixml.hpp>

#include "engine/host/Files.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

void ReadAttribute(Material& material, pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name(), text = attribute.value();
    if (name == "color") {
        material.color = Palette(text);
    } else if (name == "texture") {
        // One leading slash is dropped, the comparison counting as 0 or 1: "/props/wood" and
        // "props/wood" load the same picture.
        material.texture = Sprite::Load(text.substr(text.starts_with('/')));
        if (!material.texture) ThrowBadValue(text, "the path of a picture");
    } else if (name == "gloss") {
        const std::optional<float> gloss = ParseFloat(text);
        if (!gloss) ThrowBadValue(text, "a number");
        material.gloss = *gloss;
    } else if (name == "unlit") {
        material.unlit = attribute.as_bool();
    } else if (name == "transparent") {
        material.transparent = attribute.as_bool();
    } else {
        throw ContentError(fmt::format("a material has no \"{}\"", name));
    }
}

// The handler puts the file's name before errors from the parser and from single attributes alike.
Material ParseMaterial(std::string_view path, std::string_view file) try {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(file.data(), file.size());
    if (!result) throw ContentError(result.description());
    const pugi::xml_node root = document.child("material");
    if (!root) throw ContentError("it is not a material");
    Material material;
    for (const pugi::xml_attribute attribute : root.attributes()) ReadAttribute(material, attribute);
    return material;
} catch (const ContentError& error) {
    throw ContentError(fmt::format("{}.xml: {}", path, error.what()));
}

}  // namespace

COMPONENT(MeshRenderer, Component) {
    FIELDS(mesh, material, color, shadow, queue);
}

std::shared_ptr<const Material> LoadMaterial(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const Material>, std::less<>> loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
    const std::optional<std::string> file = Files::Read(fmt::format("{}.xml", path));
    // Neither a missing file nor one that fails to parse is remembered, so a later call reads it
    // again.
    if (!file) return nullptr;
    return loaded.emplace(path, std::make_shared<Material>(ParseMaterial(path, *file))).first->second;
}

void Read(std::shared_ptr<const Mesh>& value, std::string_view text) {
    value = text.empty() ? nullptr : Mesh::Load(text);
}

void Read(std::shared_ptr<const Material>& value, std::string_view text) {
    value = text.empty() ? nullptr : LoadMaterial(text);
    // Null for a non-empty path can only mean a missing file, since a damaged one has thrown
    // inside `LoadMaterial`.
    if (!value && !text.empty()) throw ContentError(fmt::format("there is no material \"{}\"", text));
}

}  // namespace engine
