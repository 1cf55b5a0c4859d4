/*
 * Stages a search whose end is set by a timer, not by the platform's answer. OnShown fills the
 * plates, lets the subclass prepare, then starts the sound loop, the timer and perhaps a
 * leaderboard request. When the timer fires, leaving is barred, the fee is taken, the rival is
 * revealed and the game start is scheduled. If the platform has delivered a player by then, the
 * rival borrows that identity; otherwise one is generated. Subclasses supply the mode, the pace
 * and the hooks.
 */
#include "screens/arena/MatchingScreen.h"

#include "engine/scene/Template.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "hud/MatchPlayers.h"
#include "modes/ArenaData.h"
#include "modes/DuelMode.h"
#include "modes/GameDentargBase.h"
#include "platform/GameSDKManager.h"
#include "screens/UIBaseManager.h"
#include "screens/arena/CircularRolling.h"

namespace game {
namespace {

constexpr float kShortestSearch = 3;

void ShowReady(Widget plate, bool isReady) {
    const Ref<Text> status = ChildOf<Text>(plate, "txtStatus");
    status->text = isReady ? "READY" : "Searching...";
    status->color = Palette(isReady ? "ready" : "white");
    SetShown(plate, "imgHead", isReady);
    SetShown(plate, "palMatch", !isReady);
}

}  // namespace

COMPONENT(MatchingScreen, Component) {
    FIELDS(imgBtmPlayer1, imgBtmPlayer2, btnBack);
    HANDLERS(ClickBtnBack);
}

const DuelMode& MatchingScreen::Mode() const {
    return DuelMode::Classic();
}

int MatchingScreen::GetSelf() const {
    return Mode().CurArena().self;
}

int MatchingScreen::GetFee() const {
    return Mode().CurArena().fee;
}

GameDentargBase& MatchingScreen::GetAiMatch() const {
    return Mode().Rival();
}

void MatchingScreen::OnShown() {
    UIBaseManager::UiInit();
    // The order matters: PrepareSearch uses the plates that InitData assigns, and StartMatch comes
    // last so that the search begins on a finished layout.
    InitData();
    PrepareSearch();
    StartMatch();
}

void MatchingScreen::OnUpdate() {
    if (isMatch && Input::BackPressed()) ClickBtnBack();
}

void MatchingScreen::ClickBtnBack() {
    CloseSearch();
    UIBaseManager::EspaseProc();
}

void MatchingScreen::InitData() {
    // The plates stand in shooting order, so a self of 1 puts the player on the first plate; any
    // other value puts the player on the second.
    const bool isOpening = GetSelf() == 1;
    imgBtmPlayerSelf = isOpening ? imgBtmPlayer1 : imgBtmPlayer2;
    imgBtmPlayerMatch = isOpening ? imgBtmPlayer2 : imgBtmPlayer1;
    InitPlayerData(imgBtmPlayerSelf, true);
    InitPlayerData(imgBtmPlayerMatch, false);
}

void MatchingScreen::InitPlayerData(Widget plate, bool isSelf) {
    SetText(plate, "imgBtmFee/txtFee", GetFee());
    SetText(plate, "txtName", isSelf ? MatchPlayers::Name(true) : "????");
    ShowReady(plate, isSelf);
    // The plate may have been the player's in the last search.
    ChildOf<Image>(plate, "imgHead")->overrideSprite = {};
    if (isSelf) MatchPlayers::ShowPictures(plate, true, GetAiMatch(), this);
}

void MatchingScreen::StartMatch() {
    MusicManager::PlaySoundWithEvent(SoundEvent::classicMatchBegin);
    ChildOf<CircularRolling>(imgBtmPlayerMatch, "palMatch")->StartRolling();
    isMatch = true;
    Run(PlayMatchSound());
    // The search lasts between 3 seconds and the layout's limit, so a limit of 7 gives 3 to 7. A
    // limit should not be below 3.
    Run(StopMatchDelay(Random::Float(kShortestSearch, pace.longestSearch)));

    GameSDKManager& bridge = *GameSDKManager::s_instance;
    // Results of the previous search are cleared before a new request goes out, otherwise
    // UpdateOpponentInfo could take the old player for a new find.
    bridge.OpponentTexture = {};
    bridge.isFindOpponent = false;
    if (IsAskingPlatform()) bridge.BeginMatchOneOppentProc(this, Mode().board);
}

Routine MatchingScreen::PlayMatchSound() {
    while (true) {
        co_await Seconds{0.2f};
        // Checked after the wait, so no tick sounds once the search is over; the loop ends within
        // 0.2 seconds of that.
        if (!isMatch) co_return;
        MusicManager::PlaySoundWithEvent(SoundEvent::classicMatching);
    }
}

void MatchingScreen::MatchOppentSuccessCallback() {
    const std::vector<GooglePlayScoreInfo>& found = GameSDKManager::s_instance->GGPLBList;
    // Only the first entry is used. With an empty list nothing is downloaded, and the rival gets a
    // generated identity.
    if (!found.empty()) UIBaseManager::DownloadTexture(found.front().headUri, TextrueIndex::oppentHead, this);
}

Routine MatchingScreen::StopMatchDelay(float delay) {
    co_await Seconds{delay};
    // Clearing the flag stops the back key and the ticking sound. The button is hidden as well,
    // because ClickBtnBack does not test the flag. Both happen before the fee is taken, so a paid
    // match can't be left from here.
    isMatch = false;
    SetShown(btnBack, false);
    CloseSearch();
    MusicManager::PlaySoundWithEvent(SoundEvent::classicMatchFinish);
    // Only the classic guide leads here without the gold, and that match is on the house.
    GameDataManager::ChangeGold(-GetFee());
    // The rival's skill has to be settled before UpdateOpponentInfo, whose IntroduceRival hook may
    // derive a level from it.
    GetAiMatch().ResetAiData();
    UpdateOpponentInfo();
    UIBaseManager::RemoveCurUI();
    Run(DuelMode::StartGameDelay(pace.startDelay));
}

void MatchingScreen::UpdateOpponentInfo() {
    ChildOf<CircularRolling>(imgBtmPlayerMatch, "palMatch")->StopRolling();
    ShowReady(imgBtmPlayerMatch, true);
    SetShown(imgBtmPlayerMatch, "imgHead/tx_dz_pp", true);

    GameSDKManager& bridge = *GameSDKManager::s_instance;
    // Both are required: the flag tells that this search found someone, and the list must hold an
    // entry to borrow. The substitute is generated before the name is read below.
    if (!bridge.isFindOpponent || bridge.GGPLBList.empty()) {
        GameDataManager::GeneralOtherId();
        bridge.EndProc();  // A late answer must not rename the rival.
    }
    const std::string name = MatchPlayers::Name(false);
    SetText(imgBtmPlayerMatch, "txtName", name);
    // A sign-in during the search renames the player, as the match will.
    SetText(imgBtmPlayerSelf, "txtName", MatchPlayers::Name(true));
    IntroduceRival(name);
    MatchPlayers::ShowPictures(imgBtmPlayerMatch, false, GetAiMatch(), this);
}

}  // namespace game
