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

    /// One part of one mesh, where it stands.
    struct Item {
        const ModelStore::Part* part;
        const Material* material;
        Mat4 placed;
        Color tint;
        int queue;
        float distance;
        /// Of a part that is cut into cells, those that may be in view; empty when all are.
        std::vector<bool> inView;
        /// Where the eye is, in the part's own units, when the faces that turn away from it are culled.
        std::optional<Vec3> eye;

        /// Looks the same: the distance, the cells in view and the eye follow from the rest.
        bool operator==(const Item& other) const {
            return part == other.part && material == other.material && placed == other.placed &&
                   tint == other.tint && queue == other.queue;
        }
    };
    /// Everything that a view shows, where it stands, ready to draw.
    struct Scene {
        Light light;
        std::vector<Item> solid, seeThrough, casters;
        /// Sparks, cords and trails.
        Batch::Content effects;
    };

    /// In unscaled seconds, once a frame before any drawing.
    void BeginFrame(float now) { models_.BeginFrame(now); }
    Scene Gather(const Viewpoint& view);
    void Draw(const Viewpoint& view, const Scene& scene);
    void Draw(const Viewpoint& view) { Draw(view, Gather(view)); }
    /// The part of the picture, from -1 to 1 on each side, that the scene may cover; none when something
    /// reaches behind the eye.
    static std::optional<Rect> Reach(const Viewpoint& view, const Scene& scene);
    /// Draws a little of each kind on the bound framebuffer, for a driver that compiles its shaders only
    /// as they are first used.
    void Rehearse();

private:
    void BeginSolids();
    void DrawSurfaces(const Viewpoint& view, const Scene& scene, const std::vector<Item>& items,
                      bool areSolid);
    void DrawSky(const Viewpoint& view, const Scene& scene);
    void DrawShadows(const Viewpoint& view, const Scene& scene);
    void DrawEffects(const Viewpoint& view, const Scene& scene);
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
