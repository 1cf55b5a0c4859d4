/*
 * Checks the content tables, then walks one ordered list of start-up tasks, either spread over
 * frames by a coroutine or within a single call. Both routes finish by starting the recharge list
 * and setting isGameDataPrepare, and both stop before the first task if a table is broken. The
 * stepped route also waits for the product list and marks start-up as over through Finish.
 */
#include "foundation/GameLoader.h"

#include "economy/equipment/EquipDataManager.h"
#include "economy/rewards/AchievementDataManager.h"
#include "economy/rewards/ChestDataManager.h"
#include "economy/rewards/DailyDataManager.h"
#include "economy/rewards/GiftDataManager.h"
#include "economy/rewards/SignInDataManager.h"
#include "economy/store/RechargeDataManager.h"
#include "engine/App.h"
#include "foundation/CDManager.h"
#include "foundation/ConfTable.h"
#include "foundation/DescManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/SpriteAnimation.h"
#include "modes/challenge/ChallengeDataManager.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/course/GameCourseDataManager.h"
#include "modes/mission/MissionDataManager.h"
#include "modes/prize/PrizeDataManager.h"
#include "modes/rush/RushDataManager.h"
#include "platform/GameSDKManager.h"
#include "shooting/SpecicalTargetsData.h"

namespace game::GameLoader {

struct Task {
    /// Tasks of one step run in the same frame.
    int step;
    void (*run)();
    /// What a direct start logs once this is done.
    const char* progress = nullptr;
};

namespace {

// Stands first in kTasks so that a reset comes before any task that loads data. Finish sets the
// flag, so a later run wipes nothing unless the flag has been cleared again.
void WipeIfAsked() {
    if (!GameDataManager::isReloadOver) GameDataManager::ResetGameData();
}

void SeedFromClock() {
    Random::Seed(std::chrono::system_clock::now().time_since_epoch().count());
}

// Tasks run in array order; the step number only decides where a frame break falls. A new task
// therefore has to stand after whatever it depends on, and next to the others of its step, as
// CheckSignRefresh follows LoadSignData.
constexpr Task kTasks[] = {
    {0, WipeIfAsked},
    {0, SeedFromClock},
    {0, InitSDK, "InitSDK"},
    {0, GameDataManager::Init},
    {0, CDManager::InitCD, "InitCD"},
    {0, MusicManager::InitSoundInfo, "InitSoundInfo"},
    {0, DescManager::Init},
    {0, ChestDataManager::init},
    {0, DailyDataManager::Init},
    {0, AchievementDataManager::init},
    {1, SpriteFrameManager::PreLoadSpriteFrames},
    {2, GiftDataManager::LoadGiftData},
    {2, SignInDataManager::LoadSignData},
    {2, SignInDataManager::CheckSignRefresh, "LoadGameMoney"},
    {3, SpecicalTargetsData::InitData},
    {3, GameDataManager::LoadTrainData, "LoadTrainData"},
    {3, PrizeDataManager::InitPrizeData},
    {4, MissionDataManager::InitMissionData, "InitMissionData"},
    {4, ChallengeDataManager::InitChallengeData, "InitChallengeData"},
    {5, RushDataManager::LoadLocalData},
    {5, ClassicDataManager::LoadLocalData},
    {6, ClassicDataManager::InitClassicData},
    {6, RushDataManager::LoadRushData, "InitMutltyData"},
    {7, EquipDataManager::LoadEquipConf, "LoadEquipConf"},
    {8, GameCourseDataManager::InitGameCourseData, "InitGameCourseData"},
};

/// Loading on with an empty table would shrink the stored flag sets to its size.
bool CheckTables() {
    try {
        ConfTable::CheckAll();
        return true;
    } catch (const ContentError& error) {
        App::Fail(fmt::format("The game's data is damaged; please install it again.\n{}", error.what()));
        return false;
    }
}

void DataIsReady() {
    GameSDKManager::s_instance->HideBanner();
    GameDataManager::isGameDataPrepare = true;
    Log::Info("isGameInit end");
}

}  // namespace

Routine LoadInSteps(Ref<Component> owner) {
    if (!CheckTables()) co_return;
    int step = 0;
    for (const Task& task : kTasks) {
        // The exchange stores the new step and yields the previous one, so a wait happens only
        // where the number changes. The ten tasks of step 0 run without a wait, and
        // SpriteFrameManager, in step 1, starts a frame later.
        if (task.step != std::exchange(step, task.step)) co_await NextFrame{};
        task.run();
    }
    co_await NextFrame{};
    RechargeDataManager::InitRechargeDataList(owner);
    // A frame passes before the status is first read; any status but loading ends the wait.
    do {
        co_await NextFrame{};
    } while (RechargeDataManager::loadPriductsStatus == LoadProductsStatus::loading);
    Finish();
    DataIsReady();
}

bool LoadAtOnce(Ref<Component> owner) {
    if (!CheckTables()) return false;
    for (const Task& task : kTasks) {
        task.run();
        if (task.progress) Log::Info("{}", task.progress);
    }
    // The product list may still be loading when this function returns, as nothing here waits for
    // it.
    RechargeDataManager::InitRechargeDataList(owner);
    Log::Info("InitRechargeDataList");
    DataIsReady();
    return true;
}

void Finish() {
    GameDataManager::isGameInit = true;
    GameDataManager::isReloadOver = true;
}

void InitSDK() {
    GameConfig::isUseSDK = Android::IsAndroid() && !GameConfig::isTestInAndrior;
    const Ref<GameSDKManager> bridge = GameSDKManager::Create();
    GameDataManager::ReadLocalTrainData();
    bridge->ShowInterstitial();
}

}  // namespace game::GameLoader
