#pragma once

#include "screens/arena/MatchingScreen.h"

namespace game {

/// A plainer, shorter search (menus/arena/PlainMatching), whose plates fly in from the sides. It can take the
/// place of `ClassicMatchUi`.
class ClassicMatching : public MatchingScreen {
public:
    ClassicMatching() : MatchingScreen({.longestSearch = 5, .startDelay = 1}) {}

    void OnCreated() override;

private:
    void PrepareSearch() override;
    Routine PlayerFlyOut();

    /// Where the plates wait.
    Vec3 posPlayer1Bottom{0}, posPlayer2Bottom{0};
};

class RushMatching : public ClassicMatching {
    const DuelMode& Mode() const override;
};

}  // namespace game
