#pragma once

#include "modes/GameDentargBase.h"

namespace game {

/// The opponent model of classic matches.
class ClassicDentargMatch : public GameDentargBase {
public:
    static ClassicDentargMatch& GetInstance();

    void GeneralAiBehavio(bool isAiWin) override;
    /// In a set; now and then the rival slips.
    float CalAiOneShootResult() const override;
    /// In a shoot-off, where a rival who is meant to win goes for the centre.
    float CalAiDecvShootResult() const;

private:
    ClassicDentargMatch() : GameDentargBase("Classic") {}

    std::vector<DentargAiData> LoadAiMatchDatas() const override;
    void CalAiEvaluate() override;
    int CalAiLevEvaluate(float score, float wind, float distance, float move, float shootInterval,
                         float totoalTime) const override;
    int GetCurLevel() const override;
    const ArenaData& GetArena(int gameLev) const override;
    int CalMatchEvaluate(int sum) const override;
};

}  // namespace game
