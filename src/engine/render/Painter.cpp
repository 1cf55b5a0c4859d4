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

}  // namespace

Painter::Painter(Atlas& atlas, WorldRenderer& world, Renderer::Stats& stats)
    : atlas_(atlas), world_(world), stats_(stats) {}

void Painter::Gather() {
    spareTargets_ = std::exchange(photographs_, {});
    for (const Canvas* canvas : Canvas::InOrder()) {
        Visit(canvas->object(), canvas->object().WorldMatrix());
        // The lifted, lowest first; those that they hold join the queue as they are met.
        while (!lifted_.empty()) {
            const auto next = std::ranges::min_element(lifted_, {}, &Lifted::order);
            const Lifted lifted = *next;
            lifted_.erase(next);
            SetClip(std::nullopt);
            Visit(*lifted.object, lifted.world);
        }
    }
    spareTargets_.clear();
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
        clips = clips || dynamic_cast<const Clip*>(component.get());
    }

    const std::optional<Rect> outerClip = clip_;
    if (clips) {
        if (!Shows(placement, object.LocalRect())) return;
        SetClip(placement.Bounds(object.LocalRect()).Intersection(clip_.value_or(WholeScreen())));
    }
    for (const auto& child : object.ChildList()) {
        if (!child->IsActiveSelf() || Camera::IsStage(*child)) continue;
        if (const Lift* lift = Lift::Of(*child)) {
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
    batch_.Add(brush.patch.texture, corners);
}

std::optional<Patch> Painter::Photograph(const Camera& camera, Pixels size, float aspect) {
    const auto spare = std::ranges::find(spareTargets_, size, &RenderTarget::Size);
    if (spare != spareTargets_.end()) {
        photographs_.splice(photographs_.end(), spareTargets_, spare);
    } else if (atlas_.PendingPixels() > Screen::Size().x * Screen::Size().y / 2) {
        return std::nullopt;
    } else {
        photographs_.emplace_back(size);
    }
    RenderTarget& target = photographs_.back();
    target.Bind();
    world_.Draw(Viewpoint(camera, aspect, size.y));
    return Patch{.texture = target.Resolve(), .size = size};
}

}  // namespace engine
