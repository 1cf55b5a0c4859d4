#pragma once

#include "foundation/Game.h"

namespace game {

/// Over every screen, on a canvas of its own that outlives scene changes: a warning for as long as the game
/// cannot be saved, and on the first screen after start-up a notice that a damaged save was moved aside.
class SaveAlertUi : public Component {
public:
    Ref<Object> imgSaveFailing, imgSaveKept;
    Ref<Text> txtKept;
    /// How long the notice of a damaged save stays, in seconds of real time.
    float noticeTime = 12;

    /// Makes the canvas, unless it is there already.
    static void Create();
    /// Draws the player's eye to the warning, when something was refused because the game cannot be saved.
    static void Insist();

    void OnCreated() override;
    void OnUpdate() override;

private:
    void ShowNoticeOnce();

    static inline Ref<SaveAlertUi> s_instance;
    bool isNoticeShown = false;
    float noticeEnds = 0;
};

}  // namespace game
