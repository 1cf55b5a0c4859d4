/*
 * Serves axis values by name, from the joysticks' table or, for `KeyMouse`, from the engine's
 * input, and finds where a finger is.
 */
#include "shooting/aim/GameInput.h"

namespace game::GameInput {

float GameInput::GetValue(std::string_view name) const {
    const auto entry = inputDic.find(name);
    return entry == inputDic.end() ? 0 : entry->second;
}

float GameInputManager::GetAxis(std::string_view name) {
    return gameInputType == GameInputType::KeyMouse ? Input::Axis(name) : gameInput.GetValue(name);
}

void GameInputManager::SwitchInputType(GameInputType type) {
    gameInputType = type;
    // Without this, a value written under the old type would linger like a stick still held.
    gameInput.Reset();
}

std::optional<Vec2> FingerPosition(int fingerId) {
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == fingerId && touch.phase != Touch::Phase::ended) return touch.position;
    }
    return std::nullopt;
}

}  // namespace game::GameInput
