// The training HUD in a challenge run: the live ranking, and the boards before, between and after the rounds.
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/SceneOperator.h"
#include "hud/GameUiManger.h"
#include "hud/RingsManager.h"
#include "modes/challenge/AIChallegeDataManager.h"
#include "modes/challenge/AIManager.h"
#include "platform/GameSDKManager.h"
#include "screens/Spinner.h"
#include "screens/UIBaseManager.h"
#include "screens/WebPicture.h"
#include "shooting/GameControl.h"

namespace game {
namespace {

using Challenge = ChallengeDataManager;

// Ranks 1 to 3 show a medal in place of their number.
constexpr int kMedals = 3;
// The ticker stops once it has counted this many updates for one arrow.
constexpr int kSimulatedRows = 9;
/// For the plate of somebody who has yet to shoot.
constexpr int kNoArrow = -1;

// The number picks either a medal or a result plate: ShowPlace asks for 13 to 15, GetResultBtmPath
// for 16 to 19 and 21.
std::string NumberedSprite(int number) {
    return fmt::format("UISprite/Challenge/archery_phb_{}", number);
}

// The player shares the rank table with the simulated shooters and is told apart by an id equal to
// playerCount.
bool IsPlayer(const CurRoundRankRst& entry) {
    return entry.id == AIChallegeDataManager::playerCount;
}

// Call this just for entries that are not the player. The table loops test IsPlayer first, and
// ShowLastArrow gets its rows from StaleRows, which leaves the player out.
const ChallegeAIData& RunOf(const CurRoundRankRst& entry) {
    return AIChallegeDataManager::GetAiPlayerData(entry.id).aiChallengeData;
}

/// The simulated rows, from 0, that the ticker has not yet brought up to date.
std::vector<int> StaleRows() {
    std::vector<int> rows;
    for (int row = 0; row < std::ssize(Challenge::curRankList); ++row) {
        const CurRoundRankRst& entry = Challenge::curRankList[row];
        // RefreshOneRank sets isUpdate, so a row that it has drawn is not listed again while the
        // flag stands.
        if (!IsPlayer(entry) && !entry.isUpdate) rows.push_back(row);
    }
    return rows;
}

// The plate depends on the last arrow alone, not on the total. Pass kNoArrow to get the plate for
// a shooter without an arrow.
void ShowResult(Widget row, int total, int lastRing) {
    SetText(row, "txtArrowRslt", total);
    ChildOf<Image>(row, "btmArrowRslt")->overrideSprite =
        Sprite::Load(GameUiManger::GetResultBtmPath(lastRing));
}

// Both the number and the medal are switched on each call, because a row may hold a medal rank now
// and a plain one after the next ranking.
void ShowPlace(Widget row, int rank) {
    const bool hasMedal = rank <= kMedals;
    SetText(row, "txtRank", rank);
    SetShown(row, "txtRank", !hasMedal);
    SetShown(row, "imgRankBtm", hasMedal);
    // Rank 1 loads number 13 and rank 3 loads 15. Rank 4 never gets here and shows its number
    // instead.
    if (hasMedal) ChildOf<Image>(row, "imgRankBtm")->sprite = Sprite::Load(NumberedSprite(rank + 12));
}

}  // namespace

// ---- The start of a round

void GameUiManger::LoadChallengeGameData() {
    // These belong to a training level's goals and progress. The restart button goes too, so a run
    // can't be restarted from the pause panel.
    for (const char* name : {"txtLev", "palGoal", "progress", "palScore/imgStars"})
        SetShown(btmGameData, name, false);
    SetShown(btmGameData, "palRound", true);
    SetShown(palPause, "btnRestart", false);
    txtTargetScore->text = fmt::format("/{}", Challenge::fullRings);
    ShowOwnHead(btmGameData);
    // FinishChallengeGame shows and moves this panel, so it has to be found before a run can end.
    palFinish = ChildOf(cvsPause, "palFinish");
    palCurRank->Show();
    InitPalCurRank();

    // curIndex counts rounds from 0, so the board with the player's records opens the first round
    // only. It hides itself after timeTurnToPlayer.
    if (Challenge::curIndex > 0) return;
    const Ref<Object> board = ChildOf(cvsTarget, "palGameTarget");
    SetChallegeBeginBorder(board);
    board->Show();
    Run(UIBaseManager::HideObjDelay(GameConfig::timeTurnToPlayer, board));
}

void GameUiManger::SetChallegeBeginBorder(Widget palTarget) {
    SetText(palTarget, "txtHistoryData", Challenge::GetChallengeBestRings());
    SetText(palTarget, "txtHistoryRoundData", Challenge::GetChallengeBestRound());
}

void GameUiManger::InitTargetBorder() {
    // This runs in every mode: the call is virtual, does nothing in the training HUD and fills the
    // goal rows in the mission HUD. The record and level number below are for training alone.
    SetTargetBorder(palTargetInTarget);
    if (GameDataManager::gameMode != GameMode::train) return;
    const int level = GameDataManager::curTrainLevel;
    SetText(ChildOf(cvsTarget, "palGameTarget"), "txtHistoryData", GameDataManager::GetTrainHisRcd(level));
    txtLevel->text = fmt::format("Level {}", level);
}

// ---- The player's picture

void GameUiManger::LoadSelfHead() {
    // A picture that has arrived is kept in selfTexture and not fetched again.
    if (!selfTexture) DownloadTextrue(GameSDKManager::s_instance->selfGGPLB.headUri);
}

void GameUiManger::DownloadTextrue(std::string url) {
    // Without an address selfTexture stays empty, and the head images keep their own picture.
    if (url.empty()) return;
    // The callback just stores the picture. A head already on screen takes it when RefreshSelfHead
    // next runs for it, for example through RefreshPalTotalRank.
    Run(FetchPicture(
        std::move(url), [this](Sprite picture) { selfTexture = picture; }, "error : load head image failed"));
}

void GameUiManger::RefreshSelfHead(Ref<Image> headImage) const {
    headImage->overrideSprite = selfTexture;
}

// ---- The live ranking

std::string GameUiManger::GetResultBtmPath(int ring) {
    // The tests run from high to low: 9 and up give 17, 7 and 8 give 18, 5 and 6 give 19, and 0 to
    // 4 give 21. A negative ring such as kNoArrow gives 16, so a miss and an arrow not yet shot
    // look different.
    return NumberedSprite(ring > 8 ? 17 : ring > 6 ? 18 : ring > 4 ? 19 : ring < 0 ? 16 : 21);
}

// Positions count from 0 and the row names from 1: index 0 is "palPlayerResult1".
Ref<Object> GameUiManger::RankRow(int index) const {
    return ChildOf(palCurRank, fmt::format("palPlayerResult{}", index + 1));
}

void GameUiManger::ShowRankHolder(Widget row, const CurRoundRankRst& entry) const {
    ShowPlace(row, entry.rank);
    SetShown(row, "imgPlayerFlag", IsPlayer(entry));
    const Ref<Image> head = ChildOf<Image>(row, "imgHead");
    if (IsPlayer(entry)) return RefreshSelfHead(head);
    // The stock face is set again each time, since the row may have held the player's picture
    // before the ranking changed.
    head->overrideSprite = Sprite::Load("UISprite/Challenge/timg");
}

void GameUiManger::InitPalCurRank() {
    // A total of zero is replaced by the run's curRings before the rows are drawn. A total that is
    // not zero is kept.
    if (RingsManager::totalScore == 0) RingsManager::totalScore = Challenge::curRings;
    isBeginRefreshTotalRank = false;
    for (int index = 0; const CurRoundRankRst& entry : Challenge::curRankList) {
        const Ref<Object> row = RankRow(index++);
        ShowRankHolder(row, entry);
        if (IsPlayer(entry)) {
            ShowResult(row, RingsManager::totalScore, kNoArrow);
        } else {
            // A simulated shooter who has finished gets ring 0, hence plate 21. The others get
            // plate 16, like the player.
            ShowResult(row, RunOf(entry).totalRings, RunOf(entry).isFinish ? 0 : kNoArrow);
        }
    }
}

void GameUiManger::RefreshPalTotalRank() {
    for (int index = 0; const CurRoundRankRst& entry : Challenge::curRankList) {
        const Ref<Object> row = RankRow(index++);
        ShowRankHolder(row, entry);
        // A lower rank is better: moving from 6 to 4 shows the arrow, and staying at 4 hides it.
        // Rows of other shooters are cleared as well, because the player may have just left them.
        SetShown(row, "imgRise", IsPlayer(entry) && Challenge::rank < Challenge::lastRank);
        if (IsPlayer(entry)) {
            ShowResult(row, RingsManager::totalScore, RingsManager::curRing);
        } else {
            ShowResult(row, RunOf(entry).totalRings, RunOf(entry).curArrowRing);
        }
    }
}

// Only the total and the plate change here. Rank, medal and head stay, so the row keeps its place
// until RefreshPalTotalRank redraws the table.
void GameUiManger::ShowLastArrow(int index) const {
    const ChallegeAIData& run = RunOf(Challenge::curRankList[index]);
    ShowResult(RankRow(index), run.totalRings, run.curArrowRing);
}

// The field's arrow is known from the draw on; its results trickle in while the player aims.
Routine GameUiManger::RefreshRankDetal() {
    while (true) {
        // The wait comes before the test, so a shot taken during that second stops the ticker
        // before it touches another row.
        co_await Seconds{1};
        const ShootStatus status = gameControl->getShootStatus();
        const bool isAiming = status == ShootStatus::drawArrow || status == ShootStatus::aiming;
        // Either condition ends the routine for good, so it must be started again for the next
        // arrow. The count is tested once per tick: from 8, a tick with two updates takes it to
        // 10.
        if (!isAiming || rankRefreshCount >= kSimulatedRows) co_return;
        // With nine stale rows, two per tick need five ticks and one per tick needs nine. An
        // update that finds no stale row left does nothing but count.
        for (int left = Random::Between(1, 2); left > 0; --left) {
            ++rankRefreshCount;
            RefreshOneRank();
        }
    }
}

void GameUiManger::RefreshOneRank() {
    const std::vector<int> rows = StaleRows();
    // This has to come before the draw below, which needs at least one row to choose from.
    if (rows.empty()) return;
    const int index = rows[Random::Range(0, static_cast<int>(rows.size()))];
    ShowLastArrow(index);
    // Marking the row keeps both the next tick and RefreshPalRoundRank from drawing it again.
    Challenge::curRankList[index].isUpdate = true;
}

void GameUiManger::RefreshPalRoundRank() {
    // The ticker's count starts over here. Without this it would end at its first tick for the
    // next arrow once the limit had been reached.
    rankRefreshCount = 0;
    const std::vector<int> rows = StaleRows();
    Log::Info("curRankList.count = {}", Challenge::curRankList.size());
    Log::Info("get needRefreshList ok! count = {}", rows.size());
    for (const int index : rows) ShowLastArrow(index);
}

// ---- Between rounds

void GameUiManger::RefreshChallengeRoundBoder() {
    // curIndex counts from 0, so the first round reads "ROUND 1".
    SetText(ChildOf(cvsPause, "palNextRound"), "txtResult", fmt::format("ROUND {}", Challenge::curIndex + 1));
}

void GameUiManger::FinishChallengeNextRound() {
    DarkBackgroud(panelMask);
    SetShown(btnPauseGame, false);
    const Ref<Object> board = ChildOf(cvsPause, "palNextRound");
    board->Show();
    // The prompt names the round that curIndex stands at, so curIndex must already point to the
    // coming round: 1 gives "Go to Round 2".
    SetText(board, "txtPrompt", fmt::format("Go to Round {}", Challenge::curIndex + 1));
}

void GameUiManger::ClickBtnNextRound() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    SceneOperator::GotoScene("Loading");
}

// ---- Waiting for the field

void GameUiManger::ShowWaitAiPal() {
    SetText(palWaitingForAi, "txtPrompt", "         Your game is ended.\nYou are waiting other players.");
    palWaitingForAi->Show();
    // The button stays locked until NoticeWaitAiOk, so the result panel can't be opened before the
    // final ranking is worked out.
    ChildOf<Button>(palWaitingForAi, "btnFinishGame")->interactable = false;
}

void GameUiManger::WaitingForAi() {
    TurnSpinner(palWaitingForAi);
}

void GameUiManger::WaitingForAiEnd() {
    SetShown(palWaitingForAi, "imgLoadingBtm", false);
}

void GameUiManger::NoticeWaitAiOk() {
    SetText(palWaitingForAi, "txtPrompt", "All players haves finish the game,click ok to view result.");
    ChildOf<Button>(palWaitingForAi, "btnFinishGame")->interactable = true;
    // The ranking is worked out first and drawn second. The other way round, the rows would show
    // the old order.
    Challenge::UpdateRank(RingsManager::totalScore, *gameControl->aiManager);
    RefreshPalTotalRank();
}

void GameUiManger::ClickBtnWaitForAi() {
    FinishChallengeGame();
    palWaitingForAi->Hide();
}

// ---- The end of a run

void GameUiManger::FinishChallengeGame() {
    DarkBackgroud(panelMask);
    // The panel is filled before it is shown, so the player doesn't see old figures.
    reflushFinishBoder();
    SetShown(btnPauseGame, false);
    palFinish->Show();
    MoveToCenter(palFinish);
    // The delay leaves the result in view for a second before the advertisement is asked for.
    After(1, [] { GameSDKManager::s_instance->ShowInterstitial(); });
}

void GameUiManger::RefreshChallengeFinishBoder() {
    // Unless the run has succeeded nothing is written, neither the figures nor a new best rank.
    if (gameControl->getShootStatus() != ShootStatus::Sucess) return;
    const Widget board = palTargetInFinish;
    SetText(board, "txtRingsData", Challenge::curRings);
    SetText(board, "txtAwardData", Challenge::BalanceReward());
    SetText(board, "txtRoundData", Challenge::curIndex + 1);
    SetText(board, "txtArrowCount", Challenge::totalArrowCounts);
    SetShown(board, "imgNewRecord", Challenge::IsBreakRecord());
    SetText(board, "txtBestRingsData", Challenge::GetChallengeBestRings());
    SetText(board, "txtRankData", Challenge::rank);

    const int stored = Challenge::GetChallengeBestRank();
    // A stored rank of 0 means that there is none yet, and defaultRank stands in for it.
    const int best = stored == 0 ? GameConfig::defaultRank : stored;
    // With a best of 12 and a rank of 9 the rise is 3: "+3" is shown and 9 is stored. With a best
    // of 9 and a rank of 12 it is -3, so palRank is hidden and the stored rank stays.
    const int rise = best - Challenge::rank;
    SetShown(board, "palRank", rise > 0);
    if (rise > 0) {
        SetText(board, "txtRiseData", fmt::format("+{}", rise));
        Challenge::SaveChallengeBestRank(Challenge::rank);
    }
    // `best` still holds the value from before the save, so the smaller of the two is right in
    // both cases.
    SetText(board, "txtBestRankData", std::min(best, Challenge::rank));
}

}  // namespace game
