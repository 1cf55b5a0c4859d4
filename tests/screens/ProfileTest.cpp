/*
 * Checks the flag picker and the statistics page by driving the whole game with scripted taps,
 * back keys and replies. OpenMenu comes first in each test: it applies the saved values and runs
 * to the main menu, from where OpenPicker or OpenStatistics goes on. A flag's position in the
 * picker's list is also the number stored as countyId, so the tests compare positions rather than
 * pictures. Replies from the Android side are played by the test itself, and TearDown fails a test
 * that leaves errors behind.
 */
#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/storage/Settings.h"
#include "foundation/GameDataManager.h"
#include "platform/GameSDKManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

using test::Find;
using test::IsOnScreen;
using test::TextOf;
using testing::ElementsAre;
using testing::IsEmpty;

/// The flag picker and the statistics page, reached from the main menu.
class Profile : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    void OpenMenu(std::string_view save = "") {
        // The values are set before the run to the menu, so the screens opened later find them
        // already stored.
        game.Run(save);
        game.Run("set isPassCourse 1; until btmTrainingGuid; wait 0.6");
        Find("btmTrainingGuid")->Hide();
    }
    void OpenPicker() { game.Run("tap btnSetting; until btnFlag; tap btnFlag; wait 0.5"); }
    void OpenStatistics() { game.Run("tap imgHead; until cvsStastics"); }

    static Object& FlagAt(int index) {
        return *Find("palCountry(Clone)")->FindBelow("content")->Child(index);
    }
    // Returns the positions of all marked flags and not just the first, so a mark left on the old
    // flag fails a test as surely as a missing one.
    static std::vector<int> MarkedFlags() {
        std::vector<int> marked;
        for (const Ref<Object>& flag : FlagAt(0).Parent()->Children()) {
            if (flag->Find("select")->IsActive()) marked.push_back(flag->SiblingIndex());
        }
        return marked;
    }

    test::Driver game{{.android = true}};
};

TEST_F(Profile, ThePickerOpensOnTheChosenFlagAndStoresTheNewOnesPosition) {
    OpenMenu("set countyId 230");
    OpenPicker();
    EXPECT_THAT(MarkedFlags(), ElementsAre(230));
    EXPECT_TRUE(IsOnScreen(FlagAt(230)));
    for (const Ref<Object>& flag : FlagAt(0).Parent()->Children())
        EXPECT_TRUE(flag->Get<Image>()->sprite) << flag->SiblingIndex();

    game.Tap(FlagAt(105));  // The second of two that show the same flag.
    EXPECT_THAT(MarkedFlags(), ElementsAre(105));
    // The position is stored at the tap, while the picker is still open. Since 105 shares its
    // picture with another flag, a lookup by picture could store the wrong one of the two.
    EXPECT_EQ(Settings::GetInt("countyId"), 105);
    EXPECT_EQ(Find("imgContry")->Get<Image>()->sprite, UiSprite("country/IL"));
    // The wait outlasts the closing movement, after which the picker is destroyed and not merely
    // hidden.
    game.Run("tap palCountry(Clone)/btnClose; wait 1.1");
    EXPECT_FALSE(test::TryFind("palCountry(Clone)"));
}

TEST_F(Profile, AStoredFlagOutsideTheListCanBeReplaced) {
    // No flag has position 900, so the picker opens with nothing marked, and the tap must work
    // without an old mark to clear.
    OpenMenu("set countyId 900");
    OpenPicker();
    EXPECT_THAT(MarkedFlags(), IsEmpty());
    game.Tap(FlagAt(2));
    EXPECT_THAT(MarkedFlags(), ElementsAre(2));
}

TEST_F(Profile, BackFromThePickerLeavesTheSettingsCoveringTheMenu) {
    OpenMenu();
    OpenPicker();
    // One back closes one layer: first the picker, then the settings together with their mask.
    game.Run("back; wait 0.6");
    EXPECT_FALSE(IsOnScreen("palCountry(Clone)"));
    EXPECT_TRUE(IsOnScreen("palSetting") && IsOnScreen("palMask"));
    game.Run("back; wait 0.6");
    EXPECT_FALSE(IsOnScreen("palSetting") || IsOnScreen("palMask"));
}

TEST_F(Profile, EachRowShowsItsOwnRecord) {
    OpenMenu("set UnlockTrainLev 7; set countyId 10; set GameLev 2; set GameExp 375");
    using enum GameStasticsType;
    // The totals add both kinds of match: 1 + 1 wins in 1 + 2 matches give "2 of 3". The
    // percentage is cut and not rounded, so 2/3 reads 66.66% and not 66.67%.
    for (const auto& [type, count] : {std::pair{winTotalGold, 4200},
                                      {classicWin, 1},
                                      {classicRecord, 1},
                                      {rushsWin, 1},
                                      {rushRecord, 2},
                                      {rushBestScore, 88}})
        GameDataManager::SetStaticData(type, count);
    OpenStatistics();

    const std::pair<std::string, std::string> rows[] = {
        {"btmUserId", GameDataManager::showUserId},
        {"btmWinGold", "4200"},
        {"btmClassicWin", "2 of 3"},
        {"btmClassicWinSteak", "0(best 0)"},
        {"btmClassicWinpercent", "66.66%"},
        {"btmClassicRecord", "1 of 1"},
        {"btmRushRecord", "1 of 2"},
        {"btmRushBestScore", "88"},
        {"btmTrainingRecord", fmt::format("7 of {}", GameDataManager::totalTrainLevel)},
        {"btmMissionRecord", "0 of 150"}};
    for (const auto& [row, text] : rows) EXPECT_EQ(TextOf(row + "/txtData"), text);
    // Of the 375 experience only 75 counts towards the next level. At level 2 the amount needed is
    // the one for level 3.
    EXPECT_EQ(TextOf("txtExpPercent"), fmt::format("75/{}", GameDataManager::GetLevNeedExp(3)));
    EXPECT_EQ(Find("imgCountry")->Get<Image>()->sprite, UiSprite("country/DE"));
    game.Back();
    EXPECT_TRUE(IsOnScreen("cvsMainMenu"));
}

TEST_F(Profile, EachVisitAllowsOneSignInOrSignOut) {
    OpenMenu();
    // A reference, so every check below reads the flag as it is at that moment.
    const bool& isSignedIn = GameSDKManager::s_instance->isGoogleLogin;
    const auto visitAgain = [&] { UIBaseManager::PushAndGotoCvs("cvsStastics"); };
    OpenStatistics();
    // A refused sign-in uses up the visit's one attempt too. The calls it made are taken away
    // first, so the second tap is seen to send nothing.
    game.Run("tap btnGoogleLogin; reply OnMessageGoogleLogin false; wait 0.1");
    game.Android()->TakeCalls();
    game.Tap("btnGoogleLogin");
    EXPECT_THAT(game.Android()->TakeCalls(), IsEmpty());

    visitAgain();
    game.Run(R"(tap btnGoogleLogin; reply OnMessageGoogleLogin true; wait 0.1
                   reply OnMessageLoadSelfGGPLB '{"data": {"user": {"id": "g1", "name": "Ann"}}}'; wait 0.1)");
    EXPECT_EQ(TextOf("txtGoogleName"), "Ann");
    EXPECT_FALSE(IsOnScreen("btnGoogleLogin"));
    // The sign-in was this visit's one change, so the sign-out has no effect until the screen is
    // pushed again.
    game.Tap("btnGoogleLogout");
    EXPECT_TRUE(isSignedIn);

    visitAgain();
    game.Tap("btnGoogleLogout");
    EXPECT_FALSE(isSignedIn);
    visitAgain();
    EXPECT_TRUE(IsOnScreen("btnGoogleLogin"));
    // Once signed out, the name falls back from "Ann" to the player's own id.
    EXPECT_EQ(TextOf("txtGoogleName"), GameDataManager::showUserId);
}

}  // namespace
}  // namespace game
