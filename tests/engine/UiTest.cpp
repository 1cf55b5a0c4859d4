/*
 * Builds canvases from markup, feeds them posted touches and checks which buttons answer and where
 * layouts, scroll views and sliders put things. The button style sends its reports to a tally on
 * the canvas, which strings the letters together until the test takes them. Posted input and
 * changed sizes take effect through the frames run afterwards, so the number of frames between
 * steps is part of what is tested.
 */
#include <gmock/gmock.h>

#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "support/Harness.h"

namespace engine {
namespace {

using test::RunFrames;
using test::Spawn;

/// Spells what its button reports: p for press, r for release, c for click.
struct Tally : Component {
    std::string heard;
    void Hear(std::string letter) { heard += letter; }
};
COMPONENT(Tally, Component) {
    HANDLERS(Hear);
}

// Half of 640 by 1136, so a touch here lands on whatever the markup leaves centred.
const Vec2 kMiddle{320, 568};

class Ui : public testing::Test {
protected:
    /// One pixel is one design unit. The style "heard" reports to the tally.
    void Build(const std::string& content) {
        Screen::SetSize({640, 1136});
        canvas = Spawn(R"xml(<canvas><Tally/><style name="heard" size="200 100" press="Tally.Hear(p)"
                             release="Tally.Hear(r)" click="Tally.Hear(c)"/>)xml" +
                       content + "</canvas>");
        RunFrames();
    }

    // Reading also clears the tally, so each touch in a test is judged alone.
    std::string TakeHeard() { return std::exchange(canvas->Get<Tally>()->heard, ""); }

    // Frames run on both sides of `meanwhile`: the press has landed before it acts, and its effect
    // has been taken in before the finger lifts.
    std::string Touch(
        Vec2 at, const std::function<void()>& meanwhile = [] {}) {
        Input::PostDown(0, at);
        RunFrames();
        meanwhile();
        RunFrames();
        Input::PostUp(0);
        RunFrames(2);
        return TakeHeard();
    }

    Ref<Object> canvas;
};

TEST_F(Ui, TheReleaseAlwaysComesAndTheClickOnlyWhenItShould) {
    Build(R"(<button name="b" style="heard"/>)");
    const Ref<Object> button = canvas->Find("b");
    EXPECT_EQ(Touch(kMiddle), "prc");
    EXPECT_EQ(Touch(kMiddle, [] { Input::PostMove(0, {10, 10}); }), "pr");
    EXPECT_EQ(Touch(kMiddle, [] { App::SetFocus(false); }), "pr");
    // Hiding the button under the finger costs it the click but not the release.
    EXPECT_EQ(Touch(kMiddle, [&] { button->Hide(); }), "pr");
    button->Show();
    // This withholds the click alone; press and release are still reported.
    button->Get<Button>()->interactable = false;
    EXPECT_EQ(Touch(kMiddle), "pr");
    // This comes last because the button is gone afterwards. The release can still be heard, as
    // the tally sits on the canvas and not on the button.
    EXPECT_EQ(Touch(kMiddle, [&] { button->Destroy(); }), "pr");
}

TEST_F(Ui, ATapWithinOneFrameIsSeenWholeByButtonsAndComponentsAlike) {
    Build(R"(<button style="heard"/>)");
    Input::PostDown(0, kMiddle);
    Input::PostUp(0);
    RunFrames();
    // Both events were posted before a single frame, yet they are spread over two: down and held
    // in the first, up in the second.
    EXPECT_TRUE(Input::MouseDown() && Input::MouseHeld());
    RunFrames();
    EXPECT_TRUE(Input::MouseUp() && !Input::MouseHeld());
    RunFrames();
    EXPECT_FALSE(Input::MouseUp());
    EXPECT_EQ(TakeHeard(), "prc");
}

TEST_F(Ui, WhatTakesATap) {
    // Pairs of markup and the letters expected. Later siblings cover earlier ones, even with a
    // fully transparent image. A small button is touched a little beyond its edge: with size 20 at
    // 35 its near edge is 25 from the finger and it answers, at 45 the gap is 35 and it does not.
    // A button directly under the finger wins over such a near one.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<button style="heard"/><image size="fill" color="#00000000"/>)", ""},
        {R"(<button style="heard"/><image size="fill" blocks="false"/>)", "prc"},
        {R"(<button style="heard"/><image size="fill" scale="0"/>)", "prc"},
        {R"(<button style="heard" rot="0 180 0"><image size="fill"/></button>)", "prc"},
        {R"(<image size="fill"/><button style="heard" size="20" pos="35 0"/>)", "prc"},
        {R"(<button style="heard" size="20" pos="45 0"/>)", ""},
        {R"(<button size="100"/><button style="heard" size="20" pos="35 0"/>)", ""},
        {R"(<box size="50" pos="60 0"><Clip/><button style="heard"/></box>)", ""},
        // A lifted object is touched before all the rest of its canvas, and the higher of two first.
        {R"(<box size="50" pos="60 0"><Clip/><button style="heard"><Lift/></button></box><image size="fill"/>)",
         "prc"},
        {R"(<image size="fill"><Lift order="2"/></image><button style="heard"><Lift order="1"/></button>)",
         ""},
    };
    for (const auto& [content, heard] : cases) {
        Build(content);
        EXPECT_EQ(Touch(kMiddle), heard) << content;
        // Earlier canvases stay in the world, so each is hidden before the next case is touched.
        canvas->Hide();
    }
}

TEST_F(Ui, AnchorsFollowTheWindowsShape) {
    Build(
        R"(<box name="bar" anchor="top" size="fill 100" margin="20 0"><box name="end" anchor="right" size="40"/></box>)");
    Screen::SetSize({320, 800});
    RunFrames();
    // The window is half as wide as the 640 units of the canvas, so a unit is half a pixel and the
    // canvas is 1600 units tall. The margin ends the bar at 620, so the 40 unit box spans 580 to
    // 620, or 290 to 310 pixels. The bar's centre is 800 - 50 = 750 above the middle.
    const Rect end = canvas->Find("bar/end")->ScreenRect();
    EXPECT_EQ(end.min, Vec2(290, 765));
    EXPECT_EQ(end.max, Vec2(310, 785));
    EXPECT_EQ(canvas->Find("bar")->LocalPosition(), Vec3(0, 750, 0));
}

TEST_F(Ui, LayoutsSkipHiddenChildrenAndCanBeFrozen) {
    Build(R"(<column name="list" spacing="10" hug="both">
        <box name="a" size="100"/><box name="b" size="100" active="false"/><box name="c" size="60 40"/></column>)");
    const Ref<Object> list = canvas->Find("list");
    // 100 + 10 + 40, with neither height nor spacing for the hidden box. The top is then at 75,
    // and the last box is centred at 75 - 100 - 10 - 20 = -55.
    EXPECT_EQ(list->Size(), Vec2(100, 150));
    EXPECT_EQ(list->Find("c")->LocalPosition(), Vec3(0, -55, 0));
    list->Get<Layout>()->SetEnabled(false);
    list->Find("a")->Hide();
    RunFrames();
    // A working layout would now have only this box to place and would centre it at 0.
    EXPECT_EQ(list->Find("c")->LocalPosition(), Vec3(0, -55, 0));
}

TEST_F(Ui, ADragFromAButtonScrollsGlidesAndMovesTheBar) {
    Build(R"(<scroll name="view" size="300 400" content="list" bar="bar">
          <column name="list" anchor="top" hug="both"><repeat count="20"><button style="heard"/></repeat></column></scroll>
        <scrollbar name="bar" size="10 400" pos="300 0" reversed="true"/>)");
    const Ref<ScrollView> view = canvas->Find<ScrollView>("view");
    EXPECT_EQ(view->Position(), 1);
    // The finger moves up 100 units in five frames. Twenty rows of 100 in a window of 400 leave
    // 1600 to travel, so the drag alone is worth about 0.06 of the bar.
    const auto flick = [] {
        for (float y = 20; y <= 100; y += 20) {
            Input::PostMove(0, kMiddle + Vec2(0, y));
            RunFrames();
        }
    };
    EXPECT_EQ(Touch(kMiddle, flick), "pr");
    const float released = view->bar->Value();
    EXPECT_GT(released, 0.05f);
    RunFrames(300);
    EXPECT_GT(view->bar->Value(), released + 0.05f);

    // Clamped to 1, which on a reversed bar is position 0, the bottom of the list. The view
    // follows without a frame in between.
    view->bar->SetValue(7);
    EXPECT_NEAR(view->Position(), 0, 1e-5f);
    // The list is already at its end, so the same flick pulls it beyond, and its lower edge must
    // return to the window's.
    Touch(kMiddle, flick);
    RunFrames(120);
    EXPECT_NEAR(view->content->ScreenRect().min.y, view->object().ScreenRect().min.y, 0.1f) << "springs back";
}

// A long list costs what its shown rows cost: those far from the window are neither measured nor drawn.
TEST_F(Ui, AScrollViewLeavesTheRowsFarFromItsWindowOutOfSight) {
    Build(R"(<scroll name="view" size="300 400" content="list">
          <column name="list" anchor="top" hug="both">
            <repeat count="30"><button style="heard"/></repeat>
            <column name="grows" hug="both"><box name="inner" size="200 100"/></column>
            <button style="heard" active="false"/>
            <repeat count="5"><button style="heard"/></repeat>
          </column></scroll>)");
    // Rows count as children: 0 to 29 are buttons, 30 is the column that grows, 31 is hidden and
    // 32 to 36 are the last buttons.
    const Ref<ScrollView> view = canvas->Find<ScrollView>("view");
    const Ref<Object> list = view->content;
    const Ref<Object> grows = list->Find("grows");
    const auto inSight = [&](std::initializer_list<int> rows) {
        std::string seen;
        for (const int row : rows) seen += list->Child(row)->IsOutOfSight() ? 'x' : '.';
        return seen;
    };
    // Four rows are shown, and those as near as the window is long are about to be.
    EXPECT_EQ(inSight({0, 3, 7, 12, 29, 30, 36}), "...xxxx");
    EXPECT_EQ(Touch(kMiddle + Vec2(0, 150)), "prc");

    grows->Find("inner")->SetSize({200, 300});
    RunFrames();
    // A row out of sight keeps its old size until scrolling brings it near.
    EXPECT_EQ(grows->Size(), Vec2(200, 100)) << "measured out of sight";
    view->SetPosition(0);
    RunFrames(2);
    EXPECT_EQ(inSight({0, 12, 30, 36}), "xx..");
    EXPECT_EQ(grows->Size(), Vec2(200, 300));
    EXPECT_EQ(list->Size().y, 35 * 100 + 300);
    // The window reaches 200 below the middle, so this is the centre of the last row, still at the
    // bottom after the list grew by 200.
    EXPECT_EQ(Touch(kMiddle - Vec2(0, 150)), "prc");

    view->object().Hide();
    RunFrames();
    EXPECT_EQ(inSight({0, 12, 30, 36}), "....") << "nothing clips them now";
}

TEST_F(Ui, ASliderClampsAndSizesItsFill) {
    Build(
        R"(<slider name="s" size="200 20" max="4" value="1"><box name="Fill Area" size="fill"><image name="Fill" size="fill"/></box></slider>)");
    const Ref<Object> fill = canvas->Find("s/Fill Area/Fill");
    // The slider spans 220 to 420 pixels, and 1 of 4 fills a quarter: 220 + 50. The 9 below is
    // clamped to 4, which fills all 200.
    EXPECT_EQ(fill->ScreenRect().max.x, 270);
    canvas->Find<Slider>("s")->SetValue(9);
    EXPECT_EQ(fill->Size().x, 200);
}

}  // namespace
}  // namespace engine
