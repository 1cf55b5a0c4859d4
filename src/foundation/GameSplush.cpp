/*
 * Plays the logo animation while the next scene loads in the background, held back until a timer
 * ends.
 */
#include "foundation/GameSplush.h"

namespace game {

COMPONENT(GameSplush, Component) {
    FIELDS(Splush);
}

void GameSplush::OnStart() {
    // Lasts 1 + 0.5 + 0.5 = 2 s, so GoLoading's 2.2 s outlast it.
    Tween::Sequence()
        .Append(Tween::Scale(Splush->object(), 1.0f, 1))
        .Join(Splush->FadeTo(1, 1))
        .Wait(0.5f)
        .Append(Splush->FadeTo(0, 0.5f).With(Ease::inQuad));
    Run(GoLoading());
    Run(GoToSenceSync());
}

Routine GameSplush::GoLoading() {
    co_await Seconds{2.2f};
    isShowOver = true;
}

Routine GameSplush::GoToSenceSync() {
    async = Scenes::LoadInBackground("Loading");
    async.Hold();
    while (!isShowOver) co_await NextFrame{};
    async.Activate();
}

}  // namespace game
