#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"

namespace engine {

enum class Axis { horizontal, vertical };
constexpr std::string_view NamesOf(Axis) {
    return "horizontal vertical";
}

/// A position from 0 (left or bottom, unless reversed) to 1, shown by a handle that can be dragged.
class ScrollBar : public Component, public DragListener {
public:
    Ref<Object> handle;
    Axis axis = Axis::vertical;
    bool reversed = false;
    /// Also reports writes from code.
    Signal changed;

    float Value() const { return value_; }
    /// Clamped.
    void SetValue(float value);

    void OnShown() override { PlaceHandle(); }
    void OnDrag(const PointerEvent& event) override;

private:
    void PlaceHandle();
    float value_ = 0;
};

/// A window on a larger `content`, which is dragged and glides on. The content's items that lie farther
/// from the window than its own length are out of sight (`Object::IsOutOfSight`), so a long list costs
/// what its shown rows cost.
class ScrollView : public Enlisted<ScrollView>, public DragListener {
public:
    Ref<Object> content;
    Axis axis = Axis::vertical;
    Ref<ScrollBar> bar;
    /// Keeps moving after the finger has left, and springs back from beyond the ends.
    bool glides = true;
    Signal dragBegan, dragEnded;

    /// 0 shows the content's left or bottom end, 1 the other.
    float Position() const;
    void SetPosition(float position);
    /// Brings a descendant of the content as near to the middle as the ends allow.
    void CenterOn(const Object& item);
    void StopGliding() { velocity_ = 0; }

    /// After the layouts have placed the content's items, and whenever it scrolls.
    void FollowSight();

    void OnLoaded() override;
    void OnAfterFrame() override;
    void OnHidden() override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    /// How far the content is scrolled from its low end, and how far it can be.
    float Travel() const;
    float MaxTravel() const;
    void SetTravel(float travel);
    void Glide(float seconds);
    void FollowBar();
    void UpdateBar();

    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    bool isDragging_ = false;
    bool isUpdatingBar_ = false;
};

}  // namespace engine
