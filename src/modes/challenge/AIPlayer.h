#pragma once

#include <string>
#include <vector>

namespace game {

/// How a simulated player's run stands.
struct ChallegeAIData {
    int round = 0;
    int surplusArrowCount = 0;
    int curRoundArrows = 0;
    int totalArrows = 0;
    int totalRings = 0;
    int curArrowRing = 0;  ///< 0 once the player is out.
    bool isCurArrowPerf = false;
    bool isFinish = false;  ///< Out of arrows.
};

/// One of the challenge's field. All of its arrows are planned before the run.
class AIPlayer {
public:
    /// What a plan holds for a bull's-eye, which is worth 10 rings.
    static constexpr int kBullsEye = 11;

    int id = 0;
    int level = 1;
    std::string playerName;
    /// The total that the plan is built around; its arrows add up to roughly that.
    int preTotalRings = 0;
    int preTotalArrowCount = 0;
    /// The planned results, in shooting order.
    std::vector<int> arrowRst;
    ChallegeAIData aiChallengeData;

    /// The arrows that a result earns, for the field and the player alike.
    static int ArrowsWonBy(int result);

    void InitData(int index);
    void RefreshAiRoundData();
    void SimulateOneShoot();
    /// The next planned result; 0 once the plan is used up.
    int CalOneShootResult() const;

    // The plan (AIPlayerPlan.cpp)
    /// Plans a run that suits `level`.
    void InitLevData();
    /// Draws one of the kinds of scoring arrow that are left: 0 a nine, 1 a ten, 2 a bull's-eye.
    static int GetAddType(int nines, int tens, int perfects);
};

}  // namespace game
