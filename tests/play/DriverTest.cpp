#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "driver/Bot.h"
#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/scene/Schema.h"
#include "support/Harness.h"

namespace test {
namespace {

using testing::HasSubstr;

struct Faulty : engine::Component {
    void Break() { throw std::runtime_error("it broke"); }
};

COMPONENT(Faulty, engine::Component) {
    HANDLERS(Break);
}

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
        EXPECT_THAT(game.Failure(wrong), testing::Not(testing::IsEmpty())) << wrong;
    }
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(Driver, ACommandWhoseFramesLogAnErrorFailsUnlessTheErrorWasExpected) {
    WriteResource("scenes/Splash.xml", R"(<scene><canvas name="cvsA"><Faulty/>
        <button name="btn" size="200 200" click="Faulty.Break"/></canvas></scene>)");
    Driver game;
    game.Wait(0.1f);
    EXPECT_THAT(game.Failure("tap btn"), HasSubstr("it broke"));
    ASSERT_EQ(game.Errors().size(), 1);

    game.ExpectError(game.Errors()[0]);
    EXPECT_NO_THROW(game.Run("tap btn"));
    EXPECT_THAT(game.Failure("tap btn"), HasSubstr("it broke")) << "an expected error is expected once";
}

TEST(Driver, AFailureIsReportedAtTheLineOfTheTestsOwnCall) {
    Driver game;
    game.Wait(0.1f);
    const std::function<void(int&)> failures[] = {
        [&](int& line) { line = __LINE__, game.Run("tap btnNothing"); },
        [&](int& line) { line = __LINE__, test::Bot(game).Shoot(); },
        [&](int& line) { line = __LINE__, Find("btnNothing"); },
    };
    for (const auto& fail : failures) {
        testing::TestPartResultArray reported;
        int line = 0;
        {
            const testing::ScopedFakeTestPartResultReporter intercept(&reported);
            try {
                fail(line);
            } catch (const testing::AssertionException&) {
            }
        }
        ASSERT_EQ(reported.size(), 1) << line;
        EXPECT_STREQ(reported.GetTestPartResult(0).file_name(), __FILE__);
        EXPECT_EQ(reported.GetTestPartResult(0).line_number(), line);
    }
}

}  // namespace
}  // namespace test
