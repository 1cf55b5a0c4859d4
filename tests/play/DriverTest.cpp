/*
 * Tests the driver through its own commands: how a line is split and its paths are resolved, when
 * a command fails, what until waits for, and which source line a failure is reported at. Most
 * tests write a small splash scene first and only then build the Driver, which plays it. Failure
 * returns the message of a command that fails, while Run throws or reports. One test starts the
 * separate driver program instead, because it needs that program's command line options.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "driver/Bot.h"
#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/scene/Schema.h"
#include "main/TestLine.h"
#include "support/Harness.h"

namespace test {
namespace {

using testing::HasSubstr;

// Its handler throws on each call, so a tap on a button wired to Faulty.Break logs an error while
// the tap's own frames run.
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
    // The semicolon within double quotes does not end the command, the # hides the rest of its
    // line, and the newline starts a new command. Run answers with the result of the last command,
    // here the get.
    EXPECT_EQ(
        game.Run("set 'a key' \"it's; here\" # not a command\nwait 0.1; get 'a key'")["value"].AsString(),
        "it's; here");
    // Both texts are called txt: index 0 is the one placed directly on the canvas and index 1 the
    // one in the column. A path without an index takes the first.
    EXPECT_NO_THROW(game.Run("expect txt one; expect txt#0 one; expect column/txt 'two words'"));
    EXPECT_NO_THROW(game.Run(R"(expect txt#1 two\ words)"));
    // In turn: an index past the two matches, an index that is no number, an empty index and a
    // quote that is never closed.
    for (const char* wrong : {"expect txt#2 one", "expect txt#x one", "expect txt# one", "expect 'txt one"}) {
        EXPECT_THAT(game.Failure(wrong), testing::Not(testing::IsEmpty())) << wrong;
    }
    // A command that fails by itself is no error of the game, so nothing may have been logged.
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(Driver, ACommandWhoseFramesLogAnErrorFailsUnlessTheErrorWasExpected) {
    WriteResource("scenes/Splash.xml", R"(<scene><canvas name="cvsA"><Faulty/>
        <button name="btn" size="200 200" click="Faulty.Break"/></canvas></scene>)");
    Driver game;
    game.Wait(0.1f);
    EXPECT_THAT(game.Failure("tap btn"), HasSubstr("it broke"));
    ASSERT_EQ(game.Errors().size(), 1);

    // The expectation takes the very text just logged and is used up by the next tap, which is why
    // the third tap fails again.
    game.ExpectError(game.Errors()[0]);
    EXPECT_NO_THROW(game.Run("tap btn"));
    EXPECT_THAT(game.Failure("tap btn"), HasSubstr("it broke")) << "an expected error is expected once";
}

TEST(Driver, UntilWaitsForTheMenusGuardToLiftAndTapsTheGuidesCopy) {
    Driver game;
    // The main menu takes no taps for its first half second, and a new player's guide lays a copy of the
    // training button over the real one.
    game.Run("set isPassCourse 1; nooffers; until btnTrain; tap btnTrain");
    EXPECT_EQ(game.Run("state")["canvas"].AsString(), "cvsTrainSelect");
    game.Run("back; until btnSetting; tap btnSetting");
    EXPECT_THAT(game.Run("state")["popups"].Dump(), HasSubstr("palSetting"));
}

// One image laid over the button and the text, with its size and colour as the scene file writes
// them.
struct Cover {
    std::string_view name, size, color;
    /// Whether until waits for it to lift.
    bool isGuard;
};
void PrintTo(const Cover& cover, std::ostream* out) {
    *out << cover.name;
}

class CoveredControl : public testing::TestWithParam<Cover> {};

TEST_P(CoveredControl, IsWaitedForOnlyUnderAnInvisibleGuardOverTheWholeScreen) {
    const Cover& cover = GetParam();
    WriteResource("scenes/Splash.xml", fmt::format(R"(<scene><canvas name="cvsA">
        <button name="btn" size="200 200"/><text name="txt" text="under" pos="0 300"/>
        <image name="palCover" size="{}" color="{}"/></canvas></scene>)",
                                                   cover.size, cover.color));
    Driver game;
    if (cover.isGuard) {
        // The wait is cut to half a second so that a guard which stays in place ends the command
        // quickly, with a message naming the cover by its path.
        EXPECT_THAT(game.Failure("until btn 0.5"),
                    HasSubstr("waited 0.5 s in vain for btn, which cvsA/palCover covers"));
        EXPECT_NO_THROW(game.Run("until txt 0.5")) << "what takes no taps waits for none";
    } else {
        // The screen's own cover: until does not wait for it, and a tap says what is in the way.
        EXPECT_NO_THROW(game.Run("until btn 0.5"));
        EXPECT_THAT(game.Failure("tap btn"), HasSubstr("btn is covered by cvsA/palCover"));
    }
}

INSTANTIATE_TEST_SUITE_P(, CoveredControl,
                         testing::Values(Cover{"InvisibleOverTheScreen", "fill fill", "clear", true},
                                         Cover{"InvisibleOverAPart", "300 300", "clear", false},
                                         Cover{"SeenOverTheScreen", "fill fill", "ink 0.5", false}),
                         [](const auto& cover) { return std::string(cover.param.name); });

/// A helper that does not pass its caller's line on.
void TapNothing(Driver& game) {
    // The missing button is reported from this line, so the test below has to see it moved to the
    // line that called the helper.
    game.Run("wait 0.1; tap btnNothing");
}

std::vector<std::string> LinesIn(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Driver, AFullDiskFailsTheWritesToTheSaveAndNotToTheDriversOwnFiles) {
    const TempFolder folder;
    const std::filesystem::path witness = folder.Path() / "witness", answers = folder.Path() / "answers";
    folder.Write("script",
                 fmt::format("witness '{}'\nset isPassCourse 1; set isGuidTraining 1; until btnTrain\n"
                             "wait 1; get isPassCourse\n",
                             witness.string()));
    // The driver program is looked for beside the running test program, whose path Linux gives
    // through this link.
    const auto driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("archery-drive");
    // Answers and log go to separate files, so that the log cannot mix with the exact list of
    // answers compared below.
    const std::string command = fmt::format(
        "'{}' --disk-full --save '{}' '{}' >'{}' 2>'{}'", driver.string(), (folder.Path() / "save").string(),
        (folder.Path() / "script").string(), answers.string(), (folder.Path() / "log").string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    // There is one answer per line of the script, not per command. The last shows that the value
    // set earlier can still be read, although the save cannot be written.
    EXPECT_THAT(LinesIn(answers),
                testing::ElementsAre(R"({"ok":true})", R"({"ok":true})", R"({"ok":true,"value":1})"));
    EXPECT_THAT(LinesIn(witness), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(LinesIn(folder.Path() / "log"), testing::Contains(HasSubstr("Cannot open the saved game")));
}

TEST(Driver, AFailureIsReportedAtTheLineOfTheTestsOwnCall) {
    Driver game;
    game.Wait(0.1f);
    // Each entry sets line and makes the failing call on one source line, so __LINE__ is the
    // number expected in the report. Splitting an entry over two lines would break the comparison.
    const std::function<void(int&)> failures[] = {
        [&](int& line) { line = __LINE__, game.Run("tap btnNothing"); },
        [&](int& line) { line = __LINE__, test::Bot(game).Shoot(); },
        [&](int& line) { line = __LINE__, Find("btnNothing"); },
        [&](int& line) { line = __LINE__, TapNothing(game); },
    };
    for (const auto& fail : failures) {
        testing::TestPartResultArray reported;
        int line = 0;
        {
            // Catches the failures that would otherwise fail this test. Its scope must end before
            // the checks below, so that their own failures go to the real reporter.
            const testing::ScopedFakeTestPartResultReporter intercept(&reported);
            try {
                fail(line);
            } catch (const testing::AssertionException&) {
            }
        }
        // Exactly one: the exception that ends the test after the report must not add a second.
        ASSERT_EQ(reported.size(), 1) << line;
        EXPECT_STREQ(reported.GetTestPartResult(0).file_name(), __FILE__);
        EXPECT_EQ(reported.GetTestPartResult(0).line_number(), line);
    }
}

[[noreturn]] void Throw() {
    throw std::runtime_error("thrown");
}

TEST(Driver, AnExceptionFromAHelperIsTracedToTheLineOfTheTestsOwnCall) {
    const std::vector<int> none;
    // The first throws from a function of this file, the other two from inside the standard
    // library, whose frames lie between the throw and the test's line.
    const std::function<void(int&)> throws[] = {
        [](int& line) { line = __LINE__, Throw(); },
        [&](int& line) { line = __LINE__, (void)none.at(3); },
        [](int& line) { line = __LINE__, (void)std::optional<int>().value(); },
    };
    for (const auto& thrower : throws) {
        int line = 0;
        try {
            thrower(line);
        } catch (const std::exception&) {
        }
        // Read after the handler is done, so LastThrow has to give the stack of the throw and not
        // the present one.
        const std::optional<SourceLine> body = TestBodyLine(LinesOf(LastThrow()));
        ASSERT_TRUE(body) << line;
        EXPECT_EQ(body->line, line);
        // Only the file names are compared, as the two paths may be written with different
        // folders.
        EXPECT_EQ(std::filesystem::path(body->file).filename(), std::filesystem::path(__FILE__).filename());
    }
}

}  // namespace
}  // namespace test
