/*
 * Builds small interfaces from markup and checks the resulting objects, their references and the
 * messages for mistakes. Styles and included files are written as resources first, because the
 * markup that is spawned refers to them by name. The Panel component defined here gives the tests
 * fields to bind and a handler to call.
 */
#include <gmock/gmock.h>

#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "support/Harness.h"

namespace engine {
namespace {

using test::Spawn;
using test::WriteResource;
using testing::HasSubstr;

// Its fields cover the cases of binding: a component, a plain object, a list of objects and a
// number that a handler changes.
struct Panel : Component {
    Ref<Text> title;
    Ref<Object> outside;
    std::vector<Ref<Object>> rows;
    int picked = 0;

    void Pick(int number) { picked = number; }
};
// The listed names are the ones markup can use: fields as attributes and handlers in click. An
// attribute that is not listed is an error.
COMPONENT(Panel, Component) {
    FIELDS(title, outside, rows, picked);
    HANDLERS(Pick);
}

TEST(Loader, StylesIncludesAndRepeatsCompose) {
    // An empty label makes the condition false, so the text is left out. The $ in $0.99 is
    // followed by a digit and stays as it is. The wide style takes over everything from plate
    // except the size.
    WriteResource("styles.xml", R"(<styles><color name="sun" value="#ff8000"/>
        <style name="plate" params="label" label="" size="100 40" color="sun 0.5">
          <text name="label" if="$label" text="$label for $0.99"/></style>
        <style name="wide" style="plate" size="300 40"/></styles>)");
    // The braces mark where the parameter's name ends. The slot is the place where the children of
    // the include are put, so they are found below body.
    WriteResource("ui/Frame.xml", R"(<box name="frame" params="heading" heading="none" size="10 10">
        <text name="title" text="${heading}!"/><box name="body"><slot/></box></box>)");
    const Ref<Object> root = Spawn(R"(<include src="ui/Frame" heading="Shop" size="20 20">
        <repeat each="a b"><image name="row$i" style="wide" label="$item"/></repeat>
        <image name="bare" style="plate" size="50 50"/></include>)");

    EXPECT_EQ(root->Size(), Vec2(20));
    EXPECT_EQ(root->Find<Text>("title")->text, "Shop!");
    // The counter starts at 1, so row2 belongs to the second item, b.
    EXPECT_EQ(root->Find<Text>("body/row2/label")->text, "b for $0.99");
    EXPECT_EQ(root->Find("body/row1")->Size(), Vec2(300, 40));
    EXPECT_EQ(root->Find<Image>("body/row1")->color, Color::Bytes(255, 128, 0).WithAlpha(0.5f));
    EXPECT_EQ(root->Find("body/bare")->Size(), Vec2(50));
    EXPECT_EQ(root->Find("body/bare")->ChildCount(), 0);
}

TEST(Loader, ReferencesPreferTheNearestAndACopyKeepsToItself) {
    const Ref<Object> root = Spawn(R"xml(<box><text name="title"/><box name="far"/>
        <box name="card"><Panel bind="title" outside="far" rows="go"/>
          <text name="title"/><button name="go" click="Panel.Pick(7)"/></box></box>)xml");
    const Ref<Panel> panel = root->Find<Panel>("card");
    // Changed before copying, so the copy has to take the current text and not the text from the
    // markup.
    panel->title->text = "changed";
    const Ref<Panel> copy = panel->object().Clone(root)->Get<Panel>();

    EXPECT_EQ(copy->object().name, "card(Clone)");
    // References inside the copied card are moved to the copy's own objects, while one to an
    // object outside still leads to the same object as before.
    EXPECT_EQ(copy->title, copy->object().Find<Text>("title"));
    EXPECT_EQ(copy->title->text, "changed");
    EXPECT_EQ(copy->outside, root->Find("far"));
    // The copied button has to call the copied Panel. The original keeps 0, so the handler did not
    // stay tied to it.
    copy->rows.at(0)->Get<Button>()->click.Emit();
    EXPECT_EQ(copy->picked, 7);
    EXPECT_EQ(panel->picked, 0);
}

TEST(Loader, AMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
    WriteResource("loop.xml", "\n<include src='loop'/>");
    const std::pair<std::string, std::string> cases[] = {
        {"<box name=></box>", "attribute"},
        {"<boxx/>", "no element <boxx>"},
        {"<Nothing/>", "no component Nothing"},
        {"<Panel tilte='x'/>", "no attribute \"tilte\""},
        {"<Panel title='nobody'/>", "no object \"nobody\""},
        {"<Panel title='.'/>", "has no Text"},
        {"<box pos='1 x'/>", "\"1 x\" is not"},
        {"<box style='nope'/>", "no style \"nope\""},
        {"<box name='$who'/>", "no parameter $who"},
        {"<repeat count='1'><box name='${i is}'/></repeat>", "\"${i\" is not closed"},
        {"<include src='nowhere'/>", "no file \"nowhere\""},
        {"<include src='loop'/>", "contains itself"},
        {"<button click='Panel.Pick(1)'/>", "no component Panel"},
        {"<Panel/><button click='Panel.Drop'/>", "no handler Drop"},
        {"<Panel/><button click='Panel.Pick'/>", "takes an argument"},
    };
    for (const auto& [mistake, message] : cases) {
        EXPECT_THAT([&] { Spawn("<box>\n" + mistake + "\n</box>"); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(".xml:2: "), HasSubstr(message))));
    }
    // Checked after all the failures together: objects built before a mistake was found must have
    // been removed.
    EXPECT_TRUE(World::Roots().empty());
}

TEST(Loader, AMalformedSceneStopsTheGameWithAMessage) {
    WriteResource("scenes/Broken.xml", "<scene>\n<object>\n</scene>");
    Scenes::Change("Broken");
    test::RunFrames();
    EXPECT_TRUE(App::IsQuitting());
    EXPECT_THAT(App::Failure().value_or(""), HasSubstr("scenes/Broken.xml:3"));
}

}  // namespace
}  // namespace engine
