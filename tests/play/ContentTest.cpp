/*
 * Checks in both directions that names and shipped files match: whatever the code, tables and
 * scenes name must exist and load, and whatever ships must be named. SetUp lists the files under
 * the resources folder, and the Follow methods then load what they reach, recursively, while
 * collecting the paths and object names they meet. CheckCode needs those object names complete, so
 * it runs after them. Unnamed files are listed last, since CheckCode can itself still follow a
 * file.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <set>

#include "economy/EconomyTables.h"
#include "engine/core/World.h"
#include "engine/host/Audio.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteSource.h"
#include "engine/scene/Blueprint.h"
#include "foundation/JsonUtil.h"
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "screens/CountryManager.h"
#include "support/Harness.h"
#include "support/LoadedGame.h"
#include "support/SourceTexts.h"

namespace game {
namespace {

using test::SourceText;

const std::string& SpriteRoot() {
    return ResourceManager::pathUiSprite;
}

/// The folders from which the code's paths count.
std::vector<std::string> Roots() {
    // The empty root lets a text that is already a full resource path count as it stands.
    return {"", SpriteRoot(), ResourceManager::pathGamePref, ResourceManager::pathUiPref,
            ResourceManager::pathParticlePref};
}

/// The names that the code puts together around a number, with the numbers that it can use.
struct Series {
    std::string_view pattern;
    // Both ends are included.
    int first, last;
};
// A pattern may have several rows when its numbers have a gap: here 13 to 19 and then 21, without
// 20. A row "classic/cutdown_{}" from 1 to 3 requires cutdown_1, cutdown_2 and cutdown_3, so a
// range that is too wide fails as well.
constexpr Series kSeries[] = {
    {"UISprite/Challenge/archery_phb_{}", 13, 19},
    {"UISprite/Challenge/archery_phb_{}", 21, 21},
    {"classic/cutdown_{}", 1, 3},
    {"classic/pvp_set_{}", 1, 3},
    {"effect/AdvEffect/zhujiemianshaoguang_{}", 1, 19},
    {"effect/loading/loading_{}", 1, 47},
    {"effect/missioneffect/guogaunmubiao_{}", 1, 10},
    {"multimode/tx_dzcj_guangxiao{}", 1, 6},
    {"target/ballonrow{}", 1, 3},
    {"target/bottleRow{}", 1, 3},
    {"trainfinish/pve_fame_{}d", 7, 9},
    {"trainmap/pve_fame_{}x", 7, 9},
};

/// Finished screens to which the game does not lead at present.
constexpr const char* kSpareScreens[] = {"menus/cvsTrainFinishStepwise",
                                         "menus/cvsClassicMatchPlain",
                                         "menus/cvsRushMatchPlain",
                                         "menus/cvsClassicFinishShower",
                                         "menus/cvsRushFinishShower",
                                         "palFriendsRank",
                                         "palGoogleDialog"};

/// What a text names when it is that argument of that function.
enum class Meaning { object, uiTemplate, handler };
// The key is the called function and the position of the argument, counted from 0, so ChildOf with
// 1 means its second argument. Texts without an entry here are judged by their look in CheckPath.
const std::map<std::pair<std::string, int>, Meaning> kArguments = {
    {{"ChildOf", 1}, Meaning::object},
    {{"SetText", 1}, Meaning::object},
    {{"SetSprite", 1}, Meaning::object},
    {{"SetShown", 1}, Meaning::object},
    {{"Find", 0}, Meaning::object},
    {{"FindBelow", 0}, Meaning::object},
    {{"FindActive", 0}, Meaning::object},
    {{"IsNamed", 1}, Meaning::object},
    {{"CreateUiObj", 0}, Meaning::uiTemplate},
    {{"PushNewBorder", 0}, Meaning::uiTemplate},
    {{"CallLater", 0}, Meaning::handler},
    {{"CancelCalls", 0}, Meaning::handler},
};

std::string PlaceOf(const SourceText& text) {
    return fmt::format("src/{}:{}", text.file, text.line);
}

/// Follows every name from the code and the tables to the shipped files, and from those to further files.
class Content : public testing::Test {
protected:
    // Keys are paths relative to the resources folder without the extension, as the code writes
    // them: a file a/b.png becomes "a/b" with ".png". Files that differ only in their extension
    // therefore share one entry.
    void SetUp() override {
        const std::filesystem::path root = test::ProjectFolder() / "resources";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            const std::filesystem::path file = entry.path().lexically_relative(root);
            shipped.emplace((file.parent_path() / file.stem()).generic_string(), file.extension());
        }
        // With a device, clips are decoded and not only looked for.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The driver variable has to be set before this call, because SDL reads it when audio
        // starts. The dummy driver needs no sound hardware.
        ASSERT_TRUE(Audio::Open());
        test::LoadGame();
    }
    // The listener captures the fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override {
        Audio::SetListener({});
        Audio::Close();
    }

    void FollowScenes() {
        // Entered by hand, because the index is read directly below and does not pass through
        // Follow.
        named.insert({"styles", "scenes/index"});
        for (const Markup::Element& scene : Markup::Load("scenes/index").children)
            Require("scenes/" + scene.attributes.at(0).value, "the index of scenes");
        // Following these marks them, and the files they use, as named. Without that they would be
        // reported as unnamed.
        for (const char* spare : kSpareScreens) EXPECT_TRUE(FollowFromAnyRoot(spare)) << spare;
    }

    void FollowTables() {
        for (const EquipData& equip : JsonUtil::parseEquipDatas().equipDataList) {
            Require(SpriteRoot() + "EquipShop/" + equip.itemPath, equip.name);
            // Gear files are looked for in the materials folder, and Load recognises them by that
            // part of the path. An item may leave some of its file entries blank, and those are
            // skipped.
            const char* folder = equip.type == EquipType::gear ? "character/Materials/" : "equip/";
            for (const std::string& file : equip.fileName) {
                if (!file.empty()) Require(ResourceManager::pathGamePref + folder + file, equip.name);
            }
        }
        for (const RechargeData& product : JsonUtil::ParseRechargeDatas()) {
            // Only products with a negative gift id are required to have a coin picture here.
            if (product.giftId < 0) Require(SpriteRoot() + "public/" + product.coinPath, product.productid);
        }
        for (const StrengthData& pack : JsonUtil::ParseStrengthDatas())
            Require(SpriteRoot() + "public/" + pack.coinPath, "a strength pack");
        for (const RechargeGiftData& pack : JsonUtil::ParseRechargeGiftDatas())
            Require(SpriteRoot() + "rechargeGift/" + pack.imgPath, "a gift pack");
        for (const ArenaData& arena : JsonUtil::parseClassicSoloDatas())
            Require(SpriteRoot() + "classicselect/" + arena.mapPath, "a classic arena");
        for (const ArenaData& arena : JsonUtil::parseRushSoloDatas())
            Require(SpriteRoot() + "classicselect/" + arena.mapPath, "a rush arena");
        // Starts at -1 because the path returned for that index must lead to a file too.
        for (int index = -1; index < CountryManager::GetCountryCount(); ++index)
            Require(SpriteRoot() + "country/" + CountryManager::GetCountryPath(index), "the countries");
    }

    void FollowSoundCues() {
        // Must be set before any cue is played, since the clips are learned only from what the
        // player reports.
        Audio::SetListener([this](std::string_view clip) { Require(std::string(clip), "a sound cue"); });
        // Covers the values from 1 up to and including hitGround. A cue numbered above it would
        // not be played here, and its clip could end up reported as unnamed.
        for (int cue = 1; cue <= static_cast<int>(SoundEvent::hitGround); ++cue)
            MusicManager::PlaySoundWithEvent(static_cast<SoundEvent>(cue), 1);
        // The loop above passes 1 as the second argument, so the points go on from 2.
        for (int points = 2; points <= 10; ++points)
            MusicManager::PlaySoundWithEvent(SoundEvent::getArrowPoints, points);
    }

    void FollowCode() {
        for (const auto& [pattern, first, last] : kSeries) {
            for (int number = first; number <= last; ++number) {
                const std::string name = fmt::format(fmt::runtime(pattern), number);
                EXPECT_TRUE(FollowFromAnyRoot(name)) << "there is no " << name;
            }
        }
        for (const SourceText& text : code) {
            // The result is ignored, because many texts are no paths at all. CheckCode decides
            // later which of them had to lead somewhere.
            FollowFromAnyRoot(text.text);
            // Objects made in code appear in no file, so their names are collected from the calls
            // that create them.
            if (text.callee == "Create") objectNames.insert(text.text);
            if (!text.text.ends_with("/{}")) continue;
            // A folder to be completed, by a name from a list in the same file.
            for (const SourceText& name : code) {
                // With "icons/{}" and a text "bow" in the same source file, "icons/bow" is tried.
                // Each text of that file is tried, and those that lead nowhere are simply passed
                // over.
                if (name.file == text.file)
                    FollowFromAnyRoot(text.text.substr(0, text.text.size() - 2) + name.text);
            }
        }
    }

    /// What the code's texts name besides files. Call it when every file has been followed.
    void CheckCode() {
        for (const SourceText& text : code) {
            const auto use = kArguments.find({text.callee, text.argument});
            if (use == kArguments.end()) {
                CheckPath(text);
            } else if (use->second == Meaning::uiTemplate) {
                Require(ResourceManager::pathUiPref + text.text, PlaceOf(text));
            } else if (use->second == Meaning::object) {
                EXPECT_TRUE(IsObjectPath(text.text)) << PlaceOf(text) << ": no object " << text.text;
            } else {
                // A handler is looked up in the component type named after the class that contains
                // the call. An unknown type fails the check before the handler is searched.
                const ComponentType* type = ComponentType::Named(text.owner);
                EXPECT_TRUE(type && type->FindHandler(text.text))
                    << PlaceOf(text) << ": " << text.owner << " declares no handler " << text.text;
            }
        }
    }

    // The reverse check: files that shipped but that nothing reached.
    std::vector<std::string> UnnamedFiles() const {
        std::vector<std::string> files;
        for (const auto& [path, extension] : shipped) {
            if (!named.contains(path)) files.push_back(path + extension);
        }
        return files;
    }

    // Being a member, it exists before SetUp runs, so errors logged while the game loads count as
    // well.
    test::LogCapture log;

private:
    void Require(const std::string& path, std::string_view namer) {
        EXPECT_TRUE(Follow(path)) << namer << " names the missing " << path;
    }

    bool FollowFromAnyRoot(const std::string& name) {
        // Counts matches instead of stopping at the first, because Follow has to run for each
        // root. If a name exists under two roots, both files are marked as named.
        return std::ranges::count_if(roots, [&](const std::string& root) { return Follow(root + name); }) > 0;
    }

    /// Loads the file, once. False if there is none.
    bool Follow(const std::string& path) {
        // The path must have no extension, like the keys of the map.
        const auto file = shipped.find(path);
        if (file == shipped.end()) return false;
        named.insert(path);
        try {
            // The path is recorded before loading starts, so files that refer to each other in a
            // circle do not recurse forever. A second visit returns true without loading again.
            if (loaded.insert(path).second) Load(path, file->second);
        } catch (const ContentError& error) {
            // A broken file becomes a failure of its own and the method still returns true, so it
            // is not reported as missing too, and the remaining files are still followed.
            ADD_FAILURE() << path << ": " << error.what();
        }
        return true;
    }

    void Load(const std::string& path, std::string_view extension) {
        if (extension == ".svg" || extension == ".png") {
            // A damaged one is logged.
            if (const Sprite sprite = Sprite::Load(path)) sprite.GetSource()->Rasterize({8, 8});
        } else if (extension == ".ogg") {
            Audio::PreloadEffect(path);
        } else if (extension == ".xml" && path.find("/Materials/") != path.npos) {
            // Materials must be tested before other .xml files, or they would be built as object
            // trees. Following the texture's path marks it as named.
            Follow(LoadMaterial(path)->texture.Path());
        } else if (extension == ".xml") {
            LoadObjects(path);
        }
    }

    /// Building resolves every field, reference and handler. The objects stay asleep, so no game is needed.
    void LoadObjects(const std::string& path) {
        // The markup is walked first for the paths and names in its attributes. The blueprint is
        // then built from the same file.
        FollowElement(Markup::Load(path));
        const Blueprint& file = Blueprint::Load(path);
        // An instance made from "menus/palX" is looked up as "palX(Clone)", so that name must
        // count as known.
        objectNames.insert(path.substr(path.rfind('/') + 1) + "(Clone)");
        const bool isScene = path.starts_with("scenes/");
        // A scene's root element is only a container, so its children are built. Any other file is
        // one object and is passed as a span of length one. Each tree is discarded at once, as
        // only the building is tested.
        for (Object* tree :
             Blueprint::Build(isScene ? std::span(file.children) : std::span(&file, 1), nullptr))
            World::Discard(*tree);
    }

    void FollowElement(const Markup::Element& element) {
        NoteFileOf(element.place);
        for (const auto& [name, value, place] : element.attributes) {
            NoteFileOf(place);
            if (name == "name") objectNames.insert(value);
            // The "mesh " prefix keeps these entries apart from file paths in the same set, so
            // each mesh is read once without hiding a file of the same name.
            if (name == "mesh" && !value.empty() && loaded.insert("mesh " + value).second)
                Mesh::Load(value)->ReadSurfaces();
            for (std::string_view word : Words(value)) {
                // What follows a '#' is not part of the path. The next line also drops one leading
                // slash, as starts_with yields 0 or 1: "/a/b#c" is followed as "a/b". Words that
                // match no file have no effect, so plain numbers and labels do no harm.
                word = word.substr(0, word.find('#'));
                Follow(std::string(word.substr(word.starts_with('/'))));
                Follow(SpriteRoot() + std::string(word));
            }
        }
        for (const Markup::Element& child : element.children) FollowElement(child);
    }

    /// An included file is checked as a part of those that include it, since it may refer to their objects.
    void NoteFileOf(const Markup::Place& place) {
        named.emplace(place.file.substr(0, place.file.rfind('.')));
    }

    // Each part must be the name of some known object, but whether one lies below the other is not
    // checked: "a/b" passes if a and b occur in different files.
    bool IsObjectPath(std::string_view path) const {
        return std::ranges::all_of(
            Split(path, '/'), [&](std::string_view name) { return objectNames.contains(std::string(name)); });
    }

    /// Any other text that looks like "a/b" must lead to a file, a folder or an object.
    void CheckPath(const SourceText& source) {
        // A leading gap is for one of the roots.
        const std::string text = source.text.substr(source.text.starts_with("{}") ? 2 : 0);
        const size_t slash = text.find('/');
        // Without a slash, or with one at the start, a text is not taken for a path. Spaces,
        // colons and dots mark messages, addresses and full file names, which are left alone too.
        if (slash == text.npos || slash == 0 || text.find_first_of(" :.") != text.npos) return;
        // These are folder names awaiting an ending. FollowCode has already tried the endings for
        // those with a gap.
        if (text.ends_with('/') || text.ends_with("/{}")) return;
        if (text.find("{}") == text.npos) {
            EXPECT_TRUE(FollowFromAnyRoot(text) || IsObjectPath(text)) << PlaceOf(source) << ": no " << text;
        } else if (IsFolder(text.substr(0, slash + 1))) {
            EXPECT_NE(std::ranges::find(kSeries, text, &Series::pattern), std::end(kSeries))
                << PlaceOf(source) << ": add " << text << " to kSeries";
        }
    }

    bool IsFolder(const std::string& name) const {
        return std::ranges::any_of(roots, [&](const std::string& root) {
            // The map is sorted, so the first key not below the prefix is also the first that
            // could start with it, and one lookup per root is enough. The caller passes the slash
            // too, so "tar/" does not match "target/".
            const auto next = shipped.lower_bound(root + name);
            return next != shipped.end() && next->first.starts_with(root + name);
        });
    }

    const std::vector<std::string> roots = Roots();
    const std::vector<SourceText> code = test::GameSourceTexts();
    /// Resource paths, with their files' extensions.
    std::map<std::string, std::string> shipped;
    // The first holds paths that something refers to, the second what has been loaded, including
    // the mesh entries. An included file can be named without being loaded on its own.
    std::set<std::string> named, loaded;
    /// To begin with, what `DailysUi` looks for: no shipped screen carries that variant of the daily tab.
    std::set<std::string> objectNames{"txtCompleteCount"};
};

TEST_F(Content, WhateverIsNamedLoadsAndWhateverShipsIsNamed) {
    FollowScenes();
    FollowTables();
    FollowSoundCues();
    FollowCode();
    CheckCode();
    EXPECT_THAT(log.errors, testing::IsEmpty());
    // Each unnamed file gives its own failure, so one run lists them all.
    for (const std::string& file : UnnamedFiles()) ADD_FAILURE() << "nothing names " << file;
}

}  // namespace
}  // namespace game
