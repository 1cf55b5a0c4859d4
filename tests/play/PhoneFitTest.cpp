// Every control on every screen, pop-up and HUD takes a fingertip, and every text can be read, in the three
// shapes of phone that the game is laid out for.

#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "economy/EconomyTables.h"
#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipDisplay.h"
#include "economy/equipment/EquipPush.h"
#include "economy/equipment/FreeWayForEquip.h"
#include "economy/equipment/GiveGiftBorder.h"
#include "economy/rewards/ViewAdvForDouble.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "screens/MenuUiManager.h"
#include "screens/TranlevUiManager.h"
#include "screens/UIBaseManager.h"
#include "screens/UiHelpers.h"
#include "support/Harness.h"

namespace game {
namespace {

using namespace engine;

/// 48 dp, and the height of letters below which a phone's reader squints. A figure, which is read at a glance
/// and has no word around it to guess it by, is larger.
constexpr float kFingertip = Button::kTouchSize;
constexpr float kSmallestText = 20;
constexpr float kSmallestFigure = 24;

/// A count, a price, a score, a time or a share: digits, with at most a sign, a times sign, a unit or
/// punctuation around them ("x 500", "3/5", "+50%", "10m", "0:45").
bool IsFigure(std::string_view text) {
    if (text.starts_with("x ") || text.starts_with("X ")) text.remove_prefix(2);
    if (text.ends_with("m") || text.ends_with("s")) text.remove_suffix(1);
    const bool hasDigit =
        std::ranges::any_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return hasDigit && std::ranges::all_of(text, [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) ||
                      std::string_view(" +-%/:.,xX").find(c) != std::string_view::npos;
           });
}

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
            if (!item["fontSize"].Exists()) continue;
            const std::string text = item["text"].AsString();
            const float drawn = item["fontSize"].AsFloat();
            if (drawn < kSmallestText - 0.5f)
                Note(path,
                     fmt::format(" shows \"{}\" at {}, on {} in {}", text, drawn, where, GetParam().name));
            // A whole tile that the game shows at a smaller scale, a prize in its slot or a card beside the
            // chosen one, is read as its letters were set.
            if (IsFigure(text) && drawn / ShrinkOfTile(item) < kSmallestFigure - 0.5f)
                Note(path, fmt::format(" shows the figure \"{}\" at {}, on {} in {}", text, drawn, where,
                                       GetParam().name));
        }
    }

    /// The scale, below 1, at which the game shows a tile around this item of `ui`. Alike tiles share a path,
    /// so the item is told by where it lies.
    static float ShrinkOfTile(const Json& item) {
        const std::string path = item["path"].AsString();
        Ref<Object> object;
        for (int match = 0; !object; ++match) {
            const Ref<Object> candidate = test::TryFind(fmt::format("{}#{}", path, match));
            if (!candidate) return 1;
            const Rect rect = candidate->ScreenRect();
            if (std::round(rect.min.x) == item["rect"][0].AsFloat() &&
                std::round(Screen::Size().y - rect.max.y) == item["rect"][1].AsFloat())
                object = candidate;
        }
        float shrink = 1;
        for (Ref<Object> above = object->Parent(); above && !above->Get<Canvas>(); above = above->Parent()) {
            shrink *= std::min(1.0f, above->LocalScale().x);
        }
        return shrink;
    }

    /// Opens each pop-up that waits inside `screen` as the game does, and looks at it: one that the game
    /// fills as it opens it is opened by the game, and one that shows what its screen has put in it is opened
    /// here as the stack would, where one parked above the screen flies in, another grows, and one that is
    /// hidden until it is needed is shown first.
    void LookAtPopupsOf(const Object& screen, std::string_view where) {
        std::vector<Ref<Object>> popups;
        Collect(screen, popups);
        const Ref<Object> screenMask = screen.FindBelow("palMask");
        for (const Ref<Object>& popup : popups) {
            if (std::ranges::find(kFilledOnTheirWayIn, popup->name) != std::end(kFilledOnTheirWayIn))
                continue;
            const bool wasHidden = !popup->IsActiveSelf();
            popup->Show();
            // One without a backdrop of its own dims the screen with the screen's.
            const bool dimsWithScreens = screenMask && !popup->Find("borderMask");
            if (dimsWithScreens) screenMask->Show();
            const bool isParked = popup->LocalPosition().y > Canvas::kDesignSize.y / 2;
            const bool isFilled = OpenFilled(screen, *popup);
            if (!isFilled) {
                UIBaseManager::PushBorder(popup->name,
                                          isParked ? BorderShowMode::flyFromTop : BorderShowMode::scaleUp);
            }
            game.Wait(0.8f);
            LookAtOpenPopup(fmt::format("{}/{}", where, popup->name));
            // The back key, which undoes what the game's own way in did to the screen.
            if (isFilled) {
                UIBaseManager::EspaseProc();
            } else {
                UIBaseManager::PopBorder();
            }
            if (dimsWithScreens) screenMask->Hide();
            game.Wait(0.8f);
            if (wasHidden) popup->Hide();
        }
    }

    /// Those that the game fills as they open and that are looked at on their own ways in, below.
    static constexpr std::string_view kFilledOnTheirWayIn[] = {
        "palAbout",        "palPayForSkip", "palRechargeGift", "palSignin",
        "palFinishBorder", "btmMissionCD",  "palPlayPrizeProm"};

    /// Opens, the way the game does, a pop-up that the game fills as it opens it, with the most that it
    /// shows; false for one that shows what its screen has put in it.
    static bool OpenFilled(const Object& screen, Object& popup) {
        if (const Ref<ViewAdvForDouble> offer = popup.Get<ViewAdvForDouble>()) {
            // An achievement's gold and a chest's diamonds.
            EXPECT_TRUE(offer->CheckHasAdv({AwardType::gold, AwardType::diamond}, {25'000, 50},
                                           SDKEventType::viewAdvForDoubleArchieve))
                << "no video to offer";
            return true;
        }
        if (const Ref<BuyEquipPush> offer = popup.Get<BuyEquipPush>()) {
            offer->PushEquip(EquipType::bow);
            return true;
        }
        if (popup.name == "palEnterLevel") {
            screen.GetAll<TranlevUiManager>().at(0)->ClickBtnLeveBorder();
            return true;
        }
        return false;
    }

    /// Looks at the pop-up on top, which must be at rest where it opens to.
    void LookAtOpenPopup(const std::string& where) {
        const BorderInfo* top = UIBaseManager::GetCurBorderInfo();
        if (!top || !top->object || !test::IsOnScreen(*top->object)) return Note(where, " did not open");
        if (std::abs(top->object->LocalScale().x - 1) > 0.001f)
            Note(where,
                 fmt::format(" rests at scale {} in {}", top->object->LocalScale().x, GetParam().name));
        Look(where);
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
    /// A pop-up is drawn in the kit's frame. Those within a hidden part of the screen wait for it.
    static void Collect(const Object& object, std::vector<Ref<Object>>& popups) {
        for (const Ref<Object>& child : object.Children()) {
            const Ref<Object> frame = child->Find("imgFrame");
            const bool isPopup =
                frame && frame->Parent() == child && frame->Get<Image>()->sprite == UiSprite("kit/popup");
            if (isPopup) popups.push_back(child);
            if (child->IsActiveSelf()) Collect(*child, popups);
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
        // Those that the game fills, as it fills them.
        const std::string_view template_ = name;
        if (template_ == "palPropLimited") {
            const Ref<Component> screenUi = screen->GetAll<MenuUiManager>().at(0);
            UIBaseManager::ShowPropLimited(99, 100, EquipDataManager::GetCurEquipData(EquipType::bow).id,
                                           screenUi);
        } else if (template_ == "palCompleteSuccess") {
            EquipDisplay::ShowSuccess(screen, EquipDataManager::GetCurEquipData(EquipType::bow));
        } else if (template_ == "btmGiveAway") {
            // The first level that recommends an item.
            int level = 1;
            while (!EquipDataManager::GetEquipLevPushData(level)) ASSERT_LT(++level, 1000);
            const Ref<GiveGiftBorder> offer =
                UIBaseManager::PushNewBorder(name, screen, BorderShowMode::scaleUp)->Get<GiveGiftBorder>();
            offer->equipId = EquipDataManager::GetEquipLevPushData(level)->equipId;
            offer->SetContent();
        } else if (template_ == "palFailedPusEquip") {
            GameDataManager::gameFailedTime = GameConfig::failtimeToPush;
            EXPECT_TRUE(UIBaseManager::CheckFailedPushEquip(screen, {})) << "no item to offer";
        } else if (template_.starts_with("EquipShop/")) {
            // An item that is earned the way it tells.
            const std::vector<EquipData> table = JsonUtil::parseEquipDatas().equipDataList;
            const auto equip = std::ranges::find_if(table, [&](const EquipData& item) {
                return EquipDataManager::GetFreeUnlockBorderName(item.unlockCond) == template_;
            });
            ASSERT_NE(equip, table.end()) << template_;
            UIBaseManager::PushNewBorder(name, screen, BorderShowMode::scaleUp)
                ->Get<FreeWayForEquip>()
                ->InitEquipInfoFinish(equip->id);
        } else {
            UIBaseManager::PushNewBorder(name, screen, BorderShowMode::scaleUp);
        }
        game.Wait(0.8f);
        LookAtOpenPopup(name);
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

/// The pop-ups that the player opens, each by its own way in, as they are filled then.
TEST_P(PhoneFit, PopupsOnTheirWayIn) {
    const std::pair<const char*, const char*> ways[] = {
        {"the settings", "tap btnSetting"},
        {"the country list", "tap btnSetting; wait 1; tap btnFlag"},
        {"the equipment's about", "tap btnRecharge; wait 1; tap btnAbout"},
        {"a training level's entry", "tap btnTrain; wait 2; tap btnLev80"},
        {"a chest of the map", "tap btnTrain; wait 2; tap chest80"},
        {"the offer to skip a challenge", "tap btnMissions; wait 2; tap btnSkip"},
    };
    game.Run("save rich; nooffers; until btnTrain; wait 1");
    for (const auto& [what, way] : ways) {
        game.Run(fmt::format("{}; wait 1", way));
        LookAtOpenPopup(what);
        for (int step = 0; step < 6 && UIBaseManager::GetTopUiName() != "cvsMainMenu"; ++step)
            game.Run("back; wait 1");
        for (int step = 0; step < 3 && UIBaseManager::GetBorderCount() > 0; ++step) game.Run("back; wait 1");
    }
}

/// The challenges' cool-down, which the list shows once every challenge of the round is done.
TEST_P(PhoneFit, ChallengesCoolingDown) {
    game.Run(
        R"(save rich; nooffers; set isChallengeInCD 1; set lastChallengeRefreshTime '"2026-01-05 09:59:30"';
                until btnTrain; wait 1; tap btnMissions; wait 2)");
    ASSERT_TRUE(test::IsOnScreen("btmMissionCD/btmCD/txtCd"));
    Look("the challenges cooling down");
}

/// What counts down only while it runs: the strength that refills, the day's free draw that has been played
/// and the video that pays diamonds, which cools down once watched.
TEST_P(PhoneFit, CountDowns) {
    game.Run(R"(save rich; nooffers; set GameStrenth 2; set playPrizeCount 1;
                set lastPrizeRefreshDay '"2026-01-05 09:00:00"'; set lastPrizeFreeTime '"2026-01-05 09:59:30"';
                set AdvGoldCD '"2026-01-05 09:59:30"'; until btnTrain; wait 1)");
    for (const char* countDown : {"btnStrength/txtCutDown", "pay/txtFreeTime", "imgCdBtm/txtCutdown"})
        EXPECT_TRUE(test::IsOnScreen(countDown)) << countDown << " is not counting down";
    Look("the menu, counting down");
    game.Run("tap btnPrize; wait 1");
    LookAtOpenPopup("the prize draw's offer to play for diamonds");
}

/// The gift packs, which open by themselves once the day is signed, and the preview of one.
TEST_P(PhoneFit, GiftPacks) {
    game.Run(
        R"(save rich; set signLastRfrshDt "2026-01-05 10:00:00"; set signLastRcvDt "2026-01-05 10:00:00")");
    game.Run("set signRcvCount 6; until btnTrain; wait 3");
    LookAtOpenPopup("the gift packs");
    game.Run("tap btnHelp; wait 1");
    LookAtOpenPopup("a gift pack's preview");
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
