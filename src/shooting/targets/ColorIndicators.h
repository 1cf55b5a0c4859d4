#pragma once

#include <string>

#include "foundation/Game.h"

// The HUD's widgets that show which colour of gift or bottle counts. Each hides itself on other levels.
namespace game {

class GameControl;
class GameUiBaseManager;

/// What the two widgets have in common.
class ColorIndicator : public Component {
public:
    Ref<GameUiBaseManager> gameUiManager;
    Ref<GameControl> gameControl;
    /// The sparkle at a change of colour.
    Ref<Object> change;
    Ref<Image> imgGift;
    Ref<Image> errorFlag;
    /// Explains the widget until it has moved to its place.
    Ref<Object> followProm;

protected:
    /// How long a timer waits before it looks again whether the target runs.
    static constexpr float kRetryDelay = 0.5f;

    void FindParts();
    /// From a draw to its release, when the game is not paused.
    bool IsTargetRunning() const;
    Routine PromFollowMe(float delay);
    void ShowColor(std::string spriteName);
    void ShowError(float promptSeconds);

private:
    void Flash(Ref<Object> part, float seconds);
};

class GiftChange : public ColorIndicator {
public:
    float interval = 3;

    void ShowHitErrorGift();

    void OnStart() override;

private:
    Routine ChangeDelay(float delay);
    void ChangeGift();
};

/// Also times the deals of a level whose bottles change.
class BottleChange : public ColorIndicator {
public:
    /// The colour that counts; 0 until the first is drawn.
    int curIndicateType = 0;
    float indicateInterval = 3;
    float changeInterval = 3;
    bool isChange = false;
    bool isIndicate = false;

    /// Otherwise the scorer changes the colour after each shot.
    bool IsIndicateChangeSelf() const { return indicateInterval > 0; }
    /// Changes the colour after `delay`: once, or from then on at its interval.
    Routine ChangeBottleIndicateDelay(float delay, bool isChangeSelf);
    void ShowHitErrorGift();

    void OnStart() override;

private:
    Routine ChangeBottleDelay(float delay);
    Routine ChangeIndicateSelf();
    void ChangeBottleIndicate();
};

}  // namespace game
