#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "support/Harness.h"

namespace test {
namespace {

TEST(Driver, CommandsSplitAsAShellDoesAndPathsCountTheirMatches) {
    WriteResource("scenes/Splash.xml", R"(<scene><canvas name="cvsA">
        <text name="txt" text="one"/><column><text name="txt" text="two words"/></column></canvas></scene>)");
    Driver game;
    EXPECT_EQ(
        game.Run("set 'a key' \"it's; here\" # not a command\nwait 0.1; get 'a key'")["value"].AsString(),
        "it's; here");
    EXPECT_NO_THROW(game.Run("expect txt one; expect txt#0 one; expect column/txt 'two words'"));
    EXPECT_NO_THROW(game.Run(R"(expect txt#1 two\ words)"));
    for (const char* wrong : {"expect txt#2 one", "expect txt#x one", "expect txt# one", "expect 'txt one"}) {
        EXPECT_THROW(game.Run(wrong), DriverError) << wrong;
    }
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace test
