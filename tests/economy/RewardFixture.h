#pragma once

#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "foundation/GameDataManager.h"
#include "support/Popups.h"

namespace test {

/// A player with 1000 gold and no diamonds, on Android, where purchases and videos end when the test says so.
class RewardFixture : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

    /// Starts the game, with these commands to prepare the save, and gives it the store's prices.
    void OpenMenu(std::string_view save = "nooffers") {
        game.Run(fmt::format("set isPassCourse 1; set isGuidTraining 1; {}; until btnTrain", save));
        game.Run(
            R"(reply OnMessageProducts '{"gold_pack_2": {"price": "3 kr"}, "gift_hunter": {"price": "7 kr"}}')");
        game.Wait(1);
        game.Android()->TakeCalls();
    }

    void EndPurchase(bool isPaid) { game.Run(fmt::format("reply OnMessageBilling {:d}; wait 0.1", isPaid)); }
    void EndVideo(bool isWatched) {
        game.Run(fmt::format("reply OnMessageVideoReward {:d}; wait 0.1", isWatched));
    }

    /// Two touches in quick succession on one spot, whatever the first does to it.
    void DoubleTap(std::string_view path) {
        const engine::Ref<engine::Object> button = Find(path);
        game.Tap(*button);
        game.Down(engine::Vec2(button->Position()));
        game.Up();
    }

    /// The calls of that method since the last look at any.
    std::vector<std::string> Calls(std::string_view method) {
        std::vector<std::string> calls = game.Android()->TakeCalls();
        std::erase_if(calls, [method](const std::string& call) { return !call.starts_with(method); });
        return calls;
    }

    /// Gold and diamonds.
    static std::pair<int, int> Wallet() {
        return {game::GameDataManager::gold, game::GameDataManager::diamond};
    }

    Driver game{{.android = true}};
};

}  // namespace test
