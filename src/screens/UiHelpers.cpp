/*
 * Finds children by path to set their text, picture or visibility, and adds small motions, a
 * polling loop and a click lock. The setters that take a path go through ChildOf, so a layout
 * without that child ends in a ContentError naming root and path.
 */
#include "screens/UiHelpers.h"

#include "engine/scene/Template.h"
#include "screens/UIBaseManager.h"

namespace game {

Ref<Object> ChildOf(Widget root, std::string_view path) {
    const Ref<Object> child = root->FindBelow(path);
    if (!child) throw ContentError(fmt::format("{} has no child \"{}\"", root->Path(), path));
    return child;
}

void SetText(Widget root, std::string_view path, std::string text) {
    ChildOf<Text>(root, path)->text = std::move(text);
}

void SetText(Widget root, std::string_view path, int number) {
    SetText(root, path, ToText(number));
}

void SetSprite(Widget root, std::string_view path, std::string_view uiName) {
    ChildOf<Image>(root, path)->sprite = UiSprite(uiName);
}

void SetShown(Widget root, std::string_view path, bool isShown) {
    ChildOf(root, path)->SetActive(isShown);
}

void SetShown(Widget widget, bool isShown) {
    widget->SetActive(isShown);
}

void DestroyChildren(Widget parent) {
    for (const Ref<Object>& child : parent->Children()) child->Destroy();
}

void FadeAll(Widget root, float alpha, float duration) {
    for (const Ref<Graphic>& graphic : root->GetAll<Graphic>())
        graphic->FadeTo(alpha, duration).With(Ease::linear);
}

Sprite UiSprite(std::string_view uiName) {
    return Sprite::Load(UIBaseManager::GetUiSpritePath(uiName));
}

// The step comes before the wait, so a firstDelay of 1 and a period of 0.5 act at 1, 1.5 and 2
// seconds. The loop has no end of its own.
Routine Poll(float firstDelay, float period, std::function<void()> step) {
    co_await Seconds{firstDelay};
    for (;;) {
        step();
        co_await Seconds{period};
    }
}

Tween BobHint(Widget hint, float riseTime, float fallTime) {
    // Taken once, so each fall returns to the same height and the loops do not drift.
    const float restY = hint->LocalPosition().y;
    return Tween::Sequence()
        .Append(Tween::LocalMoveY(hint, restY + 30, riseTime))
        .Join(Tween::Scale(hint, 0.8f, riseTime))
        .Append(Tween::LocalMoveY(hint, restY, fallTime))
        .Join(Tween::Scale(hint, 1, fallTime))
        .Loops(Tween::kForever);
}

void SlideByWidth(Widget widget, Vec3 direction) {
    // A widget 400 wide with direction (-1, 0, 0) moves 400 to the left of where it stands.
    Tween::LocalMove(widget, widget->LocalPosition() + direction * widget->Size().x, 0.3f)
        .With(Ease::outBack);
}

void BringToFront(Widget widget) {
    widget->SetSiblingIndex(widget->Parent()->ChildCount());
}

// A refused call does not lengthen the hold. Taken at 10 for 1.5 seconds, it is free again from
// 11.5 on.
bool ClickLock::Take(float seconds) {
    if (IsHeld()) return false;
    heldUntil = Clock::Now() + seconds;
    return true;
}

}  // namespace game
