/*
 * Changes scenes, either directly by name or in the background for the range that the current game
 * needs. The background path goes from the game mode to a level or arena record, from its scene
 * number to a row of the range table, and so to the name that is loaded.
 */
#include "foundation/SceneOperator.h"

#include "foundation/GameDataManager.h"
#include "foundation/PublicFunction.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/rush/RushDataManager.h"

namespace game {
namespace {

/// By scene number - 1.
constexpr std::array kRanges{"TrainCenterScene", "OlympicsCenter",  "SpringparkScene",
                             "SummerparkScene",  "AutumnparkScene", "WinterparkScene"};

}  // namespace

void SceneOperator::GotoScene(std::string_view sceneName) {
    Scenes::Change(sceneName);
}

void SceneOperator::BackToLoadingMenu() {
    GameDataManager::isReLoadWithNetWorksProg = true;
    GotoScene("Loading");
}

Routine SceneOperator::loadScene() {
    async = Scenes::LoadInBackground(GetGameSceneName());
    while (!async.IsDone()) co_await NextFrame{};
}

int SceneOperator::GetGameSceneId() {
    const auto sceneOf = [](const auto* record) { return record ? record->scene : 1; };
    switch (GameDataManager::gameMode) {
        case GameMode::classicsolo: return sceneOf(ClassicDataManager::GetCurClassicData());
        case GameMode::rush: return sceneOf(RushDataManager::GetCurRushData());
        default: return sceneOf(GameDataManager::GetGameLevData());
    }
}

std::string SceneOperator::GetGameSceneName() {
    // Scene 3 gives "SpringparkScene"; a number outside 1 to 6 finds no row and falls back to
    // "TrainCenterScene".
    const auto* range = RowById(kRanges, GetGameSceneId());
    return range ? *range : kRanges.front();
}

}  // namespace game
