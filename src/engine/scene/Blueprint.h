#pragma once

#include "engine/scene/Markup.h"
#include "engine/scene/Schema.h"

namespace engine {

/// The second stage of loading: an object of a file with every name checked, ready to be built many times.
struct Blueprint {
    struct Setting {
        const ComponentType::Field* field;
        Markup::Attribute source;
    };
    struct Part {
        const ComponentType* type;
        std::vector<Setting> settings;
        bool isEnabled = true;
    };

    std::string name, tag;
    bool isActive = true;
    Vec3 offset{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    Box box;
    bool hasSize = false;
    std::vector<Part> parts;
    std::vector<Blueprint> children;

    /// The root of the file at that resource path, read once. Throws `ContentError`.
    static const Blueprint& Load(const std::string& path);

    /// Builds the trees under `parent` and fills their fields, but does not wake them. Throws
    /// `ContentError`, and then leaves nothing behind.
    static std::vector<Object*> Build(std::span<const Blueprint> trees, Object* parent);
};

}  // namespace engine
