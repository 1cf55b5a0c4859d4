/*
 * Leaves marks behind a moving object, ages them each frame, and paints a ribbon from the object
 * back through them, narrowing to a third of its width.
 */
#include "engine/render/Trail.h"

#include "engine/core/Clock.h"
#include "engine/render/EffectPainter.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

/// In slow motion a mark for every frame would make hundreds.
constexpr float kMostMarks = 24;

}  // namespace

COMPONENT(Trail, Component) {
    FIELDS(width, time, color, endColor, additive);
}

void Trail::OnShown() {
    Enlisted::OnShown();
    Clear();
}

void Trail::OnAfterFrame() {
    for (Mark& mark : marks_) mark.age += Clock::FrameTime();
    while (marks_.size() > 1 && marks_.rbegin()[1].age >= time) marks_.pop_back();
    // With a time of 0.3, a new mark is due once the newest is 0.3 / 24 = 0.0125 seconds old.
    if (marks_.empty() || marks_.front().age >= time / kMostMarks) marks_.push_front({object().Position()});
}

void Trail::Paint(EffectPainter& painter) const {
    if (time <= 0) return;
    std::vector<EffectPainter::Knot> knots;
    const auto add = [&](Vec3 position, float age) {
        position = painter.GetView().FromWorld(position);
        // While the object rests, its marks fall together into one knot.
        if (!knots.empty() && knots.back().position == position) return;
        knots.push_back({position, Lerp(width, width / 3, age / time), Lerp(color, endColor, age / time)});
    };

    Mark newer{object().Position()};
    add(newer.position, 0);
    for (const Mark& mark : marks_) {
        // The end draws in smoothly, not mark by mark.
        const float kept = mark.age > time ? (time - newer.age) / (mark.age - newer.age) : 1;
        // With a time of 0.3 and ages of 0.28 and 0.32, half of the last stretch is kept.
        add(kept < 1 ? Lerp(newer.position, mark.position, kept) : mark.position, mark.age);
        newer = mark;
    }
    painter.Ribbon(knots, additive);
}

}  // namespace engine
