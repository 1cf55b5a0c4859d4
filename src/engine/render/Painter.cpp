/*
 * Paints the canvases' object trees as batched quads in screen pixels, and keeps pictures of 3D
 * scenes for them. `Gather` walks the trees and lets each graphic add its quads; `Submit` then
 * draws what was collected, so it has to come second. The current clip is shared state: the walk
 * narrows and restores it, and the visibility tests read it. Pictures last between frames while
 * they are asked for, and are drawn again only when their view or scene changes.
 */
#include "engine/render/Painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

Rect WholeScreen() {
    return {Vec2(0), Screen::Size()};
}

/// The pixels of a picture that a scene reaching that far may cover, with one more on every side for the
/// antialiasing.
Painter::PixelBox Covered(const std::optional<Rect>& reach, Pixels size) {
    if (!reach) return {Pixels(0), size};
    const Vec2 half = Vec2(size) / 2.0f;
    const auto pixel = [&](Vec2 point) {
        // Clip space runs from -1 to 1, so in a picture 200 wide, 0 falls on pixel 100. Clamping
        // comes before the conversion to integers, which a far-off point could overflow.
        return glm::clamp((point + 1.0f) * half, Vec2(-1), Vec2(size) + 1.0f);
    };
    // A reach from -0.5 to 0.5 across 200 pixels gives 50 to 150, widened to 49 to 151.
    const Pixels from = glm::max(Pixels(glm::floor(pixel(reach->min))) - 1, Pixels(0));
    const Pixels to = glm::min(Pixels(glm::ceil(pixel(reach->max))) + 1, size);
    return {from, glm::max(to, from)};
}

}  // namespace

Painter::Painter(Atlas& atlas, WorldRenderer& world, Renderer::Stats& stats)
    : atlas_(atlas), world_(world), stats_(stats) {}

void Painter::Gather() {
    // `Photograph` marks a film again when it is asked for during the walk; those still unmarked
    // at the end are dropped.
    for (Film& film : films_) film.isUsed = false;
    for (const Canvas* canvas : Canvas::InOrder()) {
        Visit(canvas->object(), canvas->object().WorldMatrix());
        // The lifted, lowest first; those that they hold join the queue as they are met.
        while (!lifted_.empty()) {
            // The queue is emptied before the next canvas, so lifted objects cover their own
            // canvas but not later ones. Among equal orders the first in the queue wins.
            const auto next = std::ranges::min_element(lifted_, {}, &Lifted::order);
            // Copied out before the erasure, as `Visit` may add to the queue.
            const Lifted lifted = *next;
            lifted_.erase(next);
            // A lifted object escapes the clips of its ancestors.
            SetClip(std::nullopt);
            Visit(*lifted.object, lifted.world);
        }
    }
    films_.remove_if([](const Film& film) { return !film.isUsed; });
}

void Painter::Submit() {
    atlas_.Complete();
    glDisable(GL_DEPTH_TEST);
    batch_.Submit(glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y), stats_);
}

void Painter::Visit(const Object& object, const Mat4& world) {
    const Placement placement(world);
    if (placement.IsFlat()) return;

    bool clips = false;
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->Paint(*this, world);
        // The clip takes effect only after this loop, so an object's own graphics are not cut by
        // it, only its children.
        clips = clips || dynamic_cast<const Clip*>(component.get());
    }

    const std::optional<Rect> outerClip = clip_;
    if (clips) {
        if (!Shows(placement, object.LocalRect())) return;
        // Nested clips can only narrow: 50 to 200 inside 0 to 100 leaves 50 to 100.
        SetClip(placement.Bounds(object.LocalRect()).Intersection(clip_.value_or(WholeScreen())));
    }
    for (const auto& child : object.ChildList()) {
        if (!child->IsActiveSelf() || child->IsOutOfSight() || Camera::IsStage(*child)) continue;
        if (const Lift* lift = Lift::Of(*child)) {
            // The world matrix is worked out now, because the parent's is no longer at hand when
            // the queue is emptied.
            lifted_.push_back({child.get(), world * child->LocalMatrix(), lift->order});
        } else {
            Visit(*child, world * child->LocalMatrix());
        }
    }
    SetClip(outerClip);
}

void Painter::SetClip(std::optional<Rect> clip) {
    clip_ = clip;
    batch_.SetClip(clip);
}

bool Painter::Shows(const Placement& placement, const Rect& area) const {
    return !placement.Bounds(area).Intersection(clip_.value_or(WholeScreen())).IsEmpty();
}

bool Painter::IsNearlyShown(const Placement& placement, const Rect& area) const {
    // Within a quarter of the window: the atlas need not hold much more than what is shown.
    if (!clip_) return false;
    const Rect bounds = placement.Bounds(area);
    // A clip of 400 by 200 is widened by 100 at the sides and by 50 above and below. What already
    // shows does not count as nearly shown.
    const Vec2 near = clip_->Size() / 4.0f;
    return bounds.Intersection(*clip_).IsEmpty() &&
           !bounds.Intersection({clip_->min - near, clip_->max + near}).IsEmpty();
}

void Painter::Fill(const Brush& brush, const Placement& placement, const Rect& area, const Rect& part) {
    if (Shows(placement, area)) Fill(brush, placement, CornersOf(area), CornersOf(part));
}

void Painter::Fill(const Brush& brush, const Placement& placement, const Corners& points,
                   const Corners& parts) {
    const Texel tint = Batch::Tint(brush.color, brush.additive);
    std::array<Batch::Vertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {Vec3(placement.ToScreen(points[i]), 0), brush.patch.At(parts[i]), tint};
    }
    // Only the wholly opaque part of a picture hides what lies beneath it.
    const Rect sampled{glm::min(parts[0], parts[2]), glm::max(parts[0], parts[2])};
    const Rect& opaque = brush.patch.opaque;
    const bool isOpaque = tint.w == 255 && !opaque.IsEmpty() &&
                          glm::all(glm::greaterThanEqual(sampled.min, opaque.min)) &&
                          glm::all(glm::lessThanEqual(sampled.max, opaque.max));
    batch_.Add(brush.patch.texture, corners, isOpaque);
}

std::optional<Painter::Photo> Painter::Photograph(const Camera& camera, Pixels size, float aspect) {
    const auto isFor = [&](const Film& film) {
        // A film already used in this frame is passed over, so a second photograph by the same
        // camera at the same size does not overwrite the first.
        return film.camera == &camera && film.target.Size() == size && !film.isUsed;
    };
    auto film = std::ranges::find_if(films_, isFor);
    if (film == films_.end()) {
        // A new film waits while the atlas has more than half a screen of pixels pending,
        // 1,036,800 at 1920 by 1080. Existing films carry on.
        if (atlas_.PendingPixels() > Screen::Size().x * Screen::Size().y / 2) return std::nullopt;
        film = films_.insert(films_.end(), Film{.camera = &camera, .target = RenderTarget(size)});
        // Counting the new target as drawn all over makes the first `Develop` cover the whole of
        // it.
        film->drawn = {Pixels(0), size};
    }
    film->isUsed = true;

    const Viewpoint view(camera, aspect, size.y);
    WorldRenderer::Scene scene = world_.Gather(view);
    const PixelBox covered = Covered(WorldRenderer::Reach(view, scene), size);
    const bool isUnchanged = film->picture && view.toClipSpace == film->shownFrom &&
                             scene.solid == film->shown.solid && scene.seeThrough == film->shown.seeThrough &&
                             scene.effects == film->shown.effects;
    if (!isUnchanged) Develop(*film, view, std::move(scene), covered);
    // An empty photo says that there is nothing to see, unlike the null above, which says that
    // there is no film yet.
    if (covered.IsEmpty()) return Photo{};
    const Vec2 whole(size);
    return Photo{.picture = {.texture = film->picture, .size = whole},
                 .part = {Vec2(covered.min) / whole, Vec2(covered.max) / whole}};
}

void Painter::Develop(Film& film, const Viewpoint& view, WorldRenderer::Scene scene, PixelBox covered) {
    // Outside what was drawn last time the picture is clear already.
    const PixelBox area = film.drawn.Union(covered);
    if (!area.IsEmpty()) {
        film.target.Bind();
        const Pixels size = area.max - area.min;
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.min.x, area.min.y, size.x, size.y);
        world_.Draw(view, scene);
        glDisable(GL_SCISSOR_TEST);
        film.picture = film.target.Resolve(area.min, size);
    }
    film.drawn = covered;
    // Kept for the comparison in `Photograph`; moved only now, since `Draw` above still needs the
    // scene.
    film.shown = std::move(scene);
    film.shownFrom = view.toClipSpace;
}

}  // namespace engine
