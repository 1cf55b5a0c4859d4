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

}  // namespace
}  // namespace game
