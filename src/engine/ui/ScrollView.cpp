/*
 * Scrolls content inside a view and couples it with an optional bar. Drags, the bar, calls from
 * code and the glide after a drag all end in SetTravel, which moves the content, refreshes which
 * items are in sight and updates the bar. Travel counts from the low end of the axis up to
 * MaxTravel, and a drag or glide may carry it beyond either end. OnAfterFrame samples the speed
 * during a drag and hands it to Glide afterwards.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// Rates are per second, lengths in design units.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
constexpr float kSlowestGlide = 8;
/// How much of a drag beyond the ends the content follows.
constexpr float kOverdrag = 0.35f;

int Index(Axis axis) {
    return static_cast<int>(axis);
}

}  // namespace

COMPONENT(ScrollBar, Component) {
    FIELDS(handle, axis, reversed, changed);
}

void ScrollBar::SetValue(float value) {
    // Written so that a value that is not a number becomes 0 as well.
    value = value > 0 ? std::min(value, 1.0f) : 0;
    if (value == value_) return;
    value_ = value;
    PlaceHandle();
    changed.Emit();
}

void ScrollBar::PlaceHandle() {
    if (handle) handle->box.anchor[Index(axis)] = reversed ? 1 - value_ : value_;
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    const int a = Index(axis);
    const float grip = handle ? handle->Size()[a] : 0;
    const float along = object().ToLocal({event.position, 0})[a] - object().LocalRect().min[a] - grip / 2;
    // The handle's middle follows the finger: on a bar of 200 with a handle of 40, a finger 120
    // from the low end gives (120 - 20) / 160 = 0.625. The floor of 1 keeps the divisor positive
    // when the handle fills the bar.
    const float fraction = along / std::max(object().Size()[a] - grip, 1.0f);
    SetValue(reversed ? 1 - fraction : fraction);
}

COMPONENT(ScrollView, Component) {
    FIELDS(content, axis, bar, glides, dragBegan, dragEnded);
}

void ScrollView::OnLoaded() {
    if (bar) bar->changed.Connect(this, [this] { FollowBar(); });
}

float ScrollView::MaxTravel() const {
    return std::max(content->Size()[Index(axis)] - object().Size()[Index(axis)], 0.0f);
}

float ScrollView::Travel() const {
    const int a = Index(axis);
    // In a view of 300, content of 200 anchored at 1 starts 100 above the low edge; -100 + 100 * 1
    // makes that travel 0.
    const float travel =
        object().LocalRect().min[a] - content->LocalPosition()[a] - content->LocalRect().min[a];
    // Content smaller than the view rests where its anchor puts it.
    return travel + std::max(object().Size()[a] - content->Size()[a], 0.0f) * content->box.anchor[a];
}

void ScrollView::SetTravel(float travel) {
    Vec2 offset = content->Offset();
    // Content moves against the travel: ten more units of travel shift it ten towards the low end.
    offset[Index(axis)] += Travel() - travel;
    content->SetOffset(offset);
    // What code brings into the window can be touched at once.
    FollowSight();
    UpdateBar();
}

float ScrollView::Position() const {
    return MaxTravel() > 0 ? Clamp01(Travel() / MaxTravel()) : 0;
}

void ScrollView::SetPosition(float position) {
    // Items may have been added in this very frame.
    if (const Ref<Layout> layout = content->Get<Layout>(); layout && layout->IsEnabled()) layout->Arrange();
    StopGliding();
    SetTravel(Clamp01(position) * MaxTravel());
}

void ScrollView::CenterOn(const Object& item) {
    // Not idle: it lays out the items and stops the glide, so that the distance below is measured
    // on up-to-date positions.
    SetPosition(Position());
    const int a = Index(axis);
    const float away =
        object().ToLocal(item.ToWorld({item.LocalRect().Center(), 0}))[a] - object().LocalRect().Center()[a];
    SetTravel(std::clamp(Travel() + away, 0.0f, MaxTravel()));
}

void ScrollView::FollowBar() {
    if (!isUpdatingBar_) SetPosition(bar->reversed ? 1 - bar->Value() : bar->Value());
}

void ScrollView::UpdateBar() {
    if (!bar || isUpdatingBar_ || MaxTravel() == 0) return;
    // Setting the bar emits `changed`, which leads back to FollowBar; without the flag,
    // SetPosition would clamp an overdrag and end a glide.
    isUpdatingBar_ = true;
    bar->SetValue(bar->reversed ? 1 - Position() : Position());
    isUpdatingBar_ = false;
}

void ScrollView::OnDragBegin(const PointerEvent&) {
    isDragging_ = true;
    StopGliding();
    dragBegan.Emit();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec3 moved =
        object().ToLocal({event.position, 0}) - object().ToLocal({event.position - event.delta, 0});
    const bool isBeyond = Travel() < 0 || Travel() > MaxTravel();
    const float step = -moved[Index(axis)] * (isBeyond ? kOverdrag : 1);
    draggedThisFrame_ += step;
    SetTravel(Travel() + step);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    isDragging_ = false;
    dragEnded.Emit();
}

void ScrollView::OnHidden() {
    Enlisted::OnHidden();
    StopGliding();
    // What the view no longer clips is in sight again.
    if (content) {
        for (const auto& item : content->ChildList()) item->SetOutOfSight(false);
    }
}

void ScrollView::FollowSight() {
    // Only what the view clips may be left undrawn.
    if (!content || !content->IsWithin(object()) || !object().Get<Clip>()) return;
    const int a = Index(axis);
    const Rect shown = object().LocalRect();
    const float reach = shown.Size()[a];
    // Items count as in sight up to one view length past each end: a view from 0 to 400 keeps
    // those that touch -400 to 800.
    const float low = shown.min[a] - reach, high = shown.max[a] + reach;
    const Mat4 toView = glm::inverse(object().WorldMatrix()) * content->WorldMatrix();
    for (const auto& item : content->ChildList()) {
        if (!item->IsActiveSelf()) continue;
        const Rect rect = item->LocalRect();
        const Mat4 placed = toView * item->LocalMatrix();
        float from = std::numeric_limits<float>::max(), to = std::numeric_limits<float>::lowest();
        // All four corners are needed, since in a rotated item any of them may reach furthest.
        for (const Vec2& corner :
             {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
            const float along = (placed * Vec4(corner, 0, 1))[a];
            from = std::min(from, along);
            to = std::max(to, along);
        }
        item->SetOutOfSight(to < low || from > high);
    }
}

void ScrollView::OnAfterFrame() {
    const float seconds = Clock::UnscaledFrameTime();
    const float dragged = std::exchange(draggedThisFrame_, 0.0f);
    if (seconds <= 0) return;
    if (isDragging_) {
        // Smooths the speed: at 60 frames a second each frame goes a third of the way to the
        // newest sample, so a finger that rests before letting go leaves little to glide on.
        velocity_ = Lerp(velocity_, dragged / seconds, 20 * seconds);
    } else if (glides) {
        Glide(seconds);
    }
}

void ScrollView::Glide(float seconds) {
    const float beyond = Travel() - std::clamp(Travel(), 0.0f, MaxTravel());
    const bool isBeyond = std::abs(beyond) > 0.05f;
    velocity_ *= std::exp(-(isBeyond ? 2 * kSpring : kFriction) * seconds);
    if (std::abs(velocity_) < kSlowestGlide) StopGliding();
    // The exponential keeps the pull alike at different frame rates; at 60 a second, 1 - exp(-14 /
    // 60) takes back about a fifth of the overshoot per frame.
    SetTravel(Travel() + velocity_ * seconds - (isBeyond ? beyond * (1 - std::exp(-kSpring * seconds)) : 0));
}

}  // namespace engine
