/*
 * Shows the challenge leaderboard and sells entry to a challenge for a ticket. With a ticket in
 * hand, the opening screen asks the SDK bridge for the scores, logging in first if needed, and one
 * of two callbacks ends the wait. Success fills the podium and the rows, then compares the
 * player's rank with the remembered one, which may pay gold; failure leaves a message and no way
 * to play. Once a ticket is spent, `isPrepareGame` blocks the back key and further clicks until
 * the scene changes.
 */
#include "screens/ranking/ChallengeRankingManager.h"

#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/SceneOperator.h"
#include "modes/challenge/AIChallegeDataManager.h"
#include "platform/GameSDKManager.h"
#include "screens/Spinner.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"
#include "screens/WebPicture.h"

namespace game {
namespace {

// The podium takes the first three entries, so the list below starts at index 3, the fourth rank.
constexpr int kPodiumPlaces = 3;
// How long a prompt lives, and also how long ShowCastTicketProcess holds back the change of scene.
constexpr float kPromptTime = 1.5f;

GameSDKManager& Bridge() {
    return *GameSDKManager::s_instance;
}

// Works for Google and Facebook entries alike, as both have a name and a score. `index` counts
// from 0 and the rank from 1, so index 3 shows rank 4; an index past the end throws.
template <class Entry>
void FillRow(Widget row, const std::vector<Entry>& entries, int index) {
    SetText(row, "txtRank", index + 1);
    SetText(row, "txtName", entries.at(index).name);
    SetText(row, "txtResult", entries.at(index).score);
}

}  // namespace

COMPONENT(ChallengeRankingManager, Component) {
    FIELDS(content, RankingItemModel, palMedalsPodium, palTopRank, txtMyRank, txtNoRank, txtTicket,
           palWaitingForRank, palMask, palProtected, btnPlay, btnGoogleRank, topUiManager, cvsGame,
           palGotoMission, palRank);
    // ReflushTicekt is also called by its name as a string, in ClickBtnPlay, so a rename must
    // reach both places.
    HANDLERS(ClickBtnPlay, ClickBtnGoogleRank, ClickLoadRanklist, ReflushTicekt);
}

// The bar's mask, so that the back key clears it along with a shop.
void ChallengeRankingManager::OnShown() {
    UIBaseManager::UiInit(topUiManager->palMask);
}

void ChallengeRankingManager::OnStart() {
    palMask->Show();
    SetShown(txtNoRank, false);
    SetShown(btnGoogleRank, GameConfig::isUseSDK);
    // Play stays off until EndLoading reports success. Without a ticket no loading starts, so it
    // remains off and the panel pointing to the missions is shown instead.
    btnPlay->interactable = false;
    ReflushTicekt();

    const bool hasTicket = GameDataManager::ticket > 0;
    palGotoMission->SetActive(!hasTicket);
    palWaitingForRank->SetActive(hasTicket);
    if (!hasTicket) return;
    if (Bridge().isGoogleLogin) {
        Bridge().BeginLoadGGPLBProc(this, 0);
    } else {
        Bridge().BeginLoginLoadGGPLBProc(topUiManager, this);
    }
}

void ChallengeRankingManager::OnUpdate() {
    // While a game is being prepared the ticket is already spent, so the back key is ignored.
    if (Input::BackPressed() && !isPrepareGame) UIBaseManager::EspaseProc();
    if (isLoading) TurnSpinner(palWaitingForRank);
}

// ---- Loading

void ChallengeRankingManager::EndLoading(bool isLoaded) {
    palMask->Hide();
    isLoading = false;
    btnPlay->interactable = isLoaded;
}

void ChallengeRankingManager::LoadSucCallback() {
    EndLoading(true);
    palWaitingForRank->Hide();
    LoadRankItems();
}

// The waiting panel stays up to carry the message. Only its loading image is hidden, and
// EndLoading has stopped the spinner.
void ChallengeRankingManager::LoadFailCallback() {
    EndLoading(false);
    SetShown(palWaitingForRank, "imgLoadingBtm", false);
    SetText(palWaitingForRank, "txtPrompt", "Loading Rankings Failed, Please back and enjoy other mode.");
}

// ---- The board

void ChallengeRankingManager::LoadRankItems() {
    LoadMedalsPodiumFrmGGP();
    // Old rows are cleared first, so loading again doesn't double the list. Five entries give two
    // rows, for ranks 4 and 5; three or fewer give none.
    DestroyChildren(content);
    for (int index = kPodiumPlaces; index < std::ssize(Bridge().GetGGPLBList()); ++index) {
        const Ref<Object> row = RankingItemModel->Clone(content);
        row->Show();
        LoadItemeFrmGGP(row, index);
    }
    ShowOwnRank();
}

// `picture` names the member that holds the image address, since the two entry types call it
// differently.
template <class Entry>
void ChallengeRankingManager::FillPodium(const std::vector<Entry>& entries, std::string Entry::*picture) {
    SetShown(txtNoRank, entries.empty());
    // Places count from 1 because they are also the suffix of the child names, as in winner1 and
    // txtName1. With two entries the loop stops after place 2 and leaves the third as it was.
    for (int place = 1; place <= kPodiumPlaces && place <= std::ssize(entries); ++place) {
        const Entry& entry = entries[place - 1];
        const auto part = [place](std::string_view name) { return fmt::format("{}{}", name, place); };
        SetShown(palMedalsPodium, part("winner"), true);
        SetText(palMedalsPodium, part("txtName"), entry.name);
        SetText(palMedalsPodium, part("txtResult"), entry.score);
        DownloadPicture(entry.*picture, ChildOf<Image>(palMedalsPodium, part("imgHead")));
    }
}

void ChallengeRankingManager::LoadMedalsPodiumFrmGGP() {
    FillPodium(Bridge().GetGGPLBList(), &GooglePlayScoreInfo::headUri);
}

void ChallengeRankingManager::LoadMedalsPodiumFrmFB() {
    FillPodium(Bridge().GetFacebookRankList(), &FacebookUserInfo::imageSource);
}

void ChallengeRankingManager::LoadItemeFrmGGP(Widget item, int index) {
    FillRow(item, Bridge().GetGGPLBList(), index);
}

void ChallengeRankingManager::LoadItemeFrmFB(Widget item, int index) {
    FillRow(item, Bridge().GetFacebookRankList(), index);
    DownloadPicture(Bridge().GetFacebookRankList()[index].imageSource, ChildOf<Image>(item, "imgHead"));
}

// The address is taken by value and moved into the routine, so the download doesn't depend on the
// list entry it came from.
void ChallengeRankingManager::DownloadPicture(std::string url, Ref<Image> headImage) {
    Run(FetchPictureInto(std::move(url), headImage));
}

void ChallengeRankingManager::ShowOwnRank() {
    // The rank is also stored in the bridge's own entry. Zero or less counts as unranked: it shows
    // question marks and skips RewardRise.
    const int rank = Bridge().selfGGPLB.rank = Bridge().GetSelfRank();
    Log::Info("your rank is{}", rank);
    txtMyRank->text = "Your rank:" + (rank > 0 ? ToText(rank) : "????");
    if (rank > 0) RewardRise(rank);
}

void ChallengeRankingManager::RewardRise(int rank) {
    if (const int gold = ChallengeDataManager::CheckRewardGold(rank); gold > 0) {
        topUiManager->ChangeGold(gold);
        SetText(palRank, "txtAwardGold", fmt::format("+{}", gold));
        SetShown(palRank, "txtAwardGold", true);
    }
    // A smaller number is a better rank. With 20 remembered, rank 15 shows a rise of 5 and is
    // saved, while 20 or 23 returns early, so the stored value is the best so far. Zero or less
    // means none is stored; the first rank is then saved and shown without a figure.
    const int remembered = ChallengeDataManager::GetGoogleHistRank();
    if (remembered > 0 && rank >= remembered) return;
    palRank->Show();
    SetText(palRank, "txtRiseData", remembered > 0 ? ToText(remembered - rank) : "");
    ChallengeDataManager::SaveGoogleHistRank(rank);
}

// ---- Buttons

void ChallengeRankingManager::ClickBtnPlay() {
    if (isPrepareGame) return;
    GameDataManager::gameMode = GameMode::challenge;
    // ChangeTicket both tests and spends. If it refuses, `isPrepareGame` stays false and the
    // button can be pressed again.
    if (!GameDataManager::ChangeTicket(-1)) return showNoneTicket();

    // Leaving the screen now would lose the ticket.
    isPrepareGame = true;
    palProtected->Show();
    ChallengeDataManager::ResetChallengeData();
    AIChallegeDataManager::PrepareField(ChallengeDataManager::GetChallengeBestRings());
    // The counter drops after 0.5 s, well before the scene changes at about 1.5 s.
    CallLater("ReflushTicekt", 0.5f);
    showCastTicket();
}

void ChallengeRankingManager::ClickBtnGoogleRank() {
    if (GameConfig::isUseSDK) Bridge().ShowGoogleLB(0);
}

void ChallengeRankingManager::ClickLoadRanklist() {
    Bridge().BeginGetFBRankProc(this);
}

// ---- Prompts

void ChallengeRankingManager::ReflushTicekt() {
    topUiManager->ReflushDiamond();
    txtTicket->text = ToText(GameDataManager::ticket);
}

Routine ChallengeRankingManager::ShowCastTicketProcess() {
    co_await NextFrame{};
    UIBaseManager::TextArrMoveUp("txtCastTicket", cvsGame, -50, "-1")->object().Destroy(kPromptTime);
    // The scene waits until the prompt has run its time. Nothing else here starts the game, so
    // this routine has to reach its end once the ticket is spent.
    co_await Seconds{kPromptTime};
    SceneOperator::GotoScene("Loading");
}

Routine ChallengeRankingManager::ShowNoneTicketProcess() {
    co_await NextFrame{};
    UIBaseManager::TextArrMoveUp("txtCastTicket", palTopRank, -75, "Not Enough")
        ->object()
        .Destroy(kPromptTime);
}

Routine ChallengeRankingManager::showAwardGoldProcess() {
    co_await NextFrame{};
    UIBaseManager::ImageArrMoveUp("btmTicket", this, 50)->object().Destroy(kPromptTime);
}

}  // namespace game
