/*
 * Runs the splash and loading screens frame by frame and checks how long they take, which scene
 * follows and what has been loaded or stored by then. A passed tutorial leads to the menu, a first
 * start to the training scene in course mode. Later visits to the loading scene, reloads and
 * damaged tables take other paths through the same screen. The Watchdog tests continue from a
 * running scene and check when the game returns to loading by itself.
 */
#include <gmock/gmock.h>

#include "engine/App.h"
#include "engine/host/Device.h"
#include "engine/host/Window.h"
#include "engine/storage/Settings.h"
#include "foundation/ConfTable.h"
#include "foundation/GameDataManager.h"
#include "foundation/SceneOperator.h"
#include "support/Harness.h"
#include "support/RecordingAndroid.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

/// The real splash and loading screens, leading to empty scenes.
class StartUp : public testing::Test {
protected:
    void SetUp() override {
        for (const char* scene : {"MainMenu", "TrainCenterScene"}) {
            test::WriteResource(fmt::format("scenes/{}.xml", scene), "<scene/>");
        }
    }
    // A failed start logs exactly one error and any other run none, so each test checks its log
    // without saying so.
    void TearDown() override { EXPECT_EQ(log.errors.size(), App::Failure() ? 1 : 0); }

    /// The seconds until that scene is the current one.
    static float TimeUntil(std::string_view scene) {
        int frames = 0;
        // The limit of 1200 frames turns a scene that never comes into a failed check instead of
        // an endless loop. If the scene is already current, the result is 0 at once.
        for (; Scenes::Current() != scene && frames < 1200; ++frames) test::RunFrames();
        EXPECT_EQ(Scenes::Current(), scene);
        return frames * test::kFrame;
    }

    static void LaunchToMenu() {
        // Marks the tutorial as passed; without it the start would lead to TrainCenterScene.
        Settings::SetInt("isPassCourse", 1);
        Launch();
        TimeUntil("MainMenu");
    }

    static std::string Progress() { return Object::FindActive("txtLoding")->Get<Text>()->text; }

    test::LogCapture log;
};

TEST_F(StartUp, AFirstStartLeadsToTheTutorial) {
    Launch();
    EXPECT_NEAR(TimeUntil("Loading"), 2.25f, 0.06f);
    // Three frames are enough for the player's values but not yet for the training table, which
    // shows that loading is spread over frames.
    test::RunFrames(3);
    EXPECT_EQ(GameDataManager::gold, 1000);
    EXPECT_EQ(GameDataManager::totalTrainLevel, 0) << "each step has a frame of its own";
    EXPECT_LT(TimeUntil("TrainCenterScene"), 1);
    EXPECT_EQ(GameDataManager::gameMode, GameMode::course);
    EXPECT_TRUE(GameDataManager::isGameInit);
}

TEST_F(StartUp, ASilentStoreHoldsTheProgressAtEightyPercentForThreeSeconds) {
    const auto android = test::RecordingAndroid::Install();
    Launch();
    TimeUntil("Loading");
    // Just short of the three seconds for which the screen waits on an answer that never comes.
    test::RunSeconds(2.9f);
    EXPECT_EQ(Progress(), "80%");
    EXPECT_LT(TimeUntil("TrainCenterScene"), 1);
    EXPECT_THAT(android->TakeCalls(), Contains("onAdEvent(0)"));
}

TEST_F(StartUp, ALaterVisitStaysThreeSecondsAndLoadsNoData) {
    LaunchToMenu();
    // Written behind the manager's back: gold still being 1000 at the end shows that this visit
    // did not read the save again.
    Settings::SetInt("GameGold", 5);
    SceneOperator::GotoScene("loading");
    test::RunSeconds(1.5f);
    EXPECT_THAT(Progress(), testing::AnyOf("48%", "49%"));
    test::RunSeconds(1);
    EXPECT_EQ(Progress(), "100%");
    // 2.5 s have passed, so the whole visit lasts about 3.05 s; the text reaches 100% before the
    // scene changes.
    EXPECT_NEAR(TimeUntil("TrainCenterScene"), 0.55f, 0.06f);
    EXPECT_EQ(GameDataManager::gold, 1000);
}

TEST_F(StartUp, OnlyTheFirstVisitSizesTheWindow) {
    // Must be set before the Window is created, since SDL picks its video driver when it starts
    // up. The offscreen driver needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Vec2 chosen{400, 600};
    Window window("", chosen, true);
    LaunchToMenu();
    window.PumpEvents();
    EXPECT_NEAR(Screen::Size().x / Screen::Size().y, 512.0f / 909, 0.01f);

    // The first visit replaced the 400 by 600 shape, so it is requested again to see whether the
    // second visit leaves it alone.
    Window::RequestSize(chosen);
    SceneOperator::GotoScene("Loading");
    TimeUntil("TrainCenterScene");
    window.PumpEvents();
    EXPECT_EQ(Screen::Size(), chosen);
}

TEST_F(StartUp, AReloadWipesTheSaveAndKeepsTheBridge) {
    LaunchToMenu();
    const auto bridge = Object::FindActive("GameStaticController");
    GameDataManager::ChangeGold(500);
    GameDataManager::SetTrainStar(1, 3);
    // Clearing this flag is what makes the next visit to the loading scene wipe the save and load
    // anew.
    GameDataManager::isReloadOver = false;
    SceneOperator::GotoScene("Loading");
    // The menu is still current at this point, so waiting for it directly would return at once.
    // Waiting for the loading scene first makes sure the reload really ran.
    TimeUntil("Loading");
    TimeUntil("MainMenu");
    EXPECT_EQ(GameDataManager::gold, 1000);
    EXPECT_EQ(GameDataManager::GetTrainStar(1), 0);
    // The reference still being valid shows that the object was not destroyed, and the search
    // below that it was not replaced.
    EXPECT_TRUE(bridge);
    EXPECT_EQ(Object::FindActive("GameStaticController"), bridge);
}

TEST_F(StartUp, ABrokenTableEndsItBeforeAnythingIsStored) {
    // Progress that loading against an empty mission table could overwrite; finding it unchanged
    // shows that the failure came before any write.
    Settings::SetString("mapsetMission", "-1|-1|7");
    test::WriteResource("Conf/MissionsData.json", R"({"missionData": []})");
    Launch();
    test::RunSeconds(4);
    EXPECT_THAT(App::Failure(), testing::Optional(HasSubstr("Conf/MissionsData.json")));
    EXPECT_EQ(Settings::GetString("mapsetMission"), "-1|-1|7");
    EXPECT_FALSE(Settings::Has("GameDataVersion"));
}

TEST_F(StartUp, AFaultyValueEndsItWithTheSameMessage) {
    test::WriteResource("Conf/TrainLevData.json", R"({"trainLevData": [
        {"id": 1, "arrowCount": 3, "distBridle": 101, "targetData": [{"passData": 1}]}]})");
    Launch();
    test::RunSeconds(4);
    EXPECT_THAT(App::Failure(),
                testing::Optional(AllOf(HasSubstr("The game's data is damaged; please install it again."),
                                        HasSubstr("Conf/TrainLevData.json, row 1: \"distBridle\" is 101"))));
    EXPECT_FALSE(Settings::Has("GameDataVersion"));
}

TEST(ConfTable, NamesAFileThatIsMissingOrMalformed) {
    const auto load = [] { ConfTable::Load("Conf/Odd", "rows"); };
    const auto namesIt = testing::ThrowsMessage<ContentError>(HasSubstr("Conf/Odd.json"));
    // Checked before the loop writes the file, so this is the missing case. The loop then tries
    // empty text, cut-off text, a list at the top, a wrong key and a row that is not an object.
    EXPECT_THAT(load, namesIt);
    for (const char* text : {"", "{", "[{}]", R"({"other": [{}]})", R"({"rows": [1]})"}) {
        test::WriteResource("Conf/Odd.json", text);
        EXPECT_THAT(load, namesIt) << text;
    }
}

class Watchdog : public StartUp {
protected:
    void SetUp() override {
        StartUp::SetUp();
        LaunchToMenu();
        SceneOperator::GotoScene("TrainCenterScene");
        test::RunFrames();
        // NetWorkChecker is a component of the outer box, not a child object, so Child(0) is the
        // hidden prompt.
        prompt = test::Spawn(R"(<box><NetWorkChecker/><box name="palNetWorkProm" active="false"/></box>)")
                     ->Child(0);
        test::RunSeconds(1.1f);
    }

    Ref<Object> prompt;
};

TEST_F(Watchdog, PromptsThroughAShortLossOfTheNetworkAndLeavesAfterALongOne) {
    Device::SetReachable(false);
    // Seven seconds are enough for the prompt but fall short of the 8.4 s or so after which the
    // game leaves.
    test::RunSeconds(7);
    EXPECT_TRUE(prompt->IsActive());
    Device::SetReachable(true);
    test::RunSeconds(0.6f);
    EXPECT_FALSE(prompt->IsActive());

    // The count starts afresh: had the first seven seconds been carried over, the scene would
    // change after one or two.
    Device::SetReachable(false);
    EXPECT_NEAR(TimeUntil("Loading"), 8.4f, 0.4f);
    TimeUntil("MainMenu");
    EXPECT_FALSE(GameDataManager::isReLoadWithNetWorksProg);
}

TEST_F(Watchdog, LeavesOnTheReturnFromALongAbsence) {
    // Each absence is judged alone. Coming back after 9 s changes nothing, even twice in a row,
    // while 15 s sends the game to loading, and only once focus returns.
    for (float away : {9.0f, 9.0f, 15.0f}) {
        Device::SetFocus(true);
        test::RunSeconds(1);
        Device::SetFocus(false);
        test::RunSeconds(away);
        ASSERT_EQ(Scenes::Current(), "TrainCenterScene");
    }
    Device::SetFocus(true);
    EXPECT_LT(TimeUntil("Loading"), 0.6f);
}

}  // namespace
}  // namespace game
