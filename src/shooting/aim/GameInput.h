#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Game.h"

namespace game::GameInput {

/// Named axis values, written by the joysticks.
class GameInput {
public:
    void SetValue(std::string name, float value) { inputDic[std::move(name)] = value; }
    void AddValue(std::string name, float value) { SetValue(std::move(name), value); }
    /// 0 for an unknown name.
    float GetValue(std::string_view name) const;
    bool HasName(std::string_view name) const { return inputDic.contains(name); }
    void RemoveValue(const std::string& name) { inputDic.erase(name); }
    void Reset() { inputDic.clear(); }

private:
    std::map<std::string, float, std::less<>> inputDic;
};

/// Where the aim controllers read their axes. The values outlive scenes.
class GameInputManager {
public:
    enum class GameInputType { Touch, KeyMouse };

    static inline GameInput gameInput;
    static inline GameInputType gameInputType = GameInputType::Touch;

    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return gameInput.GetValue(name); }
    static bool GetButton(std::string_view name) { return gameInput.GetValue(name) > 0.9f; }
    static void SwitchInputType(GameInputType type);
};

/// The stick that steers the aim.
inline Vec2 MoveAxes() {
    return {GameInputManager::GetAxis("MoveX"), GameInputManager::GetAxis("MoveY")};
}

/// In pixels; nothing once that finger has lifted.
std::optional<Vec2> FingerPosition(int fingerId);

}  // namespace game::GameInput
