/*
 * Fills the statistics page from GameDataManager each time it is shown, and starts signing in to
 * or out of the Google account through GameSDKManager. The profile block has a local look, with
 * the user id as its name, and a signed-in look with the account's name and picture.
 * RefreshGoogleSelfLB picks between them from the bridge's flags, and RefeshSelfWhenLoginSuc runs
 * it again after a sign-in.
 */
#include "screens/GameStasticsUi.h"

#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "platform/GameSDKManager.h"
#include "screens/CountryManager.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {

COMPONENT(GameStasticsUi, Component) {
    FIELDS(topUiManager, imgBtmBaseInfo, staisticsContent, palMask, btnGoogleLogin, btnGoogleLogout);
    HANDLERS(ClickBtnGGPLogOn, ClickBtnGGPLogOut);
}

void GameStasticsUi::InitUi() {
    UIBaseManager::UiInit(palMask);
    GameSDKManager::s_instance->HideBanner();
    // Each showing of the page allows one new attempt.
    isLoginin = false;
    InitSelfInfo();
    LoadStatiscticsContent();
}

void GameStasticsUi::OnUpdate() {
    if (Input::BackPressed()) UIBaseManager::EspaseProc();
}

void GameStasticsUi::InitSelfInfo() {
    SetText(imgBtmBaseInfo, "txtLev", fmt::format("lev {}", GameDataManager::lev));
    ChildOf<Slider>(imgBtmBaseInfo, "sldExp")->SetValue(GameDataManager::CalPrecentGrade());
    // The need is read for the next level: at level 4 the text sets the experience gained against
    // the need of level 5.
    SetText(imgBtmBaseInfo, "txtExpPercent",
            fmt::format("{}/{}", GameDataManager::GetCurLevGradeExp(),
                        GameDataManager::GetLevNeedExp(GameDataManager::lev + 1)));
    RefreshGoogleSelfLB();
}

void GameStasticsUi::LoadStatiscticsContent() {
    using enum GameStasticsType;
    SetText(staisticsContent, "btmUserId/txtData", GameDataManager::showUserId);
    SetItem("btmWinGold", winTotalGold);
    SetItem("btmClassicWin", gamesWin);
    SetItem("btmClassicWinSteak", winSteak);
    SetItem("btmClassicWinpercent", winPercent);
    SetItem("btmClassicRecord", classicRecord);
    SetItem("btmRushRecord", rushRecord);
    SetItem("btmRushBestScore", rushBestScore);
    SetItem("btmTrainingRecord", trainRecord);
    SetItem("btmMissionRecord", missionRecord);
}

void GameStasticsUi::SetItem(std::string_view itemName, GameStasticsType type) {
    SetText(ChildOf(staisticsContent, itemName), "txtData", GameDataManager::GetStasticString(type));
}

void GameStasticsUi::RefreshGoogleSelfLB() {
    const GameSDKManager& bridge = *GameSDKManager::s_instance;
    UIBaseManager::RefreshCountrySprite(CountryManager::selectIndex,
                                        ChildOf<Image>(imgBtmBaseInfo, "imgCountry"));
    SetShown(btnGoogleLogin, !bridge.isGoogleLogin);
    // Signed out, the user id stands in for the account name and the picture is left alone.
    if (!bridge.isGoogleLogin) return SetText(imgBtmBaseInfo, "txtGoogleName", GameDataManager::showUserId);
    // Signed in but with the account's data not yet marked as loaded, the name and picture stay as
    // they are.
    if (!bridge.isLoadTexture) return;

    SetText(imgBtmBaseInfo, "txtGoogleName", bridge.selfGGPLB.name);
    const Ref<Image> head = ChildOf<Image>(imgBtmBaseInfo, "imgHead");
    // A picture the bridge already holds is used directly; otherwise it is downloaded from the
    // account's address into the same image.
    if (bridge.headTexture) {
        head->sprite = bridge.headTexture;
    } else {
        topUiManager->downloadPicture(bridge.selfGGPLB.headUri, head);
    }
}

void GameStasticsUi::ClickBtnGGPLogOn() {
    // The exchange sets the lock and returns its old value, so the first tap passes. Sign-in and
    // sign-out share the lock.
    if (std::exchange(isLoginin, true)) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    GameSDKManager::s_instance->BeginGGPLoginUnlessDone(this);
}

void GameStasticsUi::RefeshSelfWhenLoginSuc() {
    // Set before the refresh, which would otherwise return before it shows the name and picture.
    GameSDKManager::s_instance->isLoadTexture = true;
    RefreshGoogleSelfLB();
    topUiManager->RefreshGoogleSelfLB();
}

void GameStasticsUi::ClickBtnGGPLogOut() {
    if (std::exchange(isLoginin, true)) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    GameSDKManager& bridge = *GameSDKManager::s_instance;
    if (!bridge.isGoogleLogin) return;
    SetShown(btnGoogleLogout, false);
    bridge.GoogleLogout();
    bridge.isGoogleLogin = false;
}

}  // namespace game
