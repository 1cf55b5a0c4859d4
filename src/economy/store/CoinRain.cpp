/*
 * Drops coins from random places across the screen's width, frame by frame, until the rain time is
 * over.
 */
#include "economy/store/CoinRain.h"

#include "foundation/GameDataManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr float kCoinCount = 60;
constexpr float kRainTime = 1.2f;
constexpr float kEdge = 10;

}  // namespace

Routine CoinRain(Template coin, Ref<Object> parent) {
    const Vec2 halfScreen = glm::floor(Screen::Size() / 2.0f);
    // Converts pixels to the parent's units: a half width of 540 less 10, at scale 0.5, gives
    // 1060.
    const float reach = (halfScreen.x - kEdge) / GameDataManager::screenScale.x;
    const float floorY = (-halfScreen.y - kEdge) / GameDataManager::screenScale.y;

    for (float elapsed = 0; elapsed <= kRainTime;) {
        elapsed += Clock::FrameTime();
        // A 0.05 second frame gives 2.5, cut to 2; very short frames would give 0, so at least one
        // falls.
        const int count = std::max(1, static_cast<int>(Clock::FrameTime() * kCoinCount / kRainTime));
        for (int i = 0; i < count; ++i) {
            const Ref<Object> drop = coin.Instantiate(parent);
            UIBaseManager::LiftOverBorders(*drop);
            drop->SetLocalX(drop->LocalPosition().x + Random::Float(-reach, reach));
            Tween::LocalMoveY(drop, floorY, Random::Float(0.3f, 0.8f)).With(Ease::linear);
            drop->Destroy(1);
        }
        co_await NextFrame{};
    }
}

}  // namespace game
