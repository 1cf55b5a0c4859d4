#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Batch.h"
#include "engine/render/Lighting.h"
#include "engine/render/ModelStore.h"

namespace engine {

/// Draws what a camera sees on the bound framebuffer: the world under its sky, or a stage on nothing.
class WorldRenderer {
public:
    WorldRenderer(Atlas& atlas, Renderer::Stats& stats);

    /// In unscaled seconds, once a frame before any drawing.
    void BeginFrame(float now) { models_.BeginFrame(now); }
    void Draw(const Viewpoint& view);
    /// Draws a little of each kind on the bound framebuffer, for a driver that compiles its shaders only
    /// as they are first used.
    void Rehearse();

private:
    /// One part of one mesh, where it stands.
    struct Item {
        const ModelStore::Part* part;
        const Material* material;
        Mat4 placed;
        Color tint;
        int queue;
        float distance;
    };
    struct Pass {
        const Viewpoint& view;
        Light light;
        std::vector<Item> solid, seeThrough, casters;
    };

    void BeginSolids();
    void Gather(Pass& pass);
    void DrawSurfaces(const Pass& pass, const std::vector<Item>& items, bool areSolid);
    void DrawSky(const Pass& pass);
    void DrawShadows(const Pass& pass);
    void DrawEffects(const Viewpoint& view);
    void DrawPart(const Item& item);
    const gl::Program& ProgramFor(const Material& material);

    Atlas& atlas_;
    Renderer::Stats& stats_;
    ModelStore models_;
    Batch effects_;
    gl::VertexArray noVertices_;
    gl::Program sky_, shadow_;
    /// By whether it is lit, and whether it is textured.
    std::optional<gl::Program> surface_[2][2];
};

}  // namespace engine
