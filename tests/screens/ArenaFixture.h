#pragma once

#include <gmock/gmock.h>

#include "driver/Bot.h"
#include "driver/Screen.h"
#include "engine/storage/Settings.h"
#include "foundation/GameDataManager.h"
#include "foundation/ResourceManager.h"
#include "modes/ArenaData.h"
#include "modes/DuelMode.h"
#include "modes/GameDentargBase.h"
#include "screens/UIBaseManager.h"

namespace game {

/// The game on Android, past its guides, at the main menu, with gold for the first four arenas.
class ArenaFixture : public testing::Test {
protected:
    static constexpr int kGold = 5000;

    void SetUp() override {
        game.Run(
            "nooffers; set isPassCourse 1; set isGuidTraining 1; set isLike 1; set GameGold 5000; until "
            "btnTrain");
        GameDataManager::isGuidRush = true;
    }
    void TearDown() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

    /// The canvas that is showing, which is not always the top of the stack.
    static std::string ShownCanvas() {
        const Ref<Object> menus = Object::FindActive("UiCvsManager");
        for (const Ref<Object>& canvas : menus ? menus->Children() : std::vector<Ref<Object>>{}) {
            if (canvas->IsActive()) return canvas->name;
        }
        return "";
    }
    static bool IsShown(std::string_view path) { return bool(test::TryFind(path)); }
    int StoredInt(std::string_view key) { return game.Run(fmt::format("get {}", key))["value"].AsInt(); }

    /// Puts another layout in the place of a menu canvas.
    static void Replace(const std::string& canvas, const std::string& layout) {
        const Ref<Object> menus = Object::FindActive("UiCvsManager");
        menus->Find(canvas)->name = "replaced";
        ResourceManager::CreatePreb(layout, menus)->name = canvas;
    }

    /// Drags across the middle of the screen, `pixels` to the right, and lets the carousel settle.
    void Swipe(float pixels, int frames = 10) {
        const Vec2 from{256 - pixels / 2, 560};
        game.Down(from);
        for (int frame = 1; frame <= frames; ++frame) game.Move(from + Vec2(pixels * frame / frames, 0));
        game.Up();
        game.Wait(1);
    }
    void WaitForMatch() {
        game.WaitFor([] { return bool(test::CurrentGame()); }, "the match", 15);
    }

    test::Driver game{{.android = true}};
    const DuelMode& classic = DuelMode::Classic();
    const DuelMode& rush = DuelMode::Rush();
};

}  // namespace game
