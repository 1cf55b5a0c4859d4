#pragma once

#include <string_view>

#include "foundation/Game.h"

namespace game {

class TopUiManager;
enum class GameStasticsType;

/// The statistics page (menus/cvsStastics): the player's profile and records, and signing in and out. The
/// bridge knows it by its object's name, "STTUiController".
class GameStasticsUi : public Component {
public:
    Ref<TopUiManager> topUiManager;
    Ref<Object> imgBtmBaseInfo;  ///< The profile block.
    Ref<Object> staisticsContent;
    Ref<Object> palMask;
    Ref<Button> btnGoogleLogin, btnGoogleLogout;

    void OnShown() override { InitUi(); }
    void OnUpdate() override;

    void ClickBtnGGPLogOn();
    void ClickBtnGGPLogOut();
    void RefeshSelfWhenLoginSuc();

private:
    void InitUi();
    void InitSelfInfo();
    void LoadStatiscticsContent();
    void SetItem(std::string_view itemName, GameStasticsType type);
    void RefreshGoogleSelfLB();

    bool isLoginin = false;  ///< One sign-in or sign-out for each visit to the page.
};

}  // namespace game
