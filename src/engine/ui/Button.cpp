/*
 * Turns pointer events into a button's signals and keeps its image's disguise in step with
 * `interactable`.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Schema.h"

namespace engine {

COMPONENT(Button, Component) {
    FIELDS(press, release, click, interactable, disabledSprite, disabledColor);
}

void Button::OnPointerDown(const PointerEvent&) {
    isPressed_ = true;
    press.Emit();
}

void Button::Release() {
    if (std::exchange(isPressed_, false)) release.Emit();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable && IsEnabled()) click.Emit();
}

void Button::RefreshLook() {
    // While the look is current the two flags are opposites; only equal values, such as both false
    // just after disabling, go on.
    if (looksDisabled_ != interactable) return;
    looksDisabled_ = !interactable;
    if (const Ref<Image> image = GetImage()) {
        image->disguise = {};
        if (looksDisabled_) image->disguise = {disabledSprite, disabledSprite ? Color() : disabledColor};
    }
}

}  // namespace engine
