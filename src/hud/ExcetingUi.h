#pragma once

#include "foundation/Game.h"

namespace game {

enum class GameDifficult { low, normal, hard };

/// The excitement meter of timed games (ui/hud/Meter). Good arrows fill it and bad ones drain it; once it is
/// full, the archer is excited for a few seconds.
class ExcetingUi : public Component {
public:
    Ref<Image> imgExceting;  ///< Shown while excited.

    float excetingPrecent = 0;  ///< How full it is.
    float excetingValue = 0;    ///< The share of the excitement that is left.
    float curExcetingTime = 0;

    /// `score` is the arrow's precision; 0 for a miss.
    void RefreshExcetingPercentWithScore(float score, GameDifficult difficulty);
    bool IsInExceting() const { return curExcetingTime > 0; }

    void OnLoaded() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetFill(float fill);
    void Excite();
    void CalmDown();
    void PopText(std::string_view name);

    Ref<Slider> sldAddExceting, sldExceting;
    Ref<Object> imgExcetingTime;
};

}  // namespace game
