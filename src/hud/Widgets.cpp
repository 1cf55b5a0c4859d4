/*
 * Three small components animate or toggle their own object, and none of them calls another.
 */
#include "hud/Widgets.h"

#include "foundation/MusicManager.h"

namespace game {

COMPONENT(PopIn, Component) {
    FIELDS(from, delay, duration);
}

void PopIn::OnShown() {
    object().SetLocalScale(from);
    Tween::Scale(object(), 1, duration).With(Ease::outBack).Delayed(delay).Unscaled();
}

COMPONENT(BumpOnChange, Component) {
    FIELDS(text);
}

void BumpOnChange::OnAfterFrame() {
    if (text->text == shown) return;
    // The exchange stores the new text before testing the old one, so the first text after an
    // empty one appears without a jump.
    if (std::exchange(shown, text->text).empty()) return;
    object().SetLocalScale(1.35f);
    Tween::Scale(object(), 1, 0.35f).With(Ease::outBack).Unscaled();
}

COMPONENT(MuteMark, Component) {
    FIELDS(isMusic, offMark);
}

void MuteMark::OnUpdate() {
    offMark->SetActive(!(isMusic ? MusicManager::isMusicEnable : MusicManager::isSoundEnable));
}

}  // namespace game
