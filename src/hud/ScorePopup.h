#pragma once

#include "foundation/Game.h"

namespace game {

/// Gives the pop-up of a shot's points the look that they deserve.
class ScorePopup : public Component {
public:
    Ref<Text> text;
    Color missColor, greatColor;
    int greatScore = 9;
    /// Shown from `greatScore` up.
    Ref<Object> shine;

    void Dress(int score);
};

}  // namespace game
