// A player whose first save cannot even be made, for want of room on the disk.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsFile.h"
#include "support/Harness.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using engine::SettingsFile;
using testing::IsEmpty;

/// What a player has after the tutorial and a training level, the drawn player id among them.
const std::vector<std::string> kPlayed = {"isPassCourse", "GameGold",   "GameExp",       "GameLev",
                                          "ClassicUsrId", "propCounts", "UnlockTrainLev"};

constexpr std::string_view kLetter = "a letter to somebody, not a save";

std::string Dump(const std::optional<engine::Settings::Value>& value) {
    if (!value) return "missing";
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
}

/// What a game killed now would find in the save: a copy of its files, read as a start-up reads them.
std::map<std::string, std::string> StoredIn(const fs::path& save) {
    const TempFolder copy;
    for (const char* name : {"settings.db", "settings.db-wal"}) {
        if (fs::exists(save / name)) fs::copy_file(save / name, copy.Path() / name);
    }
    SettingsFile file(copy.Path() / "settings.db");
    const SettingsFile::Values values = file.Read();
    std::map<std::string, std::string> stored;
    for (const std::string& key : kPlayed) {
        const auto found = values.find(key);
        stored[key] = Dump(found != values.end() ? std::optional(found->second) : std::nullopt);
    }
    return stored;
}

std::map<std::string, std::string> InMemory() {
    std::map<std::string, std::string> held;
    for (const std::string& key : kPlayed) held[key] = Dump(engine::Settings::Get(key));
    return held;
}

/// The game started again, in a process of its own: it must open on the menu, with all that was played.
std::map<std::string, std::string> AfterARestart(const fs::path& save) {
    const TempFolder scratch;
    std::string script = "until btnTrain\n";
    for (const std::string& key : kPlayed) script += "get " + key + "\n";
    scratch.Write("script", script);
    const fs::path driver = fs::read_symlink("/proc/self/exe").replace_filename("archery-drive");
    const std::string command = fmt::format("'{}' --save '{}' '{}' 2>/dev/null", driver.string(),
                                            save.string(), (scratch.Path() / "script").string());
    const std::unique_ptr<FILE, int (*)(FILE*)> game(popen(command.c_str(), "r"), pclose);
    std::vector<Json> answers;
    char line[4096];
    while (game && std::fgets(line, sizeof line, game.get()))
        answers.push_back(Json::Parse(line).value_or(Json()));
    std::map<std::string, std::string> found;
    if (answers.size() != kPlayed.size() + 1 || !answers[0]["ok"].AsBool()) {
        ADD_FAILURE() << "the game did not start again on the menu: "
                      << (answers.empty() ? "no answer" : answers.back().Dump());
        return found;
    }
    for (size_t i = 0; i < kPlayed.size(); ++i) {
        const Json& value = answers[i + 1]["value"];
        found[kPlayed[i]] = !value.Exists() ? "missing" : value.AsString();
    }
    return found;
}

struct Start {
    std::string name;
    /// Left in the save folder by an earlier game.
    std::string_view found;
    /// From before the save is opened, or only from the first frame on.
    bool isFullFromStart = true;
    /// Played on the full disk, and then after it has room.
    std::string whileFull, onceFreed;
    /// Logged while the disk is full, in their order.
    std::vector<std::string> errors;
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

class NewPlayerOnAFullDisk : public testing::TestWithParam<Start> {};

TEST_P(NewPlayerOnAFullDisk, KeepsWhatWasPlayedOnceThereIsRoomAndAfterARestart) {
    const Start& start = GetParam();
    const TempFolder save;
    if (!start.found.empty()) save.Write("settings.db", start.found);
    {
        Driver game({.save = save.Path(), .diskFull = start.isFullFromStart});
        for (const std::string& error : start.errors) game.ExpectError(error);
        if (!start.isFullFromStart) game.SetDiskFull(true);
        game.Run(start.whileFull);
        EXPECT_TRUE(IsOnScreen("imgSaveFailing"));
        EXPECT_FALSE(engine::Settings::Save());

        game.Run(fmt::format("disk free; {}; wait 1.1", start.onceFreed));
        EXPECT_FALSE(IsOnScreen("imgSaveFailing"));
        EXPECT_TRUE(engine::Settings::Save());
        EXPECT_EQ(InMemory().at("isPassCourse"), "1");
        EXPECT_NE(InMemory().at("UnlockTrainLev"), "missing");
        EXPECT_EQ(StoredIn(save.Path()), InMemory());
        ASSERT_EQ(game.Errors().size(), start.errors.size());
        for (size_t i = 0; i < start.errors.size(); ++i)
            EXPECT_THAT(game.Errors()[i], testing::HasSubstr(start.errors[i]));
    }
    EXPECT_EQ(AfterARestart(save.Path()), StoredIn(save.Path()));
    // The damaged save is kept as it was found, and kept alone.
    if (!start.found.empty()) {
        std::ifstream kept(save.Path() / "settings.db.damaged-1");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), start.found);
        EXPECT_FALSE(fs::exists(save.Path() / "settings.db.damaged-2"));
    }
}

constexpr std::string_view kTutorial = "until btnSkip; tap btnSkip; until btnTrain";
constexpr std::string_view kTraining = "play train 1; finish; wait 3";

const std::string kUnopened = "Cannot open the saved game", kUnsaved = "Cannot save the game";

INSTANTIATE_TEST_SUITE_P(
    Starts, NewPlayerOnAFullDisk,
    testing::Values(
        Start{"FreedOnTheMenu", "", true, fmt::format("{}; {}", kTutorial, kTraining), "", {kUnopened}},
        Start{"FreedDuringAMatch",
              "",
              true,
              fmt::format("{}; play train 1; shoot", kTutorial),
              "finish; wait 3",
              {kUnopened}},
        Start{"FreedThenFullAgain",
              "",
              true,
              fmt::format("{}; disk free; wait 1.1; disk full; {}", kTutorial, kTraining),
              "",
              {kUnopened, kUnsaved}},
        Start{
            "FullFromTheFirstFrame", "", false, fmt::format("{}; {}", kTutorial, kTraining), "", {kUnsaved}},
        Start{"AfterADamagedSaveWasMovedAside",
              kLetter,
              true,
              fmt::format("{}; {}", kTutorial, kTraining),
              "",
              {"cannot be read", kUnopened}}),
    [](const auto& start) { return start.param.name; });

}  // namespace
}  // namespace test
