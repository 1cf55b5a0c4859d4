/*
 * Builds a game scene around the chosen mode: the controller is created from the mode's table
 * entry, and the `CreateBridle...` methods then fill `listBridleFrame` with targets. Later calls
 * find a target by its place in that list, so the order of creation carries meaning: in a classic
 * match the place is the shooter's index, elsewhere the front entry is the current target.
 * `GameDataManager::gameMode` has to be set before `OnCreated` reads it; a direct start does so
 * through `ChooseGame`. The methods that loop over `shooters` work with however many are
 * registered at the time of the call.
 */
#include "shooting/GameSenceInitor.h"

#include "foundation/GameDataManager.h"
#include "foundation/GameLoader.h"
#include "foundation/MusicManager.h"
#include "foundation/PublicFunction.h"
#include "foundation/ResourceManager.h"
#include "foundation/SceneOperator.h"
#include "modes/challenge/AIChallegeDataManager.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/classic/ClassicDentargMatch.h"
#include "modes/mission/MissionDataManager.h"
#include "modes/prize/PrizeDataManager.h"
#include "modes/rush/RushDataManager.h"
#include "modes/rush/RushDentargMatch.h"
#include "shooting/GameLevTargetManager.h"
#include "shooting/ShooterManager.h"
#include "shooting/targets/BridleManager.h"
#include "shooting/targets/TargetMovement.h"

namespace game {
namespace {

/// By `GameMode`.
constexpr std::array kControllers{"GameController", "MissionController",   "ClassicController",
                                  "RushController", "ChallengeController", "CourseController",
                                  "PrizeController"};

/// By `TargetType`.
constexpr std::array kTargets{"StandBridle",
                              "LineMoveBridle",
                              "OlympicBridle",
                              "CircularMoveBridle",
                              "DiamondMoveTarget",
                              "VerticalLineMoveBridle",
                              "SArcMoveTarget",
                              "HeartMoveTarget",
                              "PeachMoveTarget",
                              "balloongroup",
                              "lipinggroup",
                              "bottlegroupPlat",
                              "bottlegroupmxn",
                              "LineObstacleMoveBridle",
                              "VerticalObstaMoveBridle",
                              "StandObstaBridle"};

/// How long a retired target takes to slide out of sight.
constexpr float kRetireTime = 1;

// A type beyond the table falls back to the first template, so a bad value in the level data still
// yields a target.
std::string TargetTemplate(TargetType type) {
    const auto* name = ItemAt(kTargets, static_cast<int>(type));
    return fmt::format("target/{}", name ? *name : kTargets.front());
}

// Draws the movement for a rush. Arena 1 picks evenly among four movements. Other arenas draw from
// the whole range of types, and a draw that is not a common movement becomes `line`, which
// therefore comes up more often than the rest.
TargetType DrawRushTarget() {
    using enum TargetType;
    if (RushDataManager::curLevel == 1)
        return std::array{line, VerticalLine, circular, diamond}[Random::Range(0, 4)];
    const auto type = static_cast<TargetType>(Random::Between(0, TargetMovement::moveTypeCount));
    return TargetMovement::IsCommonMoveTarget(type) ? type : line;
}

/// The shooter whose turn it is. The player is shooter 0, whoever opens.
int ClassicShooterIndex() {
    const int turn = ClassicDataManager::curPlayerIndex;
    // With `self` at 2 the turn is mirrored: turn 0 belongs to shooter 1 and turn 1 to shooter 0.
    // Otherwise turn and shooter are the same number.
    return ClassicDataManager::GetCurClassicData()->self == 2 ? 1 - turn : turn;
}

}  // namespace

COMPONENT(GameSenceInitor, Component) {
    FIELDS(isTest, gamemode, level, gameSence);
}

Ref<GameSenceInitor> GameSenceInitor::Find() {
    const Ref<Object> holder = Object::FindActive("SenceInit");
    return holder ? holder->Get<GameSenceInitor>() : nullptr;
}

// The test data comes first because it sets the mode from which `InitGameController` picks the
// controller.
void GameSenceInitor::OnCreated() {
    if (isTest) LoadingDataForTest();
    InitGameController();
    MusicManager::StopMusic();
    MusicManager::PlayBGM(GetSenceId());
}

void GameSenceInitor::LoadingDataForTest() {
    // Data that is already loaded means that the mode was chosen on the normal way in, so the
    // scene's own test values must not replace it.
    if (GameDataManager::isGameInit) return;
    isTest = false;
    if (GameLoader::LoadAtOnce(*this)) ChooseGame(gamemode, level);
}

// Sets the mode together with the number that its data manager reads, then prepares the goals, the
// rival or the field from them. The number has to be stored before the reset call that uses it. A
// mode that is not listed leaves everything as it was.
void GameSenceInitor::ChooseGame(GameMode mode, int number) {
    switch (mode) {
        case GameMode::train:
            GameDataManager::gameMode = mode;
            GameDataManager::curTrainLevel = number;
            return GameLevTargetManager::ResetTargetData();
        case GameMode::mission:
            GameDataManager::gameMode = mode;
            // Slots count from 1 and the pool from 0, so slot 1 becomes index 0.
            MissionDataManager::curIndex = number - 1;
            return GameLevTargetManager::ResetTargetData();
        case GameMode::classicsolo:
            GameDataManager::gameMode = mode;
            ClassicDataManager::curLevel = number;
            return ClassicDentargMatch::GetInstance().ResetAiData();
        case GameMode::rush:
            GameDataManager::gameMode = mode;
            RushDataManager::curLevel = number;
            return RushDentargMatch::GetInstance().ResetAiData();
        case GameMode::challenge:
            GameDataManager::gameMode = mode;
            // `number` plays no part here or in the prize draw.
            ChallengeDataManager::ResetChallengeData();
            return AIChallegeDataManager::PrepareField(ChallengeDataManager::GetChallengeBestRings());
        case GameMode::drawPrize:
            GameDataManager::gameMode = mode;
            return PrizeDataManager::ResetPrizeGameData();
        default: return;
    }
}

void GameSenceInitor::InitGameController() {
    const GameMode mode = GameDataManager::gameMode;
    // The table follows the order of `GameMode`: a new mode needs its entry at the same position,
    // and `at` throws for a value beyond the end.
    gameController =
        ResourceManager::CreateGameObj(fmt::format("core/{}", kControllers.at(static_cast<int>(mode))));

    const bool hidesMarkers =
        mode == GameMode::classicsolo || mode == GameMode::rush || mode == GameMode::drawPrize;
    // Both the scenery root and the markers are optional; a scene without them is left alone.
    if (const Ref<Object> markers = gameSence ? gameSence->Find("distance_meter") : nullptr;
        markers && hidesMarkers) {
        markers->Hide();
    }
}

int GameSenceInitor::GetSenceId() const {
    return SceneOperator::GetGameSceneId();
}

// ---- Targets

Ref<BridleManager> GameSenceInitor::AddTarget(TargetType type) {
    // The list keeps the root of the template, while callers get the `BridleManager` of its child
    // "bridle". Retiring a target destroys the root and with it the child.
    listBridleFrame.push_back(ResourceManager::CreateGameObj(TargetTemplate(type)));
    return listBridleFrame.back()->Find<BridleManager>("bridle");
}

Ref<BridleManager> GameSenceInitor::TargetAt(int index) const {
    return listBridleFrame.at(index)->Find<BridleManager>("bridle");
}

// Creates all targets of the level at once and gives each its place by index. It needs a current
// level record, so it does not suit a mode without one.
void GameSenceInitor::CreateBridle() {
    const GameLevData& record = *GameDataManager::GetGameLevData();
    for (int index = 0; index < record.bridleCount; ++index) {
        const Ref<BridleManager> target = AddTarget(record.bridleMoveType);
        // The record's number selects an obstacle by name: 2 shows "obstacle2". A template without
        // that child simply shows none.
        if (const Ref<Object> obstacle =
                listBridleFrame.back()->Find(fmt::format("obstacle{}", record.obstacle))) {
            obstacle->Show();
        }
        target->InitBridleDist(index);
        target->AddShooter(0);
    }
}

void GameSenceInitor::CreateBridleForCourse() {
    const Ref<BridleManager> target = AddTarget(TargetType::stationary);
    target->InitBridleDistCourse();
    target->AddShooter(0);
}

// Target and shooter share an index, which `GetCurBridle` and `GetOtherBridle` rely on. `shooters`
// has to be filled before this call, or no target is created.
void GameSenceInitor::CreateBridleForClassic() {
    for (int index = 0; index < std::ssize(shooters); ++index) {
        AddTarget(ClassicDataManager::GetCurClassicData()->bridleMoveType)->AddShooter(index);
    }
    // Distances are set in a second pass, the same one that is used to place existing targets
    // again.
    ResetBridlesForClassic();
}

void GameSenceInitor::ResetBridlesForClassic() {
    for (int index = 0; index < std::ssize(shooters); ++index) TargetAt(index)->ResetClassicBridleDist(index);
}

void GameSenceInitor::CreateBridleForRush() {
    // The drawn type is also written into the current rush record, so that readers of the record
    // see the movement actually in play.
    const TargetType type = RushDataManager::GetCurRushData()->bridleMoveType = DrawRushTarget();
    Log::Warning("create target:{}", TargetTemplate(type));
    const Ref<BridleManager> target = AddTarget(type);
    target->ResetRushBridleDist();
    // Both shooters share this one target, so it is index 0 for either of them.
    target->AddShooter(0);
    target->AddShooter(1);
}

Ref<Object> GameSenceInitor::GetCurBridle() const {
    // Outside classic matches index 0 is enough, because `CheckOverBridleLife` removes used-up
    // targets from the front.
    return TargetAt(GameDataManager::gameMode == GameMode::classicsolo ? ClassicShooterIndex() : 0)->object();
}

Ref<Object> GameSenceInitor::GetOtherBridle() const {
    if (GameDataManager::gameMode != GameMode::classicsolo) return nullptr;
    return TargetAt(1 - ClassicShooterIndex())->object();
}

// With two targets and a `bridleDistLife` of 3, the third hit on the front one retires it and
// returns true. The remaining target then stays however often it is hit, since the last one is
// never removed.
bool GameSenceInitor::CheckOverBridleLife() {
    const GameLevData* record = GameDataManager::GetGameLevData();
    if (!record || listBridleFrame.size() <= 1 || TargetAt(0)->hitCount < record->bridleDistLife)
        return false;
    TargetAt(0)->isLifeOver = true;
    listBridleFrame.front()->Destroy(kRetireTime);
    // The entry goes at once although the object exists for another `kRetireTime`; from here on
    // index 0 is the next target.
    listBridleFrame.erase(listBridleFrame.begin());
    ++bridleIndex;
    return true;
}

// ---- Shooters

Ref<ShooterManager> GameSenceInitor::GetShooterManager(int idx) const {
    return shooters.at(idx)->Get<ShooterManager>();
}

void GameSenceInitor::ResetShooters() {
    for (int index = 0; index < std::ssize(shooters); ++index) ResetShooter(index);
}

void GameSenceInitor::ResetShooter(int index) {
    // The index goes along so that the new arrow is credited to its shooter.
    GetShooterManager(index)->NewRoundPrepare(index);
}

}  // namespace game
