/*
 * Tests the stack of screens and the stack of pop-ups that UIBaseManager keeps, together with its
 * particles, award prompts and equipment checks. SetUp swaps in a small splash scene with three
 * screens and three pop-ups, loads the game and puts cvsA at the bottom of the stack. Tests then
 * call the manager directly and let time pass, since pop-ups open and close over several frames.
 * What lies on top is judged by what a touch finds there, through Pointer::HitTest. The manager's
 * state is static, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/TrialListener.h"
#include "engine/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "foundation/CDManager.h"
#include "platform/GameSDKManager.h"
#include "screens/UIBaseManager.h"
#include "support/Harness.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;
using Ui = UIBaseManager;

class ScreenFramework : public testing::Test {
protected:
    void SetUp() override {
        // Both resources are written before LoadGame, so that the game starts with them. The
        // styles match the ways of opening: palCoins is parked off its place and flies in, while
        // the shrunk ones scale up. palPlain alone has no backdrop of its own.
        test::WriteResource("scenes/Splash.xml", R"(<scene><canvas name="switcher"><UiCvsManager/>
            <canvas name="cvsA" active="false">
              <box name="screen"><PressFeedback/></box>
              <box name="sparks"/>
              <box name="result" size="200 100"><GivesWay/><image name="imgTitle" size="200 100"/></box>
              <include src="ui/Mask"/>
              <include src="ui/Popup" name="palCoins" style="parked"/>
              <include src="ui/Popup" name="palSignin" style="shrunk"/>
              <include src="ui/Popup" name="palPlain" style="shrunk" mask="false"/>
            </canvas>
            <canvas name="cvsB" active="false"/>
            <canvas name="cvsC" active="false"/>
          </canvas></scene>)");
        test::WriteResource("prefeb/Veradintide/UI/palForm.xml", R"(
            <include src="ui/Popup" close="PopFormBase.ClickBtnClose"><PopFormBase/></include>)");
        test::LoadGame();
        Ui::PushUiName("cvsA");
        game.Wait(0.1f);
    }

    std::string Shown() { return game.Run("state")["canvas"].AsString(); }
    // Makes a new object at each call, so two forms of the same name can exist while the first is
    // still closing.
    static Ref<Object> OpenForm() {
        return Ui::PushNewBorder("palForm", test::Find("cvsA"), BorderShowMode::scaleUp);
    }

    test::Driver game;
};

TEST_F(ScreenFramework, PushingAScreenAgainMovesItToTheTopAndBackLeavesTheGameLast) {
    // The second push of cvsB moves it instead of adding it again: the stack becomes cvsA, cvsC,
    // cvsB, and two steps back end at cvsA.
    for (const char* name : {"cvsB", "cvsC", "cvsB"}) Ui::PushAndGotoCvs(name);
    std::vector<std::string> way{Shown()};
    for (const bool wantsCallback : {true, false}) {
        Ui::BackAndHideCvs(wantsCallback);
        // The argument of the step back is kept, and can be asked for afterwards.
        EXPECT_EQ(Ui::IsNeedStartCallBack(), wantsCallback);
        way.push_back(Shown());
    }
    EXPECT_THAT(way, ElementsAre("cvsB", "cvsC", "cvsA"));
    EXPECT_FALSE(App::IsQuitting());
    // With one screen left, the back key quits the game and leaves that screen on the stack.
    Ui::EspaseProc();
    EXPECT_TRUE(App::IsQuitting());
    EXPECT_EQ(Ui::GetTopUiName(), "cvsA");
}

TEST_F(ScreenFramework, ASecondTapOnAClosingFormSparesThePopUpBeneath) {
    Ui::PushBorder("palCoins", BorderShowMode::flyFromTop);
    const Ref<Object> form = OpenForm();
    game.Wait(0.6f);
    const Ref<Object> close = form->Find("btnClose");
    for (int tap = 0; tap < 2; ++tap) {
        // Raw touches, since the second must land where the button was, whatever lies there by
        // then. It must not reach the shop underneath.
        game.Down(Vec2(close->Position()));
        game.Up();
    }
    game.Wait(1.1f);
    // A Ref tests false once its object has been destroyed.
    EXPECT_FALSE(form);
    ASSERT_EQ(Ui::GetBorderCount(), 1);
    EXPECT_TRUE(test::IsOnScreen("palCoins"));
}

TEST_F(ScreenFramework, ThePopUpOnTopIsDrawnAndTouchedOverAllBeneathWhichKeepsItsPlaceAndScale) {
    // Divided by the canvas scale, so 1 means natural size whatever the size of the window.
    const auto scaleOf = [](const char* path) { return test::Find(path)->WorldScale().x / Canvas::Scale(); };
    /// What a finger finds at the middle of `beneath`.
    const auto topAt = [](const char* beneath) {
        return Pointer::HitTest(test::Find(beneath)->ScreenRect().Center());
    };
    // The calendar comes after the shop in the screen, and would be drawn over it.
    Ui::PushBorder("palSignin", BorderShowMode::scaleUp);
    // Too short for the calendar to finish opening, so the shop arrives while it is still growing.
    // It must reach full scale all the same.
    game.Wait(0.1f);
    Ui::PushBorder("palCoins", BorderShowMode::flyFromTop);
    game.Wait(0.6f);
    for (const char* beneath : {"palSignin", "result/imgTitle"}) {
        EXPECT_FLOAT_EQ(scaleOf(beneath), 1) << beneath;
        EXPECT_TRUE(test::IsOnScreen(beneath)) << beneath;
        EXPECT_TRUE(topAt(beneath)->IsWithin(*test::Find("palCoins"))) << beneath;
    }
    // Zero is the place where a pop-up that flew in comes to rest.
    EXPECT_FLOAT_EQ(test::Find("palCoins")->LocalPosition().y, 0);

    // One with no backdrop of its own brings a veil over the pop-ups beneath, and takes it away.
    Ui::PushBorder("palPlain", BorderShowMode::scaleUp);
    game.Wait(0.4f);
    EXPECT_TRUE(topAt("palCoins/imgFrame")->IsWithin(*test::Find("palPlain")));
    Ui::PopBorder();
    game.Wait(0.4f);
    EXPECT_TRUE(topAt("palCoins/imgFrame")->IsWithin(*test::Find("palCoins")));

    // Closed from beneath the shop, the calendar plays its way out there.
    Ui::RemoveBorder("palSignin");
    // Caught in the middle of closing. The difference is taken as an absolute value, so the scale
    // may be above or below 1 at this moment.
    game.Wait(0.15f);
    EXPECT_GT(std::abs(scaleOf("palSignin") - 1), 0.02f);
    game.Wait(0.3f);
    EXPECT_FALSE(test::IsOnScreen("palSignin"));
    Ui::PopBorder();
    game.Wait(0.6f);
    // With all pop-ups gone, touches reach the screen's own picture again, and its scale is as it
    // was.
    EXPECT_TRUE(topAt("result/imgTitle")->IsWithin(*test::Find("result/imgTitle")));
    EXPECT_FLOAT_EQ(scaleOf("result/imgTitle"), 1);
}

TEST_F(ScreenFramework, APanelThatComesUpUnderAPopUpWithoutABackdropIsVeiledByIt) {
    const Ref<Object> result = test::Find("result");
    result->SetLocalY(450);  // Above the pop-up's frame.
    result->Hide();
    Ui::PushBorder("palPlain", BorderShowMode::scaleUp);
    game.Wait(0.4f);
    // The panel appears after the pop-up has set up its veil, so the veil must cover late arrivals
    // too.
    result->Show();
    const Ref<Object> hit = Pointer::HitTest(ChildOf(result, "imgTitle")->ScreenRect().Center());
    // The hit is checked first, because a touch may find nothing at all.
    EXPECT_TRUE(hit && hit->IsWithin(*test::Find("palPlain")));
}

TEST_F(ScreenFramework, APopUpWithABackdropOfItsOwnDimsTheScreenAlone) {
    const Ref<Object> screenMask = ChildOf(test::Find("cvsA"), "palMask");
    // Hands the screen's own mask to the manager, which then decides when it shows.
    Ui::UiInit(screenMask);
    screenMask->Show();
    Ui::PushBorder("palCoins", BorderShowMode::flyFromTop);
    // The shop brings its own borderMask. If the screen's mask stayed on as well, the screen would
    // be dimmed twice.
    EXPECT_FALSE(screenMask->IsActiveSelf());
    EXPECT_TRUE(test::Find("palCoins")->Find("borderMask")->IsActiveSelf());
}

TEST_F(ScreenFramework, ClosingFindsTheLivePopUpAndNotItsDyingTwin) {
    OpenForm();
    // The first form is still on its way out when the second opens under the same name. If
    // PopBorder closed the dying one, the twin would stay and its Ref would still hold.
    Ui::PopRemoveBorder();
    const Ref<Object> twin = OpenForm();
    Ui::PopBorder();
    game.Wait(0.4f);
    EXPECT_FALSE(twin);
}

TEST_F(ScreenFramework, APopUpAlwaysReturnsToItsFirstParkingPlace) {
    const Ref<Object> shop = test::Find("palCoins");
    // Read before the first opening, while the shop is certain to be in its parking place.
    const float parkedY = shop->LocalPosition().y;
    // The plus turns each lambda into a plain function pointer, giving the list a single element
    // type.
    for (const auto interrupt : {+[] { Ui::PopBorder(); }, +[] { Ui::UiInit(); }}) {
        Ui::PushBorder("palCoins", BorderShowMode::flyFromTop);
        game.Wait(0.6f);
        interrupt();
        // Reopens the shop 0.2 seconds after the interruption. If the parking place were read
        // again at each opening, it could be taken from a point halfway and the shop would drift.
        game.Wait(0.2f);
        Ui::PushBorder("palCoins", BorderShowMode::flyFromTop);
        game.Wait(0.6f);
        EXPECT_NEAR(shop->LocalPosition().y, 0, 0.01f);
        Ui::PopBorder();
        game.Wait(0.6f);
        EXPECT_NEAR(shop->LocalPosition().y, parkedY, 0.01f);
    }
}

TEST_F(ScreenFramework, TheBackKeyRestoresParticlesOnlyBehindTheLastPopUpAndCannotSkipTheCalendar) {
    const Ref<Object> sparks = test::Find("sparks");
    Ui::SetParticles({sparks});
    Ui::ShowParticles(false);
    const auto openAndBackOutOfShop = [] {
        Ui::isTopBan = true;
        Ui::PushBorder("palCoins", BorderShowMode::flyFromTop);
        Ui::HideParticles(true);
        Ui::EspaseProc();
    };
    openAndBackOutOfShop();
    // The shop was the only pop-up, so closing it with the back key brings the particles back and
    // lifts the ban.
    EXPECT_TRUE(sparks->IsActive());
    EXPECT_FALSE(Ui::isTopBan);

    Ui::PushBorder("palSignin", BorderShowMode::scaleUp);
    // Now the calendar lies beneath the shop, so the particles stay hidden when the shop closes.
    openAndBackOutOfShop();
    EXPECT_FALSE(sparks->IsActive());
    // The calendar ignores the back key, so the count stays at 1.
    Ui::EspaseProc();
    EXPECT_EQ(Ui::GetBorderCount(), 1);

    Ui::HideParticles(false);
    Ui::ShowParticles(true);
    EXPECT_FALSE(sparks->IsActive()) << "what the screen switched off stays off";
}

TEST_F(ScreenFramework, AnAwardPromptRisesFadesAndGoes) {
    const Ref<Object> screen = test::Find("screen");
    // Runs as a coroutine on the screen's component, with no delay before it starts. The award
    // type picks the picture and the 7 becomes "+ 7".
    screen->Get<Component>()->Run(Ui::ShowAwardCountDelay(0, screen, AwardType::diamond, 7));
    game.Wait(1.3f);
    EXPECT_EQ(test::TextOf("txtAward"), "+ 7");
    EXPECT_EQ(ChildOf<Image>(screen, "imgAward")->sprite, UiSprite("public/ne_qb_1"));
    // After 1.3 seconds the prompt has risen to 75 and is about half faded; 0.3 seconds later it
    // has been removed. It is child 0 because this box starts out empty.
    EXPECT_NEAR(screen->Child(0)->LocalPosition().y, 75, 0.01f);
    EXPECT_NEAR(ChildOf<Text>(screen, "txtAward")->color.a, 0.45f, 0.1f);
    game.Wait(0.3f);
    EXPECT_EQ(screen->ChildCount(), 0);
}

TEST_F(ScreenFramework, AHeadPictureIsNeverFetchedFromALocalFile) {
    test::LogCapture log;
    Ui::DownloadTexture("file:///etc/hostname", TextrueIndex::oppentHead,
                        test::Find("screen")->Get<Component>());
    game.Wait(0.1f);
    // The refusal leaves no texture and writes an error to the log, so the caller is not left with
    // a silent failure.
    EXPECT_FALSE(GameSDKManager::s_instance->OpponentTexture);
    EXPECT_THAT(log.lines, Contains(StartsWith("error :")));
}

TEST_F(ScreenFramework, AnExpiredTrialIsReportedOnceAndTakenBackByTheNextScreen) {
    // Counts the callbacks, standing in for a screen that lends out equipment.
    struct Shop : Component, TrialListener {
        void TryEquipExpiredCallback(EquipType) override { ++expiries; }
        void TryEquipRefreshCallback(EquipType) override { ++refreshes; }
        int expiries = 0, refreshes = 0;
    };
    const EquipType bow = EquipType::bow;
    const EquipData* lent = EquipDataManager::GetRecommendEquip(bow);
    ASSERT_TRUE(lent);
    // The player's own bow is noted before the lent one is put on, to compare with once the trial
    // has ended.
    const int own = EquipDataManager::GetCurEquipId(bow);
    CDManager::BeginTryEquip(bow);
    EquipDataManager::ChangeRecommandStatus(bow, EquipRecomStatus::inUse);
    EquipDataManager::SetCurEquipId(bow, lent->id, true);

    const Ref<Shop> shop = Object::Create("EQSUiControl")->Add<Shop>();
    shop->Run(Ui::CheckTryTimeExpired(0, bow, shop));
    game.Wait(1.2f);
    // A new screen during the trial must leave the lent bow in place.
    Ui::UiInit();
    EXPECT_EQ(shop->refreshes, 3);
    EXPECT_EQ(EquipDataManager::GetCurEquipId(bow), lent->id);

    // Moves the clock past the end of the trial. The 2 seconds that follow leave room for a second
    // report, which must not come.
    game.Run("clock '2026-01-05 12:00:00'; wait 2");
    Ui::UiInit();
    EXPECT_EQ(shop->expiries, 1);
    // After the trial, the start of the next screen puts the player's own bow back.
    EXPECT_EQ(EquipDataManager::GetCurEquipId(bow), own);
}

TEST_F(ScreenFramework, ThePowerGateWarnsOfAWeakBow) {
    const Ref<Component> screen = test::Find("screen")->Get<Component>();
    EXPECT_TRUE(Ui::CheckMeetEquipLimit(EquipDataManager::GetCurEquipId(EquipType::bow), screen));
    EXPECT_EQ(Ui::GetBorderCount(), 0);
    // Item 55 asks for more power than the bow in use has, so the check fails and opens the
    // warning itself.
    EXPECT_FALSE(Ui::CheckMeetEquipLimit(EquipDataManager::GetEquipPowerLimit(55), screen));
    // Stops the test here if no pop-up is open, because the next line dereferences the top one.
    ASSERT_EQ(Ui::GetBorderCount(), 1);
    EXPECT_EQ(Ui::GetCurBorderInfo()->name, "palPropLimited(Clone)");
}

}  // namespace
}  // namespace game
