#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// Reports touches on its object. Press and release fire on a disabled button too; the click does not.
class Button : public Component, public PointerListener {
public:
    /// The least width and height, in design units, that takes a tap.
    static constexpr float kTouchSize = 80;

    Signal press, release, click;
    bool interactable = true;
    /// The look while not interactable: this sprite, or else the usual one in this tint.
    Sprite disabledSprite;
    Color disabledColor{0.72f, 0.72f, 0.72f, 1};

    Ref<Image> GetImage() const { return object().Get<Image>(); }

    void OnShown() override { RefreshLook(); }
    void OnAfterFrame() override { RefreshLook(); }
    void OnDestroyed() override { Release(); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnPointerClick(const PointerEvent&) override;

private:
    void RefreshLook();
    void Release();

    bool isPressed_ = false;
    bool looksDisabled_ = false;
};

}  // namespace engine
