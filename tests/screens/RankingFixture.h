#pragma once

#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/host/Files.h"
#include "platform/GameSDKManager.h"
#include "screens/UiHelpers.h"
#include "support/LoopbackServer.h"

namespace game {

/// The game on Android, with a server that has a picture at "/head".
class RankingFixture : public testing::Test {
protected:
    explicit RankingFixture(test::DriverOptions options = {.android = true}) : game(std::move(options)) {}

    void TearDown() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

    /// From a cold start, past the main menu's guide.
    void OpenRanking() {
        game.Run("set isPassCourse 1; until btmTrainingGuid; wait 0.6");
        test::Find("btmTrainingGuid")->Hide();
        game.Run("tap btnRank; wait 0.1");
    }

    void Reply(std::string_view method, const Json& data) {
        game.Run(fmt::format("reply {} '{}'", method, Json::Object({{"data", data}}).Dump()));
        game.Frame();
    }

    /// Answers the sign-in, and sends a leaderboard on which the player has that rank.
    void AnswerLeaderboard(int count, int ownRank) {
        if (GameSDKManager::s_instance->isGoogleLogin) {
            Reply("OnMessageUpdateSelfGGPLB", Entry(ownRank));
        } else {
            game.Run("reply OnMessageGoogleLogin true; wait 0.1");
            Reply("OnMessageLoadSelfGGPLB", Entry(ownRank));
        }
        Json entries = Json::Array();
        for (int rank = 1; rank <= count; ++rank) entries.Add(Entry(rank));
        Reply("OnMessageLoadGGPLB", entries);
    }

    static bool ShowsServedPicture(Widget image) {
        return image->Get<Image>()->ShownSprite().Size() == kPictureSize;
    }

    /// Downloads take real time, which the game's does not wait for.
    void AwaitDownload(const std::function<bool()>& isThere) {
        const auto isThereSoon = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return isThere();
        };
        game.WaitFor(isThereSoon, "a download");
    }

    test::Driver game;
    test::LoopbackServer server{{{"/head", test::LoopbackServer::Ok(ReadPicture())}}};

private:
    static inline const Vec2 kPictureSize{24, 16};

    static std::string ReadPicture() {
        Files::AddOverlay(TEST_FIXTURES);
        return Files::Read("green.jpg").value();
    }

    /// The second's picture is missing.
    Json Entry(int rank) const {
        const Json user = Json::Object({{"id", ToText(rank)}, {"name", fmt::format("Archer {}", rank)}});
        const std::string picture = server.Url(rank == 2 ? "/missing" : "/head");
        return Json::Object({{"user", user}, {"rank", rank}, {"score", 500 - rank}, {"headUri", picture}});
    }
};

}  // namespace game
