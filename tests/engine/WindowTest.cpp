/*
 * Runs the whole host loop in a real window on a private X server and sends it pointer and key
 * events through xdotool. The display must be up before the game starts and must outlive it. The
 * player component, launched with the canvas, sends an event and waits frame by frame for its
 * effect, then quits; the test checks the exit status and the recorded events afterwards. A second
 * test starts the host with no display at all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/host/Host.h"
#include "support/Harness.h"

namespace {

using namespace engine;
using namespace test;

/// An X server of the test's own, which `DISPLAY` names while it lives.
class VirtualDisplay {
public:
    // The server picks a free display and writes its number to the pipe when ready, so reading up
    // to the newline both learns the name and waits for the start.
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
        server_ = fork();
        if (server_ == 0) {
            // Ends the server if the test process dies before the destructor can.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", ToText(ends[1]).c_str(), "-screen", "0", "800x800x24",
                   "-noreset", nullptr);
            // Reached when the server cannot be executed; it leaves without running the parent's
            // exit handlers in the child.
            _exit(1);
        }
        // While this copy of the writing end is open, a server that dies early would leave the
        // read below waiting forever.
        close(ends[1]);
        std::string name = ":";
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        if (name == ":") throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", name.c_str(), true);
    }

    ~VirtualDisplay() {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

private:
    pid_t server_;
};

/// Plays the part of the player, with real events from outside the program.
class Player : public Component {
public:
    // Static, so that the test can read it after the game and its components are gone.
    static inline std::vector<std::string> seen;

    void OnStart() override { Run(Play()); }
    void OnUpdate() override {
        if (Input::BackPressed()) seen.push_back("back");
        // An event never came. A failure would wait in a message box.
        if (Clock::UnscaledNow() > 30) App::Quit();
    }

private:
    static void Do(std::string_view action) {
        EXPECT_EQ(std::system(fmt::format("xdotool search --name '^Fixture$' {}", action).c_str()), 0);
    }

    Routine Play() {
        object().Find<Button>("corner")->click.Connect(this, [] { seen.push_back("click"); });
        // With the window at the screen's origin, screen and window coordinates agree. The right
        // click on the button and the left click away from it must add nothing; the last click is
        // the one that counts.
        Do("windowmove 0 0 mousemove 300 20 click 3 mousemove 300 548 click 1 mousemove 300 20 click 1");
        while (seen.empty()) co_await NextFrame{};

        Do("windowsize 600 700");
        while (Screen::Size() != Vec2(600, 700)) co_await NextFrame{};
        // The button is anchored to the top right, so it is found here only if the canvas followed
        // the new width.
        Do("mousemove 580 20 click 1");
        while (seen.size() < 2) co_await NextFrame{};

        // Without a window, the key is not sent to one but typed, and goes to wherever the pointer is.
        EXPECT_EQ(std::system("xdotool key Escape"), 0);
        while (seen.size() < 3) co_await NextFrame{};

        const float start = Clock::UnscaledNow();
        for (int frame = 0; frame < 30; ++frame) co_await NextFrame{};
        // Thirty frames at sixty a second take half a second; a loop that does not wait would
        // finish far sooner.
        EXPECT_GT(Clock::UnscaledNow() - start, 0.4f) << "the loop spins";
        App::Quit();
    }
};

int RunGame(const TempFolder& save, std::function<void()> launch) {
    // Either variable could steer SDL away from the X server that the test names.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    setenv("SDL_AUDIODRIVER", "dummy", true);
    std::string words[] = {"fixture", "--save", save.Path()};
    // These point into `words`, which must live until the run returns.
    std::array arguments{words[0].data(), words[1].data(), words[2].data()};
    return Host::Run({"fixture", "Fixture", {320, 568}, std::move(launch)}, arguments);
}

TEST(WindowTest, TakesRealClicksAndKeysAndFollowsItsSize) {
    const VirtualDisplay display;
    const TempFolder save;
    const auto launch = [] {
        Spawn(R"(<canvas><button name="corner" anchor="top-right" size="100"/></canvas>)")->Add<Player>();
    };
    EXPECT_EQ(RunGame(save, launch), 0);
    EXPECT_THAT(Player::seen, testing::ElementsAre("click", "click", "back"));
}

TEST(WindowTest, WithoutADisplaySaysSoAndTouchesNothing) {
    unsetenv("DISPLAY");
    const TempFolder save;
    // An empty folder, so that no Wayland socket is found either.
    setenv("XDG_RUNTIME_DIR", save.Path().c_str(), true);
    const LogCapture log;
    EXPECT_EQ(RunGame(save, [] { App::Quit(); }), 1);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("no display")));
    // The save folder was handed to the host, which must fail before writing to it.
    EXPECT_TRUE(std::filesystem::is_empty(save.Path()));
}

}  // namespace
