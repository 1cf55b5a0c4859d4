/*
 * Gives the screens one interface over the static data managers of the two modes. The template
 * forwards the calls that both managers spell alike, and the two final classes add the arena table
 * and the way of scoring. The mode objects hold only constants; each call reads the manager's
 * present state, so one shared instance per mode is enough.
 */
#include "modes/DuelMode.h"

#include <algorithm>

#include "foundation/GameConfig.h"
#include "foundation/SceneOperator.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/classic/ClassicDentargMatch.h"
#include "modes/rush/RushDataManager.h"
#include "modes/rush/RushDentargMatch.h"

namespace game {
namespace {

/// What the two data managers and opponent models spell alike.
template <class Data, class Model>
class ModeOf : public DuelMode {
public:
    using DuelMode::DuelMode;

    int CurLevel() const override { return Data::curLevel; }
    int LastLevel() const override { return Data::lastGameLev; }
    void ChooseLevel(int number) const override {
        // SetLastGameLev takes no argument, so the level has to be in place before the call.
        Data::curLevel = number;
        Data::SetLastGameLev();
    }
    void DrawPlayOrder() const override { Data::GeneneralPlayOrder(); }
    GameDentargBase& Rival() const override { return Model::GetInstance(); }
    GameResult Result() const override { return Data::gameResult; }
};

class ClassicMode final : public ModeOf<ClassicDataManager, ClassicDentargMatch> {
public:
    ClassicMode()
        : ModeOf(GameMode::classicsolo, 0, "cvsClassicMatch",
                 "The player who gets 2 set points first wins the game") {}

    int ArenaCount() const override { return ClassicDataManager::GetClassicSoloCount(); }
    const ArenaData& Arena(int number) const override {
        // Arena 1 is entry 0. A number outside the table makes at() throw, so a stored LastLevel()
        // needs checking against ArenaCount() first.
        return ClassicDataManager::GetClassicSoloDatas().at(number - 1);
    }
    int Score(bool isSelf) const override {
        const int played = std::min(ClassicDataManager::gameRound, ClassicDataManager::kShootOff);
        const auto sets = ClassicDataManager::isWin.begin();
        // The results are from the player's side, so a set marked win is one the rival lost. After
        // win, fail, win the player has 3 - 1 = 2 and the rival 3 - 2 = 1; a set marked neither
        // way counts for both.
        const auto lost = std::count(sets, sets + played, isSelf ? GameResult::fail : GameResult::win);
        return played - static_cast<int>(lost);
    }
};

class RushMode final : public ModeOf<RushDataManager, RushDentargMatch> {
public:
    RushMode()
        : ModeOf(GameMode::rush, 1, "cvsRushMatch",
                 fmt::format("The player who scores more than their rival in {} seconds wins the game",
                             GameConfig::rushTotalTime)) {}

    int ArenaCount() const override { return RushDataManager::GetRushDataCount(); }
    const ArenaData& Arena(int number) const override {
        return RushDataManager::GetRushDatas().at(number - 1);
    }
    int Score(bool isSelf) const override { return RushDataManager::GetScore(isSelf); }
};

}  // namespace

const DuelMode& DuelMode::Classic() {
    static const ClassicMode mode;
    return mode;
}

const DuelMode& DuelMode::Rush() {
    // Built on the first call, which also fixes the seconds quoted in the rule text.
    static const RushMode mode;
    return mode;
}

Routine DuelMode::StartGameDelay(float delay) {
    co_await Seconds{delay};
    co_await SceneOperator::loadScene();
}

}  // namespace game
