#pragma once

#include <string>

#include "screens/UiHelpers.h"

namespace game {

class DuelMode;
class GameDentargBase;

/// Stages the search for a rival, takes the entry fee when one is "found", and enters the arena. Leaving
/// before that costs nothing.
class MatchingScreen : public Component {
public:
    /// The plates, in shooting order.
    Ref<Object> imgBtmPlayer1, imgBtmPlayer2;
    Ref<Button> btnBack;

    void OnShown() override;
    void OnUpdate() override;

    void ClickBtnBack();
    /// The bridge has found a player of the leaderboard to lend the rival a name and a face.
    void MatchOppentSuccessCallback();

protected:
    /// How a layout paces the search.
    struct Pace {
        float longestSearch;
        float startDelay;  ///< From the rival's appearance to the loading of the range.
    };

    explicit MatchingScreen(Pace layoutPace) : pace(layoutPace) {}

    virtual const DuelMode& Mode() const;
    int GetSelf() const;
    int GetFee() const;
    GameDentargBase& GetAiMatch() const;

    /// Both plates are filled, and the search is about to begin.
    virtual void PrepareSearch() = 0;
    virtual bool IsAskingPlatform() const { return true; }
    /// The search has ended, or is being left.
    virtual void CloseSearch() {}
    /// The rival has a name and a level of skill, but no pictures yet.
    virtual void IntroduceRival(const std::string& /*name*/) {}

    Ref<Object> imgBtmPlayerSelf, imgBtmPlayerMatch;

private:
    void InitData();
    void InitPlayerData(Widget plate, bool isSelf);
    void StartMatch();
    Routine PlayMatchSound();
    Routine StopMatchDelay(float delay);
    void UpdateOpponentInfo();

    const Pace pace;
    /// The search is running; only then can the screen be left.
    bool isMatch = false;
};

}  // namespace game
