#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Values.h"

namespace engine {

struct Mesh;
struct Material;

/// The material file at that resource path; null when there is none.
std::shared_ptr<const Material> LoadMaterial(std::string_view path);

void Read(std::shared_ptr<const Mesh>& value, std::string_view text);
void Read(std::shared_ptr<const Material>& value, std::string_view text);

/// Draws a mesh at its object's place.
class MeshRenderer : public Enlisted<MeshRenderer> {
public:
    /// Lower queues draw first. Transparent surfaces draw after every queue, far to near.
    static constexpr int kGeometryQueue = 2000;

    std::shared_ptr<const Mesh> mesh;
    /// Replaces the model's own materials while it is set.
    std::shared_ptr<const Material> material;
    Color color;
    /// Casts a shadow on the ground.
    bool shadow = false;
    int queue = kGeometryQueue;
};

}  // namespace engine
