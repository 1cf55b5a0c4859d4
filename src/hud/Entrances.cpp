/*
 * Entrance coroutines that wait, start tweens and return without waiting for those tweens to end.
 */
#include "hud/Entrances.h"

#include "screens/UIBaseManager.h"

namespace game {

Routine SlideInDelay(Widget widget) {
    co_await Seconds{1};
    Tween::LocalMove(widget, Vec3(0), 1);
}

Routine ShowFinishBanner(Widget banner) {
    const Ref<Object> title = ChildOf(banner, "imgFinish");
    // Hidden for the first 0.2 s of the banner's fade, then stamped from 1.8 down to 1.
    title->Hide();
    UIBaseManager::FideIn(banner, 0.5f, Ease::inQuad);
    co_await Seconds{0.2f};
    title->Show();
    title->SetLocalScale(1.8f);
    Tween::Scale(title, 1, 0.3f).With(Ease::inQuad);
}

}  // namespace game
