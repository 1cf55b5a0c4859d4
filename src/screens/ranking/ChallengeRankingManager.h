#pragma once

#include <string>

#include "screens/UiHelpers.h"

namespace game {

class TopUiManager;

/// The game service's leaderboard, and the way into a challenge run. It loads once in a visit to the menus.
class ChallengeRankingManager : public Component {
public:
    Ref<Object> content;
    Ref<Object> RankingItemModel;
    Ref<Object> palMedalsPodium, palTopRank;
    Ref<Text> txtMyRank, txtNoRank, txtTicket;
    Ref<Object> palWaitingForRank;
    Ref<Object> palMask;       ///< Covers the board while it loads, but not the top bar.
    Ref<Object> palProtected;  ///< Covers everything once a ticket is spent.
    Ref<Button> btnPlay, btnGoogleRank;
    Ref<TopUiManager> topUiManager;
    Ref<Object> cvsGame;  ///< Where the spent ticket is shown.
    Ref<Object> palGotoMission;
    Ref<Object> palRank;

    bool isLoading = true;
    /// A ticket is spent, and the run is about to begin.
    bool isPrepareGame = false;

    void OnShown() override;
    void OnStart() override;
    void OnUpdate() override;

    // The bridge's answers
    void LoadSucCallback();
    void LoadFailCallback();

    // The board. `index` is a position in the bridge's list.
    void LoadRankItems();
    void LoadMedalsPodiumFrmGGP();
    void LoadItemeFrmGGP(Widget item, int index);
    void LoadMedalsPodiumFrmFB();
    void LoadItemeFrmFB(Widget item, int index);
    void DownloadPicture(std::string url, Ref<Image> headImage);

    // Buttons
    void ClickBtnPlay();
    void ClickBtnGoogleRank();
    void ClickLoadRanklist();

    // Prompts
    void ReflushTicekt();
    void showCastTicket() { Run(ShowCastTicketProcess()); }
    void showNoneTicket() { Run(ShowNoneTicketProcess()); }
    void showAwardGoldt() { Run(showAwardGoldProcess()); }

private:
    void EndLoading(bool isLoaded);
    template <class Entry>
    void FillPodium(const std::vector<Entry>& entries, std::string Entry::*picture);
    void ShowOwnRank();
    /// Pays for a better rank than the one remembered, and remembers it.
    void RewardRise(int rank);
    Routine ShowCastTicketProcess();
    Routine ShowNoneTicketProcess();
    Routine showAwardGoldProcess();
};

}  // namespace game
