/*
 * Opens the same chest pop-up twice in a running game, before and after its chest is received, and
 * checks that the awards give way to the empty text.
 */
#include "economy/rewards/ChestPreview.h"

#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "economy/rewards/ChestDataManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

TEST(ChestPreview, ShowsTheAwardsUntilTheChestIsReceived) {
    test::Driver game;
    game.Run("set isPassCourse 1; until btnTrain");
    const ChestData& chest = ChestDataManager::GetChest(24);
    const auto open = [&] {
        const Ref<Object> popup = UIBaseManager::PushNewBorder(
            "palShowChest", Object::FindActive("cvsMainMenu"), BorderShowMode::scaleUp);
        popup->Get<ChestPreview>()->SetPreview(chest);
        game.Until("palShowChest(Clone)/btnOk");
        return popup;
    };

    const Ref<Object> full = open();
    game.Run(fmt::format("expect award2/txtAward {}", chest.award[1]));
    EXPECT_FALSE(Object::FindActive("txtEmpty"));
    game.Run("tap palShowChest(Clone)/btnOk; wait 1.5");
    // The reference turns false once the pop-up is destroyed. It must be gone before the second
    // opening, or the searches by name could find the old copy.
    EXPECT_FALSE(full);

    ChestDataManager::ReceiveChest(chest.id);
    open();
    EXPECT_TRUE(Object::FindActive("txtEmpty"));
    EXPECT_FALSE(Object::FindActive("palShowChest(Clone)/palAward"));
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
