// Every control on every screen, pop-up and HUD takes a fingertip, and every text can be read, in the three
// shapes of phone that the game is laid out for.

#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "screens/UIBaseManager.h"
#include "screens/UiHelpers.h"
#include "support/Harness.h"

namespace game {
namespace {

using namespace engine;

/// 48 dp, and the height of letters below which a phone's reader squints.
constexpr float kFingertip = Button::kTouchSize;
constexpr float kSmallestText = 20;

struct Shape {
    const char* name;
    Vec2 size;
};
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}
constexpr Shape kShapes[] = {{"9:16", {512, 909}}, {"9:20", {540, 1200}}, {"3:4", {768, 1024}}};

class PhoneFit : public testing::TestWithParam<Shape> {
protected:
    explicit PhoneFit(test::DriverOptions options = {}) : game(InShape(std::move(options))) {}

    void TearDown() override {
        for (const auto& [path, fault] : faults) ADD_FAILURE() << path << fault;
        EXPECT_THAT(game.Errors(), errors);
    }

    /// Each once, where it was first seen.
    void Note(const std::string& path, std::string fault) { faults.try_emplace(path, std::move(fault)); }

    /// Notes each control that a finger misses and each text that is too small, as the player sees them.
    void Look(std::string_view where) {
        // Counted in whole pixels, so that a button of exactly 80 units passes at any scale.
        const float pixel = 1 / Canvas::Scale();
        const Json shown = game.Run("ui");
        for (const Json& item : shown["items"].Elements()) {
            const std::string path = item["path"].AsString();
            if (item["tappable"].AsBool()) {
                const Vec2 reach{item["reach"][0].AsFloat(), item["reach"][1].AsFloat()};
                if (std::min(reach.x, reach.y) < kFingertip - pixel - 0.5f)
                    Note(path, fmt::format(" takes a finger across {} x {}, on {} in {}", reach.x, reach.y,
                                           where, GetParam().name));
            }
            if (item["fontSize"].Exists() && item["fontSize"].AsFloat() < kSmallestText - 0.5f)
                Note(path, fmt::format(" shows \"{}\" at {}, on {} in {}", item["text"].AsString(),
                                       item["fontSize"].AsFloat(), where, GetParam().name));
        }
    }

    /// Opens each pop-up that waits inside `screen` and looks at it.
    void LookAtPopupsOf(const Object& screen, std::string_view where) {
        std::vector<std::string> names;
        Collect(screen, names);
        for (const std::string& name : names) {
            UIBaseManager::PushBorder(name, BorderShowMode::scaleUp);
            game.Wait(0.8f);
            Look(fmt::format("{}/{}", where, name));
            UIBaseManager::PopBorder();
            game.Wait(0.8f);
        }
    }

    static test::DriverOptions InShape(test::DriverOptions options) {
        options.size = GetParam().size;
        return options;
    }

    test::Driver game;
    std::map<std::string, std::string> faults;
    /// What the game may log by the end.
    testing::Matcher<const std::vector<std::string>&> errors = testing::IsEmpty();

private:
    /// A pop-up is drawn in the kit's frame.
    static void Collect(const Object& object, std::vector<std::string>& names) {
        for (const Ref<Object>& child : object.Children()) {
            if (!child->IsActiveSelf()) continue;
            const Ref<Object> frame = child->Find("imgFrame");
            if (frame && frame->Parent() == child && frame->Get<Image>()->sprite == UiSprite("kit/popup")) {
                names.push_back(child->name);
            }
            Collect(*child, names);
        }
    }
};

TEST_P(PhoneFit, Menus) {
    game.Run("save rich; nooffers; until btnTrain; wait 1");
    const Ref<Object> screens = test::Find("UiCvsManager");
    std::vector<std::string> names;
    // The results wait for a game to show them; the HUDs' test plays one.
    for (const Ref<Object>& screen : screens->Children()) {
        if (screen->Get<Canvas>() && !screen->name.ends_with("Finish")) names.push_back(screen->name);
    }
    for (const std::string& name : names) {
        UIBaseManager::PushAndGotoCvs(name);
        game.Wait(1);
        Look(name);
        LookAtPopupsOf(*test::Find(name), name);
        UIBaseManager::BackAndHideCvs();
        game.Wait(0.5f);
    }
}

TEST_P(PhoneFit, PopupsFromTemplates) {
    game.Run("save rich; nooffers; until btnTrain; wait 1");
    const Ref<Object> screen = test::Find("cvsMainMenu");
    for (const char* name :
         {"palBuyGiftSuccess", "palChallengeGuid", "palClassicGuid", "palCompleteSuccess", "palCountry",
          "palEquipPrize", "palFailedPusEquip", "palFriendsRank", "palGoogleDialog", "palPropLimited",
          "palPushGiftEquip", "palRate", "palShowChest", "btmGiveAway", "EquipShop/palEquipFreeForMulti",
          "EquipShop/palEquipFreeForOneMode", "EquipShop/palEquipFreeForTraingCup",
          "EquipShop/palEquipFreeForUpgrade", "EquipShop/palEquipFreeForVedio"}) {
        UIBaseManager::PushNewBorder(name, screen, BorderShowMode::scaleUp);
        game.Wait(0.8f);
        Look(name);
        UIBaseManager::PopRemoveBorder();
        game.Wait(0.8f);
    }
}

TEST_P(PhoneFit, Shops) {
    game.Run("save rich; nooffers; until btnTrain; wait 1");
    for (const char* wallet : {"btnGold", "btndiam", "btnStrength"}) {
        game.Run(fmt::format("tap {}; wait 1", wallet));
        Look(fmt::format("the shop of {}", wallet));
        game.Run("back; wait 1");
    }
}

/// The week's sign-in and the gift packs, which open by themselves, one above the other.
TEST_P(PhoneFit, Offers) {
    game.Run("save rich; until btnTrain; wait 4");
    for (int i = 0; i < 3; ++i) {
        Look(fmt::format("the offers on opening, less {}", i));
        game.Run("back; wait 2");
    }
}

/// Plays each mode as a good and as a poor archer, looking at the HUD, its pause panel, its pop-ups and the
/// aim, and then at what follows the game.
TEST_P(PhoneFit, Huds) {
    game.Run("save rich; nooffers; until btnTrain; wait 1");
    for (const char* archer : {"good", "poor"}) {
        for (const char* mode : {"train", "mission", "classicsolo", "rush", "drawPrize", "challenge"}) {
            const std::string where = fmt::format("{} played {}", mode, archer);
            game.Run(fmt::format("play {}; wait 4", mode));
            Look(where);
            if (test::IsOnScreen("btnPauseGame")) {
                game.Run("tap btnPauseGame; wait 1");
                Look(where + ", paused");
                game.Run("back; wait 1");
            }
            LookAtPopupsOf(*test::Find("cvsGame"), where);
            game.Run("aim");
            Look(where + ", aiming");
            game.Run(fmt::format("up; finish {}; wait 6", archer));
            Look(where + ", at the end");
        }
    }
}

/// What a HUD shows only when asked, or for a bow too weak for the distance.
TEST_P(PhoneFit, HudHelp) {
    game.Run("save new; set isPassCourse 1; nooffers; until btnTrain; wait 1; play train 60; wait 10");
    Look("a far training level");
    game.Run("tap btmPower; wait 1");
    Look("a far training level, with the bow's help");
    game.Run("play mission 1; wait 1");
    Look("a mission, with the help of its goals");
}

TEST_P(PhoneFit, Tutorial) {
    game.Run("until btnSkip 60; wait 3");
    Look("the tutorial");
    game.Run("aim");
    Look("the tutorial, aiming");
}

std::string ShapeName(const testing::TestParamInfo<Shape>& shape) {
    return fmt::format("{}x{}", shape.param.size.x, shape.param.size.y);
}

/// A save folder that holds rubbish, made before the game opens it.
struct DamagedSave {
    DamagedSave() { folder.Write("settings.db", "a letter to somebody, not a save"); }
    test::TempFolder folder;
};

class PhoneFitOnDisk : private DamagedSave, public PhoneFit {
protected:
    PhoneFitOnDisk() : PhoneFit({.save = folder.Path()}) {}
};

/// The notices of the save, which stand over whatever screen is showing.
TEST_P(PhoneFitOnDisk, SaveNotices) {
    errors = testing::ElementsAre(testing::HasSubstr("cannot be read"),
                                  testing::HasSubstr("Cannot save the game"));
    game.ExpectError("cannot be read");
    game.Run("set isPassCourse 1; set isGuidTraining 1; nooffers; until btnTrain; wait 1");
    ASSERT_TRUE(test::IsOnScreen("imgSaveKept"));
    Look("the menu, after a damaged save");
    game.ExpectError("Cannot save the game");
    game.Run("play train 1; wait 1; disk full; shoot; wait 0.5");
    ASSERT_TRUE(test::IsOnScreen("imgSaveFailing"));
    Look("a training level that cannot be saved");
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhoneFitOnDisk, testing::ValuesIn(kShapes), ShapeName);

INSTANTIATE_TEST_SUITE_P(Shapes, PhoneFit, testing::ValuesIn(kShapes), ShapeName);

}  // namespace
}  // namespace game
