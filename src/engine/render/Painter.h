#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Batch.h"
#include "engine/render/Placement.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class Camera;
class WorldRenderer;

using Corners = std::array<Vec2, 4>;

/// From the bottom left, anticlockwise.
inline Corners CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

/// All of a patch, in fractions of it.
inline const Rect kWhole{Vec2(0), Vec2(1)};

struct Brush {
    Patch patch;
    Color color;
    bool additive = false;
};

/// Draws the canvases. Each `Graphic` paints itself with it, in tree order.
class Painter {
public:
    Painter(Atlas& atlas, WorldRenderer& world, Renderer::Stats& stats);

    // For the renderer. Gathering draws the views' stages, so it comes before the screen is begun.
    void Gather();
    void Submit();

    // For graphics
    Atlas& GetAtlas() const { return atlas_; }
    /// False if the area is clipped away or off screen, when its pixels need not be made.
    bool Shows(const Placement& placement, const Rect& area) const;
    /// True if the area lies outside the clip but near it, as the next rows of a list do just outside its
    /// window: what they show can be made ahead (`Atlas::Prepare`).
    bool IsNearlyShown(const Placement& placement, const Rect& area) const;
    /// Stretches `part` of the brush's patch, in fractions from its bottom left, over `area`.
    void Fill(const Brush& brush, const Placement& placement, const Rect& area, const Rect& part = kWhole);
    void Fill(const Brush& brush, const Placement& placement, const Corners& points, const Corners& parts);
    /// What a staged camera sees, as a picture and the part of it, in fractions from its bottom left, that
    /// anything may cover: the rest is clear. It is drawn again only when what it shows has changed.
    /// Nothing for a new view in a frame that is busy with a new backdrop: it joins one frame later.
    struct Photo {
        Patch picture;
        Rect part;
    };
    std::optional<Photo> Photograph(const Camera& camera, Pixels size, float aspect);

    /// Pixels from `min` up to `max`, which is not in it.
    struct PixelBox {
        Pixels min{0}, max{0};

        bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
        PixelBox Union(const PixelBox& other) const {
            if (IsEmpty()) return other;
            return other.IsEmpty() ? *this : PixelBox{glm::min(min, other.min), glm::max(max, other.max)};
        }
    };

private:
    void Visit(const Object& object, const Mat4& world);
    void SetClip(std::optional<Rect> clip);

    Atlas& atlas_;
    WorldRenderer& world_;
    Renderer::Stats& stats_;
    Batch batch_;
    std::optional<Rect> clip_;
    struct Lifted {
        const Object* object;
        Mat4 world;
        int order;
    };
    /// Met in the tree and waiting to be drawn over the rest of their canvas, in the order met.
    std::vector<Lifted> lifted_;
    /// A view's picture, kept from frame to frame while it is shown.
    struct Film {
        const Camera* camera;
        RenderTarget target;
        GLuint picture = 0;
        WorldRenderer::Scene shown;
        Mat4 shownFrom{0};
        /// Outside it the picture is clear.
        PixelBox drawn;
        bool isUsed = true;
    };

    /// Draws the scene again over as little of the picture as holds it and what it held before.
    void Develop(Film& film, const Viewpoint& view, WorldRenderer::Scene scene, PixelBox covered);

    std::list<Film> films_;
};

}  // namespace engine
