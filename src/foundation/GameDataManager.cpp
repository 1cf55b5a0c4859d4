/*
 * Loads the player's state from the settings into static members and applies changes to it. Init
 * settles the data version and then lets LoadGameData fill the members, on which the other
 * operations rely. Most changes hand Stored::Set both the key and the member, so that memory and
 * store move together. Balances pass through ChangeBalance, which refuses to go below zero.
 * Experience goes from ChangeExp to CalLev, which works out the level and tells the equipment,
 * event and tracking code when it rises.
 */
#include "foundation/GameDataManager.h"

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameEventManager.h"
#include "foundation/PrefsArrayStore.h"
#include "foundation/PublicFunction.h"
#include "foundation/Stored.h"
#include "modes/challenge/ChallengeDataManager.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/mission/MissionDataManager.h"
#include "modes/prize/PrizeDataManager.h"
#include "platform/UmengTrack.h"
#include "screens/CountryManager.h"

// The player's state. Statistics are in GameStatistics.cpp, and the training records in TrainingRecords.cpp.
namespace game {
namespace {

constexpr int kFirstGold = 1000;
constexpr int kFirstPropCount = 3;
constexpr int kTestTickets = 99;
constexpr int kMaxLevel = 999;
constexpr int kMaxUserId = 999999;
/// Native advertisements spare new players until they have unlocked more than this.
constexpr int kLastLevelWithoutNativeAds = 5;

// A refused change leaves both the balance and the store as they were. With 100 held, -100 passes
// and leaves 0, while -101 is refused. The saturating sum matters, because a large gain that
// wrapped below zero would be taken for an overdraft.
bool ChangeBalance(std::string_view key, int& balance, int count) {
    const int sum = SaturatingAdd(balance, count);
    if (sum < 0) return false;
    Stored::Set(key, balance, sum);
    return true;
}

std::string ShownId(int id) {
    return "player" + ToText(id);
}

// Null for a kind that has no slot, so callers test the result before using it.
int* HeldProps(GamePropType type) {
    return RowById(GameDataManager::propCounts, static_cast<int>(type));
}

int LoadLevel() {
    const int level = Settings::GetInt("GameLev", 1);
    // A level above kMaxLevel is capped in memory only. One below 1 is written back as 1, since
    // the sums of experience count up from there.
    if (level >= 1) return std::min(level, kMaxLevel);
    Settings::SetInt("GameLev", 1);
    UmengTrack::Track(UmengTrack::levup, 1);
    return 1;
}

int LoadUserId() {
    int id = Stored::Count("ClassicUsrId");
    // Drawn ids start at 1, so 0 can stand for a player who has none yet. The id is stored as soon
    // as it is drawn, which keeps it the same in later runs.
    if (id == 0) Stored::Set("ClassicUsrId", id, Random::Between(1, kMaxUserId));
    return id;
}

std::vector<int> LoadPropCounts() {
    std::vector<int> counts = PrefsArrayStore::GetIntList("propCounts");
    // Only an empty list earns the starting counts. A player who has used up every prop has a list
    // of zeros, which is not empty.
    if (counts.empty()) {
        counts.assign(GameDataManager::propCount, kFirstPropCount);
        PrefsArrayStore::SetIntList("propCounts", counts);
    }
    // Brings a stored list to one slot for each kind, as GetPropCount and ChangeProp index into
    // it. A stored 5, -2 becomes 5, 0, 0.
    counts.resize(GameDataManager::propCount);
    for (int& count : counts) count = std::max(count, 0);
    return counts;
}

}  // namespace

void GameDataManager::Init() {
    ResetScreenScale();
    // The comparison has to come before the new version is written, or the two would match every
    // time.
    isNeedRefreshData = Settings::GetInt("GameDataVersion") != GameConfig::dataVersion;
    if (isNeedRefreshData) Settings::SetInt("GameDataVersion", GameConfig::dataVersion);
    LoadGameData();
    CountryManager::InitCountryList();
}

void GameDataManager::ResetScreenScale() {
    screenScale = Screen::Size() / GameConfig::designResolution;
}

void GameDataManager::LoadGameData() {
    fixedDeltaTime = Clock::PhysicsStep();
    gameFailedTime = 0;

    const bool isTest = GameConfig::isTestData;
    ticket = Stored::Count("GameTicket", isTest ? kTestTickets : GameConfig::ticketCount);
    gold = Stored::Count("GameGold", isTest ? 0 : kFirstGold);
    diamond = Stored::Count("GameDiamond");
    exp = Stored::Count("GameExp", isTest ? GameConfig::testInitExp : 0);
    lev = LoadLevel();
    strenth = Stored::Count("GameStrenth", GameConfig::maxStrenthRestroeThreshold);
    signCount = Stored::Count("signCount");
    videoCount = Stored::Count("videoCount");
    propCounts = LoadPropCounts();
    userId = LoadUserId();
    showUserId = ShownId(userId);

    isAdvOn = Stored::Flag("isAdvOn", true);
    isGuidClassic = Stored::Flag("isGuidClassic");
    isGuidChallenge = Stored::Flag("isGuidChallenge");
    isGuidTraining = Stored::Flag("isGuidTraining");
    isGuidRush = Stored::Flag("isGuidRush");
    isSetFlag = Stored::Flag("isSetFlag");
    isSinglePrize = Stored::Flag("isSinglePrize");
    isLike = Stored::Flag("isLike");
    isNewTraining = Stored::Flag("isNewTraining");
    // A data reload does not send the player back to the tutorial.
    if (!isPassCourse) isPassCourse = Stored::Flag("isPassCourse");

    LoadStasticsData();
}

void GameDataManager::ResetGameData() {
    // The members in memory keep their values until LoadGameData runs again, and an isPassCourse
    // that is already true stays true even then.
    Settings::DeleteAll();
}

bool GameDataManager::ChangeGold(int count) {
    return ChangeCurrecy(CurrencyType::gold, count);
}

bool GameDataManager::ChangeDiamond(int count) {
    return ChangeCurrecy(CurrencyType::diamond, count);
}

bool GameDataManager::ChangeCurrecy(CurrencyType type, int count) {
    // Any type other than gold is booked as diamonds.
    if (type != CurrencyType::gold) return ChangeBalance("GameDiamond", diamond, count);
    if (!ChangeBalance("GameGold", gold, count)) return false;
    // Gains also raise the lifetime total, but spending does not lower it. SetStaticData takes the
    // new total, not the difference, hence the sum.
    if (count > 0) SetStaticData(GameStasticsType::winTotalGold, SaturatingAdd(winGold, count));
    return true;
}

bool GameDataManager::ChangeStrenth(int count) {
    return ChangeBalance("GameStrenth", strenth, count);
}

bool GameDataManager::ChangeTicket(int count) {
    return ChangeBalance("GameTicket", ticket, count);
}

void GameDataManager::ReceiveAwards(const std::vector<AwardType>& awtypes, const std::vector<int>& awards) {
    // The shorter list sets the number of pairs, so three types with two amounts pay the first
    // two.
    for (size_t i = 0; i < std::min(awtypes.size(), awards.size()); ++i) {
        switch (awtypes[i]) {
            case AwardType::gold: ChangeGold(awards[i]); break;
            case AwardType::diamond: ChangeDiamond(awards[i]); break;
            case AwardType::strength: ChangeStrenth(awards[i]); break;
            default: break;
        }
    }
}

bool GameDataManager::ChangeProp(GamePropType type, int count) {
    int* held = HeldProps(type);
    if (!held) return false;
    const int sum = SaturatingAdd(*held, count);
    *held = std::max(sum, 0);
    if (sum < 0) return false;
    PrefsArrayStore::SetIntList("propCounts", propCounts);
    return true;
}

int GameDataManager::GetPropCount(GamePropType type) {
    const int* held = HeldProps(type);
    return held ? *held : 0;
}

int GameDataManager::GetPropPrice(GamePropType type) {
    return type == GamePropType::bullseye ? 5 : 3;
}

int GameDataManager::GetPropLimit(GamePropType type) {
    return type == GamePropType::bullseye ? 1 : 2;
}

void GameDataManager::ChangeExp(int count) {
    // The total must be updated first, because CalLev reads exp.
    Stored::Set("GameExp", exp, SaturatingAdd(exp, count));
    CalLev();
}

// The cost grows by increaseExp with each level, starting from baseExp for level 2. With a baseExp
// of 100 and an increaseExp of 50, levels 2, 3 and 4 cost 100, 150 and 200.
int GameDataManager::GetLevNeedExp(int level) {
    return GameConfig::baseExp + (level - 2) * GameConfig::increaseExp;
}

int GameDataManager::GetCurLevNeedExp() {
    // Returning exp itself makes GetCurLevGradeExp 0 until baseExp is reached.
    if (exp < GameConfig::baseExp) return exp;
    int sum = 0;
    for (int level = 2; level <= lev; ++level) sum += GetLevNeedExp(level);
    return sum;
}

int GameDataManager::GetCurLevGradeExp() {
    return exp - GetCurLevNeedExp();
}

float GameDataManager::CalPrecentGrade() {
    // The cap matters at kMaxLevel, where experience can go on growing past the cost of a further
    // level. The cast avoids a whole-number division.
    return std::min(1.0f, static_cast<float>(GetCurLevGradeExp()) / GetLevNeedExp(lev + 1));
}

void GameDataManager::CalLev() {
    // Past this point GetCurLevNeedExp returns the true sum for lev rather than exp, and the loop
    // below starts from that sum.
    if (exp < GameConfig::baseExp) return;
    int level = lev;
    // One gain can cross several levels. With a baseExp of 100, an increaseExp of 50 and 260
    // earned at level 1, needed goes to 100, 250 and then 450, which is too much, so the level
    // becomes 3. The level never falls here.
    for (int needed = GetCurLevNeedExp(); level < kMaxLevel; ++level) {
        needed += GetLevNeedExp(level + 1);
        if (needed > exp) break;
    }
    if (level == lev) return;

    // Stored before the calls below, which pass lev on. A jump of several levels gives a single
    // event and a single track call, both with the final level.
    Stored::Set("GameLev", lev, level);
    EquipDataManager::CheckHasUnlockedEquip(EquipUnlockCond::levup);
    if (EquipDataManager::GetEquipLevPushData(lev))
        GameEventManager::NoticeTriggerEvent(GameEventType::levup, lev);
    UmengTrack::Track(UmengTrack::levup, lev);
}

void GameDataManager::FinishCourse() {
    Stored::Set("isPassCourse", isPassCourse, true);
}

void GameDataManager::GuidTraingingOver() {
    Stored::Set("isGuidTraining", isGuidTraining, true);
}

void GameDataManager::FinishClassicGuid() {
    Stored::Set("isGuidClassic", isGuidClassic, true);
}

void GameDataManager::FinishRushGuid() {
    Stored::Set("isGuidRush", isGuidRush, true);
}

void GameDataManager::FinishChallengeGuid() {
    Stored::Set("isGuidChallenge", isGuidChallenge, true);
}

void GameDataManager::FinishSetFlag() {
    Stored::Set("isSetFlag", isSetFlag, true);
}

void GameDataManager::FinishSinglePrize() {
    Stored::Set("isSinglePrize", isSinglePrize, true);
}

void GameDataManager::SetRate() {
    Stored::Set("isLike", isLike, true);
}

void GameDataManager::NewSign() {
    ChangeBalance("signCount", signCount, 1);
}

void GameDataManager::NewVideo() {
    ChangeBalance("videoCount", videoCount, 1);
}

const GameLevData* GameDataManager::GetGameLevData() {
    switch (gameMode) {
        case GameMode::train: return GetTrainLevData(curTrainLevel);
        case GameMode::mission: return MissionDataManager::GetCurMissionLevData();
        case GameMode::challenge: return ChallengeDataManager::GetCurRoundData();
        case GameMode::drawPrize: return PrizeDataManager::GetCurLevData();
        default: return nullptr;
    }
}

TargetType GameDataManager::GetBridleType() {
    // Generic because classic solo has a record type of its own. A mode without a record counts as
    // stationary.
    const auto typeOf = [](const auto* record) {
        return record ? record->bridleMoveType : TargetType::stationary;
    };
    return gameMode == GameMode::classicsolo ? typeOf(ClassicDataManager::GetCurClassicData())
                                             : typeOf(GetGameLevData());
}

bool GameDataManager::IsShowNative() {
    // All conditions must hold, so level 5 still shows no native advertisement and level 6 can.
    return isReloadOver && isGameInit && !isReLoadWithNetWorksProg &&
           unlockTrainLevel > kLastLevelWithoutNativeAds;
}

void GameDataManager::GeneralOtherId() {
    // Draws again on a clash, so that the rival never carries the player's own id. The player's
    // userId must be loaded by then.
    do {
        otherId = Random::Between(1, kMaxUserId);
    } while (otherId == userId);
    otherShowUserId = ShownId(otherId);
}

}  // namespace game
