#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "screens/UIBaseManager.h"
#include "support/Harness.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

struct Shape {
    const char* name;
    engine::Vec2 size;
    float stretch;  ///< How much taller than the design the canvas is.
};
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

// 9:16 is the design; 9:20 is taller, 3:4 wider.
const Shape kShapes[] = {
    {"Design", {512, 909}, 1}, {"Tall", {540, 1200}, 1200 / (540 / 640.0f) / 1136}, {"Wide", {768, 1024}, 1}};

class WindowShapes : public testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        test::WriteResource("scenes/Splash.xml", R"(<scene><canvas name="switcher"><UiCvsManager/>
            <canvas name="cvsA" active="false">
              <box name="result" size="fill fill">
                <TallScreen/>
                <box name="title" size="400 100" pos="0 400"/>
                <box name="back" size="88 88" anchor="top-left" pos="12 -16"/>
                <box name="group" size="fill fill"><box name="buttons" size="400 100" pos="0 -400"/></box>
              </box>
              <box name="cards" size="400 600"><TallScreen spread="0" grow="1"/></box>
              <column name="list" size="400 600" spacing="4"><TallScreen space="40"/></column>
              <box name="board" size="400 300" anchor="top" pos="0 -20"><TallScreen lengthen="100"/></box>
              <include src="ui/Mask"/>
              <include src="ui/Popup" name="palSmall" style="shrunk" title="SMALL" size="520 600"/>
              <include src="ui/Popup" name="palTall" style="parked" title="TALL" size="600 980"/>
            </canvas>
          </canvas></scene>)");
        test::LoadGame();
        UIBaseManager::PushUiName("cvsA");
        game.Wait(0.1f);
    }

    static float OffsetY(std::string_view path) { return test::Find(path)->Offset().y; }
    /// Design units from the top of the window.
    static float TopOf(std::string_view path) {
        return (engine::Screen::Size().y - test::Find(path)->ScreenRect().max.y) / engine::Canvas::Scale();
    }

    test::Driver game{test::DriverOptions{.size = GetParam().size}};
};

TEST_P(WindowShapes, ATallWindowSpreadsAScreenOverItsHeightAndLeavesTheDesignAsItIs) {
    const float stretch = GetParam().stretch;
    EXPECT_NEAR(OffsetY("title"), 400 * stretch, 0.5f);
    EXPECT_NEAR(OffsetY("group/buttons"), -400 * stretch, 0.5f);  // Through a box that fills the screen.
    EXPECT_FLOAT_EQ(OffsetY("back"), -16);                        // What hangs from an edge stays there.
    EXPECT_NEAR(test::Find("cards")->LocalScale().x, stretch, 0.001f);
    // A list's gaps widen by their due at 9:20, in proportion at other heights.
    EXPECT_NEAR(test::Find("list")->Get<Layout>()->spacing.y, 4 + 40 * (stretch - 1) / 0.25f, 0.5f);
    // A box grows down from the edge it hangs from.
    EXPECT_NEAR(test::Find("board")->Size().y, 300 + 100 * (stretch - 1) / 0.25f, 0.5f);
    EXPECT_NEAR(TopOf("board"), 20, 0.5f);
}

TEST_P(WindowShapes, APopUpOpensToItsScaleOfOneInEveryShapeAndUnderAnother) {
    UIBaseManager::PushBorder("palSmall", BorderShowMode::scaleUp);
    game.Wait(0.1f);
    UIBaseManager::PushBorder("palTall", BorderShowMode::flyFromTop);
    game.Wait(0.6f);
    for (const char* name : {"palSmall", "palTall"})
        EXPECT_FLOAT_EQ(test::Find(name)->LocalScale().x, 1) << name;
}

INSTANTIATE_TEST_SUITE_P(, WindowShapes, testing::ValuesIn(kShapes),
                         [](const auto& shape) { return std::string(shape.param.name); });

/// The shipped screens whose content is short, seen in each shape.
class ShortScreens : public testing::TestWithParam<Shape> {
protected:
    /// Design units from the top of the window to an edge of the object.
    static float Top(std::string_view path) {
        return (engine::Screen::Size().y - test::Find(path)->ScreenRect().max.y) / engine::Canvas::Scale();
    }
    static float Bottom(std::string_view path) {
        return (engine::Screen::Size().y - test::Find(path)->ScreenRect().min.y) / engine::Canvas::Scale();
    }
    static float WindowHeight() { return engine::Screen::Size().y / engine::Canvas::Scale(); }

    test::Driver game{test::DriverOptions{.size = GetParam().size}};
};

// On a tall phone the cards keep to the foot of the screen, where one card alone would otherwise float over a
// fifth of the window left empty.
TEST_P(ShortScreens, TheGiftCardsStandOverTheBottomBarUnderTheirPicture) {
    game.Run("save rich; nooffers; set classicWinCount 1; until btnTrain; wait 1; tap btnGiftBox; wait 1");
    EXPECT_LE(Bottom("hero"), Top("giftItem(Clone)#0") - 8);
    EXPECT_LE(Bottom("giftItem(Clone)#1"), Top("BottomUi") - 4);
    EXPECT_GE(Top("hero"), Bottom("txtTitle"));

    game.Run("tap btnReceive#1; wait 2.5");
    ASSERT_EQ(test::Find("giftContent")->ChildCount(), 1);
    EXPECT_LT(Top("BottomUi") - Bottom("giftItem(Clone)"), 0.15f * WindowHeight());
}

// On a tall phone the podium stands higher and the rows grow, so that the few players of the offline board
// fill the board as they do in the design's shape.
TEST_P(ShortScreens, TheRankingBoardsRowsFillTheBoardUnderThePodium) {
    game.Run("save rich; nooffers; until btnTrain; wait 1; tap btnRank; wait 2");
    const Ref<Object> content = test::Find("ranks/content");
    ASSERT_EQ(content->ChildCount(), 3);
    EXPECT_GT(content->Size().y, 0.66f * test::Find("ranks")->Size().y);
    EXPECT_LE(Bottom("ranks/content"), Bottom("ranks"));
    EXPECT_LE(Bottom("palMedalsPodium"), Top("board"));
    EXPECT_GE(Top("imgHead1"), Bottom("txtTitle"));
}

INSTANTIATE_TEST_SUITE_P(, ShortScreens, testing::ValuesIn(kShapes),
                         [](const auto& shape) { return std::string(shape.param.name); });

}  // namespace
}  // namespace game
