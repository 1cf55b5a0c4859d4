#pragma once

#include "screens/arena/MatchingScreen.h"

namespace game {

/// "cvsClassicMatch": the search with the prize, levels and flags, and a tip for newcomers.
class ClassicMatchUi : public MatchingScreen {
public:
    Ref<Text> txtAward;
    /// One of its children is shown.
    Ref<Object> tips;

    ClassicMatchUi() : MatchingScreen({.longestSearch = 7, .startDelay = 0.5f}) {}

private:
    void PrepareSearch() override;
    bool IsAskingPlatform() const override;
    void CloseSearch() override;
    void IntroduceRival(const std::string& name) override;

    void SetAward();
    void ShowTips();
    /// The experience level that the rival appears to have: above the player's if it shoots better.
    int CalOppentLev() const;
};

/// "cvsRushMatch".
class RushMatchUi : public ClassicMatchUi {
    const DuelMode& Mode() const override;
};

}  // namespace game
