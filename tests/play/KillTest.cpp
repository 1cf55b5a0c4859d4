// The game is killed at random moments, again and again, and started on what it left behind.

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "engine/storage/Json.h"
#include "support/Harness.h"

namespace test {
namespace {

using engine::Json;
namespace fs = std::filesystem;

/// What `Witness` noted, oldest first.
using Testimony = std::vector<Json>;

/// One run of archery-drive. Its witness and its answers both come through one pipe.
class GameProcess {
public:
    GameProcess(const fs::path& save, int seed, const std::string& commands) {
        scratch_.Write("script", "witness /dev/stdout; " + commands);
        const fs::path driver = fs::read_symlink("/proc/self/exe").replace_filename("archery-drive");
        std::vector<std::string> words = {
            driver, "--save", save, "--seed", fmt::to_string(seed), scratch_.Path() / "script"};
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        fs::create_directories(save);
        int ends[2];
        if (inotify_add_watch(writes_, save.c_str(), IN_MODIFY) < 0 || pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot watch the game");
        output_ = ends[0];
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, LogFile().c_str(), O_WRONLY | O_CREAT, 0600);
        const int failure = posix_spawn(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        close(ends[1]);
        if (failure) throw std::runtime_error("cannot start " + words[0]);
    }

    ~GameProcess() {
        close(output_);
        close(writes_);
    }

    /// Reads on until the witness has passed that frame. False if the game ends first.
    bool RunPast(int frame) {
        while (seen_.empty() || seen_.back()["frame"].AsInt() <= frame) {
            if (!Read()) return false;
        }
        return true;
    }

    /// Returns as soon as the game next touches its save, or ends.
    void RunToWrite() {
        char events[4096];
        while (read(writes_, events, sizeof events) > 0) continue;
        pollfd sources[] = {{writes_, POLLIN}, {output_, POLLIN}};
        while (poll(sources, 2, -1) > 0 && !sources[0].revents && Read()) continue;
    }

    /// Gives all that the game had shown. It must have lived until now, without an error.
    Testimony Kill() {
        kill(id_, SIGKILL);
        int status = 0;
        waitpid(id_, &status, 0);
        while (Read()) continue;

        std::ifstream file(LogFile());
        const std::string log(std::istreambuf_iterator<char>(file), {});
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself:\n" << log;
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("[error]")));
        return seen_;
    }

private:
    fs::path LogFile() const { return scratch_.Path() / "log"; }

    bool Read() {
        char bytes[4096];
        const ssize_t count = read(output_, bytes, sizeof bytes);
        if (count <= 0) return false;
        unread_.append(bytes, count);
        for (size_t end; (end = unread_.find('\n')) != unread_.npos; unread_.erase(0, end + 1)) {
            const Json line = Json::Parse(unread_.substr(0, end)).value();
            if (line.Has("frame")) seen_.push_back(line);
            EXPECT_FALSE(line.Has("error")) << line.Dump();
        }
        return true;
    }

    TempFolder scratch_;
    pid_t id_ = 0;
    int output_ = -1;
    int writes_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    std::string unread_;
    Testimony seen_;
};

std::string BelongingsIn(const Json& line) {
    return line["money"].Dump() + line["goods"].Dump() + line["progress"].Dump();
}

/// Since every frame is stored whole, a purchase is safe if it is paid for and handed over in one frame.
int CountWholePurchases(const Testimony& seen) {
    int purchases = 0;
    for (size_t i = 1; i < seen.size(); ++i) {
        const Json &before = seen[i - 1], &after = seen[i];
        const auto fell = [&](auto coin) {
            return after["money"][coin].AsInt() < before["money"][coin].AsInt();
        };
        if (!after["shop"].AsBool() || !(fell("gold") || fell("diamond"))) continue;
        EXPECT_NE(before["goods"].Dump(), after["goods"].Dump()) << "paid for nothing: " << after.Dump();
        ++purchases;
    }
    return purchases;
}

/// One player's save, and the lives of the game on it.
class Killed : public testing::TestWithParam<int> {
protected:
    /// Plays, and is killed: at any moment, or just as it writes.
    Testimony Live(int seed, const std::string& commands) {
        fs::remove_all(Before());
        fs::copy(Save(), Before());
        GameProcess game(Save(), seed, commands);
        // Now and then it does not even get to start.
        if (Below(8) != 0) game.RunPast(Below(kLongestLife));
        if (Below(2) == 0) game.RunToWrite();
        usleep(Below(300));
        return game.Kill();
    }

    /// What the game finds in a save. It gets a copy, to leave the recovery to the next life as well.
    static std::string Restore(const fs::path& save) {
        const TempFolder copy;
        fs::copy(save, copy.Path());
        GameProcess game(copy.Path(), 1, "wait 1e6");
        EXPECT_TRUE(game.RunPast(0)) << "it does not start again";
        return BelongingsIn(game.Kill().at(0));
    }

    /// A frame is stored before it is shown, so the save may be one change ahead. Living the same life again
    /// tells which.
    std::string NextChange(int seed, const std::string& commands, const Testimony& seen) const {
        GameProcess game(Before(), seed, commands);
        const int lastFrame = seen.empty() ? 0 : seen.back()["frame"].AsInt();
        game.RunPast(lastFrame);
        const Testimony again = game.Kill();
        return BelongingsIn(again.at(seen.size()));
    }

    int Below(int limit) { return static_cast<int>(dice_() % limit); }
    fs::path Save() const { return save_.Path(); }
    fs::path Before() const { return before_.Path(); }

    /// In frames.
    static constexpr int kLongestLife = 1800;

private:
    TempFolder save_, before_;
    std::mt19937 dice_{static_cast<unsigned>(GetParam())};
};

TEST_P(Killed, TheGameStartsAgainWithAllThatItHadShown) {
    constexpr int kLives = 10;
    // Where the monkey is let loose. The first player begins with nothing, in the tutorial.
    const std::vector<std::string> openings = {"", "until btnTrain; canvas cvsEquipShop", "play train 3",
                                               "until btnTrain; canvas cvsEquipShop", "play rush 1"};
    const bool isNew = GetParam() % 4 == 0;
    if (!isNew) {
        GameProcess setUp(Save(), GetParam(), "save rich; nooffers; wait 1e6");
        setUp.RunPast(0);
        setUp.Kill();
    }

    int purchases = 0, killsInCommit = 0;
    for (int life = 0; life < kLives && !HasFailure(); ++life) {
        const int seed = GetParam() * kLives + life;
        const std::string commands = (isNew ? "" : openings[life % openings.size()]) + "; monkey 1e6";
        SCOPED_TRACE(fmt::format("seed {}: {}", seed, commands));

        const Testimony seen = Live(seed, commands);
        purchases += CountWholePurchases(seen);
        const std::string shown = seen.empty() ? Restore(Before()) : BelongingsIn(seen.back());
        const std::string restored = Restore(Save());
        if (restored == shown) continue;
        EXPECT_EQ(restored, NextChange(seed, commands, seen)) << "it had shown " << shown;
        ++killsInCommit;
    }
    fmt::print("{} kills, {} between storing and showing; {} purchases\n", kLives, killsInCommit, purchases);
}

// Two hundred kills. The sanitizers would make them slow, and see little of a process that is killed.
#ifdef __SANITIZE_ADDRESS__
constexpr int kPlayers = 2;
#else
constexpr int kPlayers = 20;
#endif
INSTANTIATE_TEST_SUITE_P(Players, Killed, testing::Range(0, kPlayers),
                         [](const auto& player) { return fmt::format("player{}", player.param); });

}  // namespace
}  // namespace test
