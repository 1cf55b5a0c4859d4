#pragma once

#include "modes/GameDentargBase.h"

namespace game {

/// The opponent model of rush races, in which a rival's pace counts as much as its aim.
class RushDentargMatch : public GameDentargBase {
public:
    static RushDentargMatch& GetInstance();

    /// Seconds until the rival's next shot.
    float CalAiShootInterval() const;

private:
    RushDentargMatch() : GameDentargBase("Rush") {}

    std::vector<DentargAiData> LoadAiMatchDatas() const override;
    void CalAiEvaluate() override;
    int CalAiLevEvaluate(float score, float wind, float distance, float move, float shootInterval,
                         float totoalTime) const override;
    int GetCurLevel() const override;
    const ArenaData& GetArena(int gameLev) const override;
    int CalMatchEvaluate(int sum) const override;
};

}  // namespace game
